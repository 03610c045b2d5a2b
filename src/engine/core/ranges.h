#pragma once

#include <algorithm>
#include <iterator>

namespace engine {

/// Whether `value` is among the elements of `list`.
template <class List, class Value>
constexpr bool Holds(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace engine
