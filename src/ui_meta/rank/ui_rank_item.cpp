/*
 * Fills one leaderboard row from data that arrives as text. `SetData` parses the numbers first,
 * then writes the labels and leaves the medal and the portrait to two helpers. The portrait drawn
 * for a player id is kept in `GameDataManager`, so it is the same when the row is built anew.
 */
#include "ui_meta/rank/ui_rank_item.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kMedals = 3;

}  // namespace

bool UIRankItem::SetData(const RankItemData& data) {
    const std::optional<int> rankNum = ParseInt(data.rank);
    const std::optional<int> score = ParseInt(data.score);
    // Both numbers are checked before anything is written, so a refused row is never left half
    // filled.
    if (!rankNum || !score) {
        Log::Warning("Leaderboard: rank \"{}\" or score \"{}\" is no number", data.rank, data.score);
        return false;
    }
    Object().Find<Text>("TextName")->SetText(isLocalPlayer ? "You" : data.userName);
    Object().Find<Text>("Level/Text")->SetText(data.score);
    // The product is taken in 64 bits, since a very large score from outside could overflow an
    // `int`.
    Object()
        .Find<Text>("Star/Text")
        ->SetText(std::to_string(std::int64_t{*score} * Progress::kStarsPerLevel));
    ShowRank(*rankNum);
    ShowHead(data.playerId);
    return true;
}

void UIRankItem::ShowRank(int rankNum) const {
    // Rank 2 shows "Image2" and hides the number. Rank 4 matches no medal and shows the number
    // instead.
    for (int medal = 1; medal <= kMedals; ++medal) {
        Object().Find(fmt::format("Rank/Image{}", medal))->SetActive(medal == rankNum);
    }
    Text& number = *Object().Find<Text>("Rank/Text");
    ShowNumber(number, rankNum);
    number.Object().SetActive(rankNum < 1 || rankNum > kMedals);
}

void UIRankItem::ShowHead(const std::string& playerId) const {
    GameDataManager& player = GameDataManager::Instance();
    const int heads = static_cast<int>(imageHeads.size());
    int head = player.GetPlayerHeadImageIndex(playerId);
    // A negative index means that this id has no portrait yet.
    if (head < 0) {
        head = LookRandom().Range(0, heads);
        player.AddPlayerHeadImageIndex(playerId, head);
    }
    // The remainder keeps a stored index in range if the list has become shorter: 7 with five
    // heads gives 2. `imageHeads` must hold at least one sprite.
    Object().Find<Image>("ImageHead")->sprite = imageHeads[head % heads];
}

}  // namespace Korvane::Vardelle
