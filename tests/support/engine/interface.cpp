#include "support/engine/interface.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

bool IsOnScreen(Vec2 pixels) {
    return Rect{{}, CurrentPlatform().screenSize}.Contains(pixels);
}

std::string WhyUnreachable(SceneObject& object) {
    if (!object.IsActive()) return "it is inactive";
    if (!IsOnScreen(ScreenCenterOf(object))) return "it is off the screen";
    const Ref<SceneObject> hit = InterfaceAt(ScreenCenterOf(object));
    return hit ? "the pointer hits " + PathOf(*hit) : "nothing takes the pointer there";
}

}  // namespace

SceneObject& ObjectAt(std::string_view path) {
    const std::size_t slash = path.find('/');
    Ref<SceneObject> found = FindObject(path.substr(0, slash));
    if (found && slash != std::string_view::npos) found = found->Find(path.substr(slash + 1));
    if (!found) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    return *found;
}

std::string TextAt(std::string_view path) {
    return ObjectAt(path).Get<Text>()->GetText();
}

Vec2 ScreenCenterOf(SceneObject& object) {
    return Canvas::WorldToScreen(object.Get<RectTransform>()->WorldCenter());
}

bool CanReach(SceneObject& object) {
    if (!object.IsActive() || !IsOnScreen(ScreenCenterOf(object))) return false;
    const Ref<SceneObject> hit = InterfaceAt(ScreenCenterOf(object));
    return hit && hit->IsUnder(object);
}

void Click(HeadlessRuntime& runtime, SceneObject& object) {
    if (CanReach(object)) return runtime.Tap(ScreenCenterOf(object));
    ADD_FAILURE() << "cannot click " << PathOf(object) << ": " << WhyUnreachable(object);
}

void Click(HeadlessRuntime& runtime, const Component& component) {
    Click(runtime, component.Object());
}

void Click(HeadlessRuntime& runtime, std::string_view path) {
    Click(runtime, ObjectAt(path));
}

}  // namespace engine
