#pragma once

#include "shell/prelude.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace Korvane::Vardelle {

namespace TipText {

/// Lets a graphic rise into view, stay a moment and rise out of it. It is left active and transparent.
void FlyTo(Graphic& graphic);

}  // namespace TipText

}  // namespace Korvane::Vardelle
