#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Shows `text` in a box of its own and returns when the player closes it. It needs no window, and SDL
/// need not have started. Where there is no display it shows nothing and returns at once, so what it says
/// belongs on stderr as well. The text is wrapped to fit any screen and comes out whole in any locale; for
/// that the call names a UTF-8 locale in the environment while it lasts, so no other thread may read the
/// environment meanwhile.
void ShowMessageBox(const std::string& title, const std::string& text);

/// `text` with its blanks turned into line ends where a line would be wider than `columns`; a character of
/// the wide East Asian scripts counts as two. A word wider than a line goes on from the end of the line
/// before and is broken wherever it reaches the width. Line ends already in the text stay, and bytes that
/// are not UTF-8 become U+FFFD.
std::string WrapText(std::string_view text, int columns);

}  // namespace engine
