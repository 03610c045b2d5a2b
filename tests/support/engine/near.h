/*
 * Compares points by straight-line distance, so the tolerance covers the axes together: 0.0008 off
 * on each is about 0.0014 and fails the default.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace engine {

/// `EXPECT_TRUE(IsNear(object.Position(), {1, 2, 0}))`
inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    // A NaN compares false and so is not near.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

}  // namespace engine
