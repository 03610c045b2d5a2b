#pragma once

#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "headless/headless_runtime.h"

namespace engine {

/// Fails the test unless `runtime` has had a fault and each of its faults mentions `text`.
void ExpectFault(HeadlessRuntime& runtime, std::string_view text);

/// Takes the oldest notice that waits for the window, and fails the test unless there is one whose text or
/// detail mentions `text`. Gives both, as "text (detail)".
std::string ExpectNotice(std::string_view text);

/// Fails the test for every fault that `runtime` has had and the test has not taken, for every notice that
/// waits for the window, and for a halt that the game is in.
void ExpectNoFaults(HeadlessRuntime& runtime);

/// The engine with an empty scene. A fault that the test does not ask for fails it.
class TestEngine : public HeadlessRuntime {
public:
    using HeadlessRuntime::HeadlessRuntime;
    ~TestEngine() override { ExpectNoFaults(*this); }
};

}  // namespace engine
