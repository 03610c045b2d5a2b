// The part of InitScript that keeps the timers of lives and teammates.

#include <optional>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "shell/config/configure.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "shell/util/date_text.h"

namespace Korvane::Vardelle::InitScript {
namespace {

using namespace std::chrono;

// Players' devices hold these keys, so they stay as they are spelt.
constexpr std::string_view INFINITE_LIFE_TIME_UNTIL = "/INFINITE_LIFE_TIME_UNTIL/";
constexpr std::string_view NO_LIFE_LIMIT = "/NO_LIFE_LIMIT/";
constexpr std::string_view LAST_ASK_LIVES = "/LAST_ASK_LIVES/";
constexpr std::string_view NEXT_SEND_LIFE_TIME = "/NEXT_SEND_LIFE_TIME/";
constexpr std::string_view NEXT_REQUESTING_LIFE_TIME = "/NEXT_REQUESTING_LIFE_TIME/";

std::optional<LocalTime> GetTime(std::string_view key) {
    return DateText::Parse(Prefs().GetString(key));
}

void SetTime(std::string_view key, LocalTime time) {
    Prefs().SetString(key, DateText::Long(time));
}

// Whole hours before the first teammate asks for lives, and whole seconds between later requests: from the
// first up to, not including, the second.
constexpr int kRequestSoonest = 1800;
constexpr int kRequestLatest = 1900;

constexpr seconds kLongestAnswer{Configure::LifeAnswerLatest - 1};
constexpr hours kLongestRequestWait{kRequestLatest - 1};

/// The stored time, or `longest` from now if it lies further ahead. The clock may have been set back since
/// the time was stored, or summer time ended, and a wait counted from such a time would last until the
/// clock caught up. The bound is stored, so that the wait runs on from it.
LocalTime NoFurtherThan(std::string_view key, LocalTime stored, seconds longest) {
    const LocalTime bound = LocalNow() + longest;
    if (stored <= bound) return stored;
    SetTime(key, bound);
    return bound;
}

LocalTime Yesterday() {
    return LocalNow() - days{1};
}

std::string InfiniteLifeText(seconds left) {
    const days wholeDays = floor<days>(left);
    const hh_mm_ss rest{left - wholeDays};
    if (wholeDays >= days{1}) {
        return fmt::format("{0}d {1}h {2}", wholeDays.count(), rest.hours().count(), rest.minutes().count());
    }
    return fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(),
                       rest.seconds().count());
}

}  // namespace

// Lives

bool IsInfiniteLife() {
    return GetNoLifeLimit() == 1 || LocalNow() < GetInfiniteLifeTime();
}

LocalTime GetInfiniteLifeTime() {
    return GetTime(INFINITE_LIFE_TIME_UNTIL).value_or(Yesterday());
}

void SetInfiniteLifeTime(int hours) {
    const LocalTime from = IsInfiniteLife() ? GetInfiniteLifeTime() : LocalNow();
    SetTime(INFINITE_LIFE_TIME_UNTIL, from + std::chrono::hours{hours});
}

int GetNoLifeLimit() {
    return Prefs().GetInt(NO_LIFE_LIMIT);
}

void SetNoLifeLimit() {
    Prefs().SetInt(NO_LIFE_LIMIT, 1);
}

std::string GetLifeTimerShow() {
    if (GetNoLifeLimit() == 1) return "";
    if (IsInfiniteLife()) return InfiniteLifeText(GetInfiniteLifeTime() - LocalNow());
    if (!GameDataManager::Exists()) return "";

    GameDataManager& player = GameDataManager::Instance();
    if (player.IsLifeMax()) return "FULL";
    const seconds left = player.LastLifeDownTime() + seconds{GameDataManager::LifeRecoveryTime} - LocalNow();
    if (left < 0s) {
        player.LifeUp(true);
        return std::to_string(player.LifeAmount());
    }
    return fmt::format("{:02}:{:02}", left.count() / 60, left.count() % 60);
}

// Teammates

LocalTime GetLastAskLives() {
    const std::optional<LocalTime> last = GetTime(LAST_ASK_LIVES);
    return last ? NoFurtherThan(LAST_ASK_LIVES, *last, 0s) : Yesterday();
}

void SetLastAskLives() {
    SetTime(LAST_ASK_LIVES, LocalNow());
}

bool CanAskLives() {
    return LocalNow() - GetLastAskLives() > seconds{Configure::AskLifeInterval};
}

LocalTime GetNextSendLifeTime() {
    if (!GetTime(NEXT_SEND_LIFE_TIME)) SetNextSendLifeTime(LookRandom().Range(3.0f, 6.0f));
    return NoFurtherThan(NEXT_SEND_LIFE_TIME, GetTime(NEXT_SEND_LIFE_TIME).value(), kLongestAnswer);
}

void SetNextSendLifeTime() {
    SetNextSendLifeTime(LookRandom().Range(2.0f, 3.0f));
}

void SetNextSendLifeTime(float second) {
    SetTime(NEXT_SEND_LIFE_TIME, LocalNow() + floor<seconds>(duration<float>{second}));
}

bool IsTimeToSendLife() {
    return GetNextSendLifeTime() < LocalNow();
}

LocalTime GetNextRequestingLifeTime() {
    if (!GetTime(NEXT_REQUESTING_LIFE_TIME)) {
        SetTime(NEXT_REQUESTING_LIFE_TIME,
                LocalNow() + hours{LookRandom().Range(kRequestSoonest, kRequestLatest)});
    }
    return NoFurtherThan(NEXT_REQUESTING_LIFE_TIME, GetTime(NEXT_REQUESTING_LIFE_TIME).value(),
                         kLongestRequestWait);
}

void SetNextRequestingLifeTime() {
    SetTime(NEXT_REQUESTING_LIFE_TIME,
            LocalNow() + seconds{LookRandom().Range(kRequestSoonest, kRequestLatest)});
}

bool IsTimeToReuestingLife() {
    return GetNextRequestingLifeTime() < LocalNow();
}

}  // namespace Korvane::Vardelle::InitScript
