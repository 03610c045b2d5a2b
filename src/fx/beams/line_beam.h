#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

enum class Line { Row, Column };

/// Shows the beam of a line blast that starts at a world position, in one of the pieces' colours.
void ShowLineBeam(Vec3 position, Line line, int color);

}  // namespace Korvane::Vardelle
