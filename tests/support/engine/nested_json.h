#pragma once

#include <string>

namespace engine {

enum class Nesting { Arrays, Objects };

/// JSON text of a value that nests `depth` levels (at least 1): arrays in arrays, or objects that each
/// hold the next under "a".
inline std::string NestedJson(int depth, Nesting nesting) {
    const bool arrays = nesting == Nesting::Arrays;
    std::string text;
    for (int level = 1; level < depth; ++level) text += arrays ? "[" : R"({"a":)";
    text += arrays ? "[]" : "{}";
    text.append(depth - 1, arrays ? ']' : '}');
    return text;
}

}  // namespace engine
