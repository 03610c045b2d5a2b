#pragma once

#include <string_view>

#include "headless/headless_runtime.h"
#include "headless/interface.h"

namespace engine {

/// Taps the object's centre with the real pointer. When it cannot be reached, the test fails instead,
/// naming what is in the way.
void Click(HeadlessRuntime& runtime, SceneObject& object);
void Click(HeadlessRuntime& runtime, const Component& component);
void Click(HeadlessRuntime& runtime, std::string_view path);

}  // namespace engine
