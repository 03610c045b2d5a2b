#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

// JSON text that comes from outside the program: a stored file, a stored setting, a host's message. Its
// nesting is bounded before a value is built, because a deeper one cannot be held safely: copying a value,
// as a reader or the parser itself does when an object grows, recurses once for each level, and enough
// levels overflow the stack.

namespace engine {

/// The most levels of arrays and objects that outside JSON text may nest. Our deepest text nests four, and
/// a copy of a value this deep takes less than half a megabyte of stack, in a sanitized build too.
inline constexpr int kMaxJsonDepth = 512;

/// Parses the text as `Json::parse` does, and treats nesting beyond `kMaxJsonDepth` as damage: it throws
/// `std::runtime_error`, or gives a discarded value when `allowExceptions` is false, and builds no level of
/// the value past the bound. `Json` is any of nlohmann's JSON types, included by the caller.
template <class Json>
Json ParseBoundedJson(std::string_view text, bool allowExceptions = true) {
    using Event = typename Json::parse_event_t;
    bool tooDeep = false;
    // The parser keeps its levels on a stack of its own, not the call stack, so it reads any depth; once
    // the bound is passed, nothing more is kept.
    const auto bound = [&tooDeep](int depth, Event event, Json& /*parsed*/) {
        const bool opens = event == Event::object_start || event == Event::array_start;
        if (opens && depth >= kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    Json json = Json::parse(text, bound, allowExceptions);
    if (!tooDeep) return json;
    if (allowExceptions) {
        throw std::runtime_error(fmt::format("the JSON text nests deeper than {} levels", kMaxJsonDepth));
    }
    return Json(Json::value_t::discarded);
}

}  // namespace engine
