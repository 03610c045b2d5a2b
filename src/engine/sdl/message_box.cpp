#include "engine/sdl/message_box.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>
#include <langinfo.h>
#include <locale.h>

#include "engine/render/text/utf8.h"

namespace engine {
namespace {

/// The box is then about 450 pixels wide, which leaves room on the smallest screen.
constexpr int kBoxColumns = 60;

/// Tried in turn where the environment names no UTF-8 locale. The first is part of the C library.
constexpr std::array<const char*, 2> kUtf8Locales{"C.UTF-8", "en_US.UTF-8"};

/// The blocks that fonts and terminals give two columns: Hangul jamo, the CJK blocks with kana and Yi,
/// Hangul syllables, compatibility ideographs and forms, full-width forms, and the ideographs past U+FFFF.
constexpr std::array<std::pair<char32_t, char32_t>, 8> kWideBlocks{{{0x1100, 0x115f},
                                                                    {0x2e80, 0xa4cf},
                                                                    {0xac00, 0xd7a3},
                                                                    {0xf900, 0xfaff},
                                                                    {0xfe30, 0xfe4f},
                                                                    {0xff00, 0xff60},
                                                                    {0xffe0, 0xffe6},
                                                                    {0x20000, 0x3fffd}}};

int Columns(char32_t character) {
    const bool wide = std::any_of(kWideBlocks.begin(), kWideBlocks.end(), [&](const auto& block) {
        return character >= block.first && character <= block.second;
    });
    return wide ? 2 : 1;
}

int Columns(std::u32string_view word) {
    int columns = 0;
    for (const char32_t character : word) columns += Columns(character);
    return columns;
}

/// The stretches between `separator`s, empty ones included.
std::vector<std::u32string_view> Split(std::u32string_view text, char32_t separator) {
    std::vector<std::u32string_view> parts;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

/// The stretches of a word after which a line may end: in a path, each folder's name with its slash.
std::vector<std::u32string_view> Pieces(std::u32string_view word) {
    std::vector<std::u32string_view> pieces;
    for (auto slash = word.find(U'/'); slash != word.npos && slash + 1 < word.size();
         slash = word.find(U'/')) {
        pieces.push_back(word.substr(0, slash + 1));
        word.remove_prefix(slash + 1);
    }
    pieces.push_back(word);
    return pieces;
}

std::u32string WrapParagraph(std::u32string_view paragraph, int columns) {
    std::u32string wrapped;
    int used = 0;
    const auto endLine = [&] {
        wrapped += U'\n';
        used = 0;
    };
    bool first = true;
    for (const std::u32string_view word : Split(paragraph, U' ')) {
        const int width = Columns(word);
        const std::vector<std::u32string_view> pieces = Pieces(word);
        if (!first) {
            const bool fits = used + 1 + width <= columns;
            // It will be broken anyway, so it leaves no gap at the end of this line.
            const int opening = Columns(pieces.front());
            const bool fillsTheLine =
                width > columns && used + 1 + (opening <= columns ? opening : 1) <= columns;
            if (fits || fillsTheLine) {
                wrapped += U' ';
                ++used;
            } else {
                endLine();
            }
        }
        first = false;
        for (const std::u32string_view piece : pieces) {
            // A path breaks after a folder's name, and inside one only if it is wider than a line.
            if (used > 0 && used + Columns(piece) > columns && Columns(piece) <= columns) endLine();
            for (const char32_t character : piece) {
                if (used > 0 && used + Columns(character) > columns) endLine();
                wrapped += character;
                used += Columns(character);
            }
        }
    }
    return wrapped;
}

bool IsUtf8(const char* localeName) {
    const locale_t locale = newlocale(LC_CTYPE_MASK, localeName, nullptr);
    if (!locale) return false;
    const bool utf8 = std::string_view{nl_langinfo_l(CODESET, locale)} == "UTF-8";
    freelocale(locale);
    return utf8;
}

/// SDL draws the box with the locale that the environment names, and X gives the C and POSIX locales fonts
/// for ASCII alone: the text stops at its first other character. While this lives, the environment names a
/// UTF-8 locale.
class Utf8Environment {
public:
    Utf8Environment() {
        if (IsUtf8("")) return;
        const auto found = std::find_if(kUtf8Locales.begin(), kUtf8Locales.end(), IsUtf8);
        if (found == kUtf8Locales.end()) return;
        if (const char* all = std::getenv("LC_ALL")) held = all;
        setenv("LC_ALL", *found, 1);
        changed = true;
    }
    Utf8Environment(const Utf8Environment&) = delete;
    Utf8Environment& operator=(const Utf8Environment&) = delete;

    ~Utf8Environment() {
        if (!changed) return;
        held ? setenv("LC_ALL", held->c_str(), 1) : unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> held;
    bool changed = false;
};

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text) {
    const Utf8Environment environment;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapText(text, kBoxColumns).c_str(),
                             nullptr);
}

std::string WrapText(std::string_view text, int columns) {
    const std::u32string characters = DecodeUtf8(text);
    std::u32string wrapped;
    for (const std::u32string_view paragraph : Split(characters, U'\n')) {
        if (paragraph.data() != characters.data()) wrapped += U'\n';
        wrapped += WrapParagraph(paragraph, columns);
    }
    return EncodeUtf8(wrapped);
}

}  // namespace engine
