/*
 * Reduces a component or a path to its object and clicks that; a click that cannot land is
 * recorded without ending the test.
 */
#include "support/engine/interface.h"

#include <gtest/gtest.h>

namespace engine {

void Click(HeadlessRuntime& runtime, SceneObject& object) {
    if (!TryClick(runtime, object)) {
        ADD_FAILURE() << "cannot click " << PathOf(object) << ": " << WhyUnreachable(object);
    }
}

void Click(HeadlessRuntime& runtime, const Component& component) {
    Click(runtime, component.Object());
}

void Click(HeadlessRuntime& runtime, std::string_view path) {
    Click(runtime, ObjectAt(path));
}

}  // namespace engine
