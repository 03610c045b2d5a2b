/*
 * Looks up objects by path and asks the engine's own hit test what a pointer would strike at their
 * centres. Reachability is the base of the rest: a live object must also be switched on, and a
 * click is made only after the same test has passed. All of it describes the present frame, so the
 * answer should be used before the game steps on.
 */
#include "headless/interface.h"

#include <stdexcept>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "headless/headless_runtime.h"

namespace engine {
namespace {

bool IsOnScreen(Vec2 pixels) {
    return Rect{{}, CurrentPlatform().screenSize}.Contains(pixels);
}

}  // namespace

Ref<SceneObject> FindAt(std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash `substr` takes the whole path, and the object found is the result itself.
    const Ref<SceneObject> first = FindObject(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

SceneObject& ObjectAt(std::string_view path) {
    const Ref<SceneObject> found = FindAt(path);
    if (!found) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    return *found;
}

std::string TextAt(std::string_view path) {
    // The object must carry a `Text`, as the result of `Get` is used unchecked.
    return ObjectAt(path).Get<Text>()->GetText();
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

Vec2 ScreenCenterOf(SceneObject& object) {
    return Canvas::WorldToScreen(object.Get<RectTransform>()->WorldCenter());
}

bool CanReach(SceneObject& object) {
    if (!object.IsActive() || !IsOnScreen(ScreenCenterOf(object))) return false;
    const Ref<SceneObject> hit = InterfaceAt(ScreenCenterOf(object));
    // The hit may be a child, such as the label on a button. Anything else that lies over the
    // centre makes the object unreachable.
    return hit && hit->IsUnder(object);
}

// Tests in the same order as `CanReach`, so it names the first thing that failed. It is meant for
// an object that failed there; for a reachable one it would just name what is hit.
std::string WhyUnreachable(SceneObject& object) {
    if (!object.IsActive()) return "it is inactive";
    if (!IsOnScreen(ScreenCenterOf(object))) return "it is off the screen";
    const Ref<SceneObject> hit = InterfaceAt(ScreenCenterOf(object));
    return hit ? "the pointer hits " + PathOf(*hit) : "nothing takes the pointer there";
}

bool IsLive(Ref<SceneObject> object) {
    if (!object) return false;
    const Ref<Control> control = object->Get<Control>();
    // An object without a `Control` has no switch, so being reachable is enough.
    return (!control || control->Interactable()) && CanReach(*object);
}

bool TryClick(HeadlessRuntime& runtime, SceneObject& object) {
    if (!CanReach(object)) return false;
    // Takes two frames, one for the press and one for the release. True means that the tap was
    // made, not that the game responded to it.
    runtime.Tap(ScreenCenterOf(object));
    return true;
}

}  // namespace engine
