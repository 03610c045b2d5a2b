#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "shell/prelude.h"

/// Dates as they are stored: in one form, whatever the device's locale.
namespace Korvane::Vardelle::DateText {

/// "2025-03-10 12:00:00"
std::string Long(LocalTime time);

/// "2025-03-10"
std::string Short(LocalTime time);

/// "12:00:00"
std::string TimeOfDay(LocalTime time);

/// Reads the long or the short form, which gives midnight. Nothing for any other text or an impossible date.
std::optional<LocalTime> Parse(std::string_view text);

}  // namespace Korvane::Vardelle::DateText
