/*
 * Converts between UTF-8 and whole code points. Decoding takes one character at a time off the
 * front of a view and, where that fails, replaces a single byte and goes on with the next. Both
 * directions use the same table of least characters: one to refuse forms that are longer than
 * needed, the other to find the length.
 */
#include "engine/render/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;
/// The least character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kLeastOfLength{0, 0x80, 0x800, 0x10000};

/// Takes the first character off `text` if it is a valid one.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The number of leading ones is the length of the sequence, with none for a single byte.
    // Exactly one marks a continuation byte, which cannot come first.
    const int marks = std::countl_one(lead);
    const std::size_t length = marks == 0 ? 1 : marks;
    if (marks == 1 || length > kLeastOfLength.size() || length > text.size()) return std::nullopt;

    // Keeps the lead's bits below its marks. For E2 82 AC that is 2, and six bits from each
    // further byte make it 0x82 and then 0x20AC.
    char32_t character = lead & (0x7f >> marks);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return std::nullopt;
        character = character << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // Two bytes C0 80 would give 0, which needs only one, so they are refused.
    if (character < kLeastOfLength[length - 1] || character > kLastCharacter || isSurrogate) {
        return std::nullopt;
    }
    text.remove_prefix(length);
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = TakeCharacter(text);
        // A failed `TakeCharacter` leaves `text` as it was, so one byte must go here or the loop
        // would not end. E2 82 41 becomes two replacements and an "A".
        if (!character) text.remove_prefix(1);
        characters += character.value_or(kReplacement);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const auto length = std::ranges::upper_bound(kLeastOfLength, character) - kLeastOfLength.begin();
        // The cast below keeps only the low byte: for a length of 3, 0x1FE0 becomes E0.
        const char32_t marks = length == 1 ? 0 : 0xff00 >> length;
        text += static_cast<char>(marks | character >> 6 * (length - 1));
        for (auto rest = length - 2; rest >= 0; --rest) {
            text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3f));
        }
    }
    return text;
}

}  // namespace engine
