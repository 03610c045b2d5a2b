#pragma once

#include <optional>
#include <string>

namespace engine {

/// Something that the player must learn of although the program did nothing wrong: a damaged file that was
/// set aside, a disk that took no more. Whoever hosts the game shows them in its window, one at a time.
struct Notice {
    std::string title;
    std::string text;
    /// What went wrong in the words of whoever found it, for stderr alone.
    std::string detail;
};

/// Writes the text and the detail to stderr at once, behind the program's name, where no window is needed
/// to read them, and queues the notice for the window.
void TellPlayer(Notice notice);

/// The oldest notice that has not been shown yet.
std::optional<Notice> TakeNotice();

}  // namespace engine
