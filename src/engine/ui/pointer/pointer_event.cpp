/*
 * Takes the screen position to world space at the object's depth, then into its local space.
 */
#include "engine/ui/pointer/pointer_event.h"

#include "engine/ui/canvas.h"

namespace engine {

Vec2 PointerEvent::PositionIn(const SceneObject& object) const {
    return object.ToLocal({Canvas::ScreenToWorld(position), object.Position().z});
}

}  // namespace engine
