#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

// Finds the objects of the interface, and tells what a pointer can do with them.

namespace engine {

class HeadlessRuntime;

/// The object at a path such as "PanelStore/Content/ButtonClose", whose first part names an active object
/// anywhere in the scene.
Ref<SceneObject> FindAt(std::string_view path);

/// The same, but it throws when there is none.
SceneObject& ObjectAt(std::string_view path);

/// The words of the `Text` at that path.
std::string TextAt(std::string_view path);

/// The names from the root down to the object.
std::string PathOf(const SceneObject& object);

/// The centre of the object's rectangle, in screen pixels.
Vec2 ScreenCenterOf(SceneObject& object);

/// Whether the object's centre is on the screen and a press there reaches it or something in it.
bool CanReach(SceneObject& object);

/// "the pointer hits CanvasUI2/PanelStore"
std::string WhyUnreachable(SceneObject& object);

/// Whether the object is there, can be reached, and is not a control that is switched off.
bool IsLive(Ref<SceneObject> object);

/// Taps the object's centre with the real pointer. False, and nothing happens, when it cannot be reached.
bool TryClick(HeadlessRuntime& runtime, SceneObject& object);

}  // namespace engine
