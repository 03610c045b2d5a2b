/*
 * Writes dates with zero-padded numbers and reads them back. Parse writes its own result again and
 * compares, so the two writers decide which texts are valid.
 */
#include "shell/util/date_text.h"

#include <cstdio>

#include <fmt/core.h>

namespace Korvane::Vardelle::DateText {

using namespace std::chrono;

std::string Short(LocalTime time) {
    const year_month_day date{floor<days>(time)};
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::string TimeOfDay(LocalTime time) {
    // Rounding down, not towards zero, keeps this positive for times before 1970 as well.
    const hh_mm_ss clock{time - floor<days>(time)};
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::string Long(LocalTime time) {
    return Short(time) + " " + TimeOfDay(time);
}

std::optional<LocalTime> Parse(std::string_view text) {
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    // Three fields are enough for the short form; the time then keeps its zeros.
    if (std::sscanf(std::string{text}.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &m, &d, &hour, &minute,
                    &second) < 3) {
        return std::nullopt;
    }
    const year_month_day date = year{y} / m / d;
    if (!date.ok()) return std::nullopt;

    // Only a text that would be written the same way again is in one of the two forms.
    const LocalTime time = local_days{date} + hours{hour} + minutes{minute} + seconds{second};
    // "2025-3-10" fails for its missing zero, and "2025-03-10 24:00:00" because it comes back as
    // midnight of the 11th.
    if (text != Long(time) && text != Short(time)) return std::nullopt;
    return time;
}

}  // namespace Korvane::Vardelle::DateText
