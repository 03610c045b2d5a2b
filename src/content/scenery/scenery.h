#pragma once

#include "content/scenery/places.h"

namespace engine {
class Image;
}

namespace Korvane::Vardelle {

enum class Mood {
    /// The place itself, with its landmark and its fish.
    Bright,
    /// Dimmed and emptied, to lie behind a board or a list.
    Calm,
};

/// Stretches an interface object over its parent and fills it with a place: the backdrop, and over it the
/// landmark, swaying plants, shafts of light and bubbles. The place is scaled evenly to cover any shape.
///
/// The result is the object's image. Give it another backdrop of places.h at any time and the rest follows.
Image& AddScenery(SceneObject& object, const Sprite* backdrop, Mood mood = Mood::Bright);

}  // namespace Korvane::Vardelle
