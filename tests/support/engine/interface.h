#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "headless/headless_runtime.h"

namespace engine {

/// The object at a path such as "PanelStore/Content/ButtonClose", whose first part names an active object
/// anywhere in the scene. Throws when there is none.
SceneObject& ObjectAt(std::string_view path);

/// The words of the `Text` at that path.
std::string TextAt(std::string_view path);

/// The centre of the object's rectangle, in screen pixels.
Vec2 ScreenCenterOf(SceneObject& object);

/// Whether the object's centre is on the screen and a press there reaches it or something in it.
bool CanReach(SceneObject& object);

/// Taps the object's centre with the real pointer. When it cannot be reached, the test fails instead,
/// naming what is in the way.
void Click(HeadlessRuntime& runtime, SceneObject& object);
void Click(HeadlessRuntime& runtime, const Component& component);
void Click(HeadlessRuntime& runtime, std::string_view path);

}  // namespace engine
