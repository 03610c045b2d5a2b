#pragma once

#include <string>

#include "content/kit/placement.h"

namespace Korvane::Vardelle::Kit {

/// Glints that come and go all over the box, which has a fixed size.
SceneObject& AddSparkles(Host parent, std::string name, const Box& box, float perSecond = 6);

/// A hidden effect: a ring of sparkles that flies out about `reach` pixels each time it is shown.
SceneObject& AddSparkleBurst(Host parent, std::string name, float reach, int count);

}  // namespace Korvane::Vardelle::Kit
