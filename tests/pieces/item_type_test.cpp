/*
 * Walks through the item type values from 0 up to the count and checks that a type's printed name
 * agrees with its colour and parses back to the same type.
 */
#include "pieces/item_type.h"

#include <gtest/gtest.h>

namespace Korvane::Vardelle {
namespace {

TEST(ItemType, AColouredKindHasTheColourInItsName) {
    for (int value = 0; value < kItemTypeCount; ++value) {
        const auto type = static_cast<ItemType>(value);
        const std::string_view name = ToString(type);
        // A digit alone is not enough: a name outside the three coloured families expects colour 0
        // even when it holds one.
        const auto digit = name.find_first_of("123456");
        const bool isColoured =
            digit != name.npos &&
            (name.starts_with("Cookie") || name.starts_with("Egg") || name.starts_with("Butterfly"));
        EXPECT_EQ(ColorOf(type), isColoured ? name[digit] - '0' : 0) << name;
        EXPECT_EQ(ParseItemType(name), type);
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
