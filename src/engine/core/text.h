#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain text helpers that ignore the locale. Returned views point into the text that was passed in.
namespace engine {

/// The text without blanks, tabs and line ends at either end.
std::string_view Trim(std::string_view text);

/// The stretches between separators, empty ones included, so always at least one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::string ToUpper(std::string_view text);

/// The decimal number that the whole text is, with a sign and white space around it allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
