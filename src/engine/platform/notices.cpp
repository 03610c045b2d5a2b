/*
 * Prints each message at once and keeps it in a first-in, first-out queue for the game until
 * somebody takes it.
 */
#include "engine/platform/notices.h"

#include <cstdio>
#include <deque>

#include <fmt/core.h>

#include "engine/core/per_game.h"

namespace engine {
namespace {

struct Queue {
    std::deque<Notice> notices;
};

}  // namespace

void TellPlayer(Notice notice) {
    const std::string detail = notice.detail.empty() ? "" : fmt::format(" ({})", notice.detail);
    std::fputs(fmt::format("vardelle: {}{}\n", notice.text, detail).c_str(), stderr);
    // Comes last, since the move may empty the strings printed above.
    PerGame<Queue>().notices.push_back(std::move(notice));
}

std::optional<Notice> TakeNotice() {
    std::deque<Notice>& notices = PerGame<Queue>().notices;
    if (notices.empty()) return std::nullopt;
    // Moved out first, because `pop_front` destroys the element.
    Notice first = std::move(notices.front());
    notices.pop_front();
    return first;
}

}  // namespace engine
