/*
 * Pays out, announces and describes rewards. `GrantRewards` is what changes the player's
 * belongings: lives take their own routes, and other kinds are read, increased and written back
 * through the stock functions. `ShowRewards` only hands a list to the popup, so a caller who wants
 * both must call both. The other functions turn kinds into icons and labels, or names into kinds.
 */
#include "ui_meta/rewards/rewards.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/saturating.h"
#include "engine/storage/preferences.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "shell/player/single_save.h"
#include "ui_meta/rewards/stock.h"
#include "ui_meta/rewards/ui_video_reward.h"

namespace Korvane::Vardelle {
namespace {

using enum VideoRewardType;

/// In the order of `VideoRewardType`.
constexpr std::string_view kNames[] = {"Coin", "BeforeColRow", "BeforeBomb", "BeforeSame",  "Hammer",
                                       "Bomb", "Same",         "Life",       "InfiniteLife"};
// A new kind without a name stops the build. The order of the names is not checked.
static_assert(std::size(kNames) == static_cast<std::size_t>(Count));

void AddLives(int count) {
    for (int life = 0; life < count; ++life) GameDataManager::Instance().LifeUp();
}

void AddInfiniteLife(int hours) {
    // `kLivesForEver` is -1 and so takes the other branch, as would zero.
    if (hours > 0) {
        InitScript::SetInfiniteLifeTime(hours);
    } else {
        InitScript::SetNoLifeLimit();
    }
    // These are preferences, and must be on disk ahead of the record that says they were given.
    Prefs().Save();
}

}  // namespace

void GrantRewards(const Rewards& rewards) {
    // Held for the whole loop, so that the changes made in it end in one write.
    const SingleSave save;
    for (const auto& [type, amount] : rewards) {
        // Zero must not get through: `AddInfiniteLife` would take it for endless lives.
        if (amount == 0) continue;
        switch (type) {
            case Life: AddLives(amount); break;
            case InfiniteLife: AddInfiniteLife(amount); break;
            // The sum stops at the limit of `int` instead of wrapping round to a negative stock.
            default: SetStockOf(type, SaturatingAdd(StockOf(type), amount));
        }
    }
}

void ShowRewards(const Rewards& rewards) {
    const auto popup = UIManager::Instance().ShowAndGetPanel<UIVideoReward>(UIType::VideoReward);
    if (popup) popup->SetItem(rewards);
}

VideoRewardType ParseRewardType(std::string_view name) {
    const std::string_view* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) throw std::invalid_argument(fmt::format("\"{}\" is no reward", name));
    // The position in the table is the value of the kind: "Hammer" stands at index 4, which is
    // `Hammer`.
    return static_cast<VideoRewardType>(found - kNames);
}

const Sprite* IconOf(VideoRewardType type, const std::vector<VideoRewardItem>& icons) {
    const auto found = std::ranges::find(icons, type, &VideoRewardItem::type);
    return found == icons.end() ? nullptr : found->sprite;
}

std::string AmountText(VideoRewardType type, int amount) {
    // Three hammers read "x3", and two hours of infinite lives read "2h".
    if (type != InfiniteLife) return fmt::format("x{}", amount);
    return amount == kLivesForEver ? "∞" : fmt::format("{}h", amount);
}

}  // namespace Korvane::Vardelle
