/*
 * Compares the player's record with the copy kept from the check before, and with the save file,
 * and throws at the first rule that is broken. Check looks for trouble in the game, then leaves
 * early if the record is unchanged; otherwise ranges, progress, gifts and the save are checked in
 * turn and the copy moves on. Restart puts a restart between two such checks, so that a difference
 * found after it belongs to the restart.
 */
#include "playtest/runs/record_watch.h"

#include "engine/platform/notices.h"
#include "shell/config/configure.h"
#include "shell/player/init_script.h"
#include "shell/player/io_helper.h"

namespace Korvane::Vardelle::Playtest {
namespace {

constexpr int kMostStars = 3;

constexpr std::pair<std::string_view, int GameData::*> kCounts[] = {
    {"coins", &GameData::coinCount},
    {"lives", &GameData::lifeAmount},
    {"hammers", &GameData::singleBoosterCount},
    {"bomb boosters", &GameData::bombBoosterCount},
    {"colour boosters", &GameData::sameBoosterCount},
    {"pre-level line breakers", &GameData::gameBeforeItemColRowBreaker},
    {"pre-level bombs", &GameData::gameBeforeItemBombBreaker},
    {"pre-level rainbows", &GameData::gameBeforeItemRainbow},
};

const GameData& Record() {
    return GameDataManager::Instance().Record();
}

// Levels count from 1 and the list from 0, so `level` must be at least 1. A level past the end of
// the list has no stars.
int StarsOf(const GameData& record, int level) {
    return level <= std::ssize(record.levelStarList) ? record.levelStarList[level - 1] : 0;
}

void CheckRanges(const GameData& record) {
    for (const auto& [name, count] : kCounts) Require(record.*count >= 0, "{} {}", record.*count, name);
    Require(record.lifeAmount <= Configure::GameConfig::LifeMaxAmount, "{} lives", record.lifeAmount);
    Require(record.playerStarTaskData.currentStar >= 0, "the chest owes stars");
    Require(record.levelProgress <= GameDataManager::totalLevelNum, "level {} is open", record.levelProgress);
}

void CheckProgress(const GameData& before, const GameData& now) {
    Require(now.levelProgress >= before.levelProgress, "the progress fell from {} to {}",
            before.levelProgress, now.levelProgress);
    // A step from 5 to 7 needs wins of levels 5 and 6. The newest win counts even while its stars
    // are not listed.
    for (int level = before.levelProgress; level < now.levelProgress; ++level) {
        Require(StarsOf(now, level) > 0 || InitScript::GetNewestLevelWon() == level,
                "level {} was passed without a win", level);
    }

    // The longer list sets the range, so that entries dropped from the end show up as lost stars.
    const auto levels = std::max(before.levelStarList.size(), now.levelStarList.size());
    for (int level = 1; std::cmp_less_equal(level, levels); ++level) {
        const int had = StarsOf(before, level), has = StarsOf(now, level);
        // Stars may grow up to 3 but not shrink, and a level above the progress must have none.
        Require(has >= had && has <= (level <= now.levelProgress ? kMostStars : 0),
                "the stars of level {} went from {} to {}", level, had, has);
    }
}

void CheckGifts(const GameData& before, const GameData& now) {
    for (std::size_t index = 0; index < before.playerLevelTaskDatas.size(); ++index) {
        // `at` throws if the list of gifts has become shorter.
        const PlayerLevelTaskData& gift = now.playerLevelTaskDatas.at(index);
        const bool wasClaimed = before.playerLevelTaskDatas[index].claimed;
        Require(gift.claimed || !wasClaimed, "the gift of level {} came back", gift.targetLevel);
        Require(!gift.claimed || gift.targetLevel <= now.levelProgress, "the gift of level {} came early",
                gift.targetLevel);
    }
    Require(now.playerStarTaskData.starTaskLevel >= before.playerStarTaskData.starTaskLevel,
            "a star chest came back");
    // A fall in the chest's stars passes; only a gain is limited. When the progress goes from 7 to
    // 8 and level 7 has 3 stars, the gain may be 3 at most; while the progress stands still, it
    // must be 0.
    const int starsGained = now.playerStarTaskData.currentStar - before.playerStarTaskData.currentStar;
    const int starsDue = now.levelProgress > before.levelProgress ? StarsOf(now, before.levelProgress) : 0;
    Require(starsGained <= starsDue, "the chest got {} stars for a win of {}", starsGained, starsDue);
    Require(now.removeAds || !before.removeAds, "the adverts came back");
}

/// A crash must lose nothing either.
void CheckSaved(const GameData& record) {
    const GameData saved = IOHelper::GetData(GameDataManager::SaveFile());
    for (const auto& [name, count] : kCounts) {
        Require(saved.*count == record.*count, "the {} are not saved", name);
    }
    Require(saved.levelProgress == record.levelProgress && saved.levelStarList == record.levelStarList,
            "the progress is not saved");
    Require(saved.playerStarTaskData == record.playerStarTaskData &&
                saved.playerLevelTaskDatas == record.playerLevelTaskDatas,
            "the chests are not saved");
}

}  // namespace

RecordWatch::RecordWatch(HeadlessGame& game) : game(game), last(Record()) {}

void RecordWatch::Check() {
    // Faults, notices and halts come first because they can happen while the record stays as it
    // was, and the early return below would hide them.
    if (const std::vector<std::string> faults = game.TakeFaults(); !faults.empty()) {
        throw Breach{faults.front()};
    }
    // Nothing that the player does damages a file or fills the disk.
    if (const std::optional<Notice> notice = TakeNotice())
        throw Breach{"the player was told: " + notice->text};
    if (const std::optional<std::string> reason = HaltReason()) throw Breach{"the game halted: " + *reason};
    if (Record() == last) return;

    CheckRanges(Record());
    CheckProgress(last, Record());
    CheckGifts(last, Record());
    CheckSaved(Record());
    // Reached only when no check threw, so a broken record does not become the new basis.
    last = Record();
}

void RecordWatch::Restart(std::chrono::seconds time) {
    // Settles what changed before the restart, so that `last` is up to date. The copy is needed
    // because the second check overwrites it.
    Check();
    const GameData before = last;
    game.Restart([&] { game.Clocks().Shift(time); });
    Check();

    // What was on its way to the player is granted as the game quits, so a count may have grown.
    for (const auto& [name, count] : kCounts) {
        Require(last.*count >= before.*count, "a restart left {} of {} {}", last.*count, before.*count, name);
    }
    Require(last.username == before.username, "a restart changed the player's name");
}

}  // namespace Korvane::Vardelle::Playtest
