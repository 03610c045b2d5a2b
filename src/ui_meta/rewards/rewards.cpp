#include "ui_meta/rewards/rewards.h"

#include <algorithm>
#include <stdexcept>

#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "ui_meta/rewards/ui_video_reward.h"

namespace Korvane::Vardelle {
namespace {

using Player = GameDataManager;
using enum VideoRewardType;

template <int (Player::*get)() const, void (Player::*set)(int)>
void AddToStock(int amount) {
    Player& player = Player::Instance();
    (player.*set)((player.*get)() + amount);
}

void AddLives(int count) {
    for (int life = 0; life < count; ++life) Player::Instance().LifeUp();
}

void AddInfiniteLife(int hours) {
    if (hours > 0) {
        InitScript::SetInfiniteLifeTime(hours);
    } else {
        InitScript::SetNoLifeLimit();
    }
    Player::AnnounceChange();
}

struct Kind {
    VideoRewardType type;
    std::string_view name;
    void (*grant)(int amount);
};

constexpr Kind kKinds[] = {
    {Coin, "Coin", AddToStock<&Player::CoinCount, &Player::SetCoinCount>},
    {BeforeColRow, "BeforeColRow",
     AddToStock<&Player::GameBeforeItemColRowBreaker, &Player::SetGameBeforeItemColRowBreaker>},
    {BeforeBomb, "BeforeBomb",
     AddToStock<&Player::GameBeforeItemBombBreaker, &Player::SetGameBeforeItemBombBreaker>},
    {BeforeSame, "BeforeSame", AddToStock<&Player::GameBeforeItemRainbow, &Player::SetGameBeforeItemRainbow>},
    {Hammer, "Hammer", AddToStock<&Player::SingleBoosterCount, &Player::SetSingleBoosterCount>},
    {Bomb, "Bomb", AddToStock<&Player::BombBoosterCount, &Player::SetBombBoosterCount>},
    {Same, "Same", AddToStock<&Player::SameBoosterCount, &Player::SetSameBoosterCount>},
    {Life, "Life", AddLives},
    {InfiniteLife, "InfiniteLife", AddInfiniteLife},
};
static_assert(std::size(kKinds) == static_cast<std::size_t>(Count));

}  // namespace

void GrantRewards(const Rewards& rewards) {
    for (const auto& [type, amount] : rewards) {
        const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
        if (kind != std::end(kKinds) && amount != 0) kind->grant(amount);
    }
}

void ShowRewards(const Rewards& rewards) {
    const auto popup = UIManager::Instance().ShowAndGetPanel<UIVideoReward>(UIType::VideoReward);
    if (popup) popup->SetItem(rewards);
}

VideoRewardType ParseRewardType(std::string_view name) {
    const Kind* kind = std::ranges::find(kKinds, name, &Kind::name);
    if (kind == std::end(kKinds)) throw std::invalid_argument(fmt::format("\"{}\" is no reward", name));
    return kind->type;
}

const Sprite* IconOf(VideoRewardType type, const std::vector<VideoRewardItem>& icons) {
    const auto found = std::ranges::find(icons, type, &VideoRewardItem::type);
    return found == icons.end() ? nullptr : found->sprite;
}

std::string AmountText(VideoRewardType type, int amount) {
    if (type != InfiniteLife) return fmt::format("x{}", amount);
    return amount == kLivesForEver ? "∞" : fmt::format("{}h", amount);
}

}  // namespace Korvane::Vardelle
