/*
 * Turns moments of play into statistics events and hands them to the host as text. The public
 * functions add their own keys to a common set that describes the player, and Track merges the two
 * into one ordered map. TrackEvent then flattens that map into lines for the bound host. Nothing
 * is kept here between calls: the figures are read from the player's data and the running board
 * when the event is made, so call these while both still show the moment being reported.
 */
#include "host/statistics.h"

#include "board/board.h"
#include "engine/core/log.h"
#include "host/android_sdk_manager.h"
#include "host/host_app.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {
namespace {

using std::to_string;

// Packs the player's stock into one value as name,count pairs, with a semicolon after the last one
// too: 5 lives and 2 of the next item begin "life,5;same,2;". The arguments fill the names by
// position, so the two lists must change together.
std::string GetMagicLeft() {
    const GameDataManager& player = GameDataManager::Instance();
    return fmt::format("life,{};same,{};bomb,{};hammer,{};beforelinline,{};beforebombbomb,{};beforesame,{};",
                       player.LifeAmount(), player.SameBoosterCount(), player.BombBoosterCount(),
                       player.SingleBoosterCount(), player.GameBeforeItemColRowBreaker(),
                       player.GameBeforeItemBombBreaker(), player.GameBeforeItemRainbow());
}

StatisticsEvent GetPublicPropertiesMap(std::string_view eventName) {
    const GameDataManager& player = GameDataManager::Instance();
    return {{"u_event", std::string{eventName}},
            {"u_level", to_string(player.LevelProgress())},
            {"u_model", "001"},
            {"u_resource_ver", "none"},
            {"u_activity", "none"},
            {"u_coin_left", to_string(player.CoinCount())},
            {"u_page", "none"},
            {"u_props_status", GetMagicLeft()}};
}

/// Sends the common keys and then the event's own. An own key that is a common one keeps that one's place.
void Track(std::string_view eventName, const StatisticsEvent& own = {}) {
    if (!AndroidSDKManager::Instance().useSDK) return;
    StatisticsEvent event = GetPublicPropertiesMap(eventName);
    for (const auto& [key, value] : own) event[key] = value;
    OzmiraStatistic::TrackEvent(event);
}

struct LevelFigures {
    int movesUsed = 0, movesLeft = 0, stars = 0, score = 0;
};

/// All 0 outside a level.
LevelFigures RunningLevel() {
    const Ref<Board> board = Board::Instance();
    if (!board) return {};
    return {board->MoveUsed, board->MoveLeft(), board->Star(), board->score};
}

void TrackUnfinished(std::string_view eventName) {
    Track(eventName, {{"u_move_used", to_string(RunningLevel().movesUsed)},
                      {"u_time_used", "none"},
                      {"u_magic_use", "false"},
                      {"u_magic_all", "false"}});
}

}  // namespace

void OzmiraSatisticUtil::TrackInitAppliction() {
    // Shares its event name with TrackStart, but its own u_level of 0 takes the place of the
    // player's progress.
    Track("level_start", {{"u_level", "0"}});
}

void OzmiraSatisticUtil::TrackStart() {
    Track("level_start");
}

void OzmiraSatisticUtil::TrackSucc() {
    // One reading serves all the figures below, so they describe the same state of the board. Once
    // the board is gone they would be 0.
    const LevelFigures level = RunningLevel();
    Track("level_succ", {{"u_move_used", to_string(level.movesUsed)},
                         {"u_move_left", to_string(level.movesLeft)},
                         {"u_time_used", "none"},
                         {"u_stars_count", to_string(level.stars)},
                         {"u_score", to_string(level.score)},
                         {"u_magic_use", "false"},
                         {"u_magic_all", "false"}});
}

void OzmiraSatisticUtil::TrackFail() {
    TrackUnfinished("level_fail");
}

void OzmiraSatisticUtil::TrackPauseRetry() {
    TrackUnfinished("level_retry");
}

void OzmiraSatisticUtil::TrackPauseExit() {
    TrackUnfinished("level_exit");
}

void OzmiraSatisticUtil::TrackMagicUse(std::string_view magic) {
    Track("level_use_magic", {{"u_move_used", to_string(RunningLevel().movesUsed)},
                              {"u_time_used", "none"},
                              {"u_props_name", std::string{magic}},
                              {"u_props_used", "1"}});
}

void OzmiraSatisticUtil::TrackCoinUse(std::string_view magicBuy, int coinCount) {
    Track("level_use_coin", {{"u_coin_used", to_string(coinCount)},
                             {"u_props_name", std::string{magicBuy}},
                             {"u_props_added", "1"}});
}

std::string OzmiraStatistic::ConvertToString(const StatisticsEvent& event) {
    std::string text;
    for (const auto& [key, value] : event) {
        // The text is empty just for the first pair, since a pair adds at least its "=". The pairs
        // a,1 and b,2 thus give a=1, CR LF, b=2, with no line break at the end.
        text += fmt::format("{}{}={}", text.empty() ? "" : "\r\n", key, value);
    }
    return text;
}

void OzmiraStatistic::TrackEvent(const StatisticsEvent& event) {
    HostApp* host = AndroidSDKManager::Instance().BoundHost();
    // With no host bound the event is logged as an error and dropped, not queued.
    if (!host) return Log::Error("OzmiraSatistic:Track Error!!! Can't find the java class OzmiraStatistic");
    host->TrackEvent(ConvertToString(event));
}

}  // namespace Korvane::Vardelle
