/*
 * Draws each coordinate independently around the box's centre.
 */
#include "fx/decor/fish_spanwer.h"

#include "engine/core/random.h"

namespace Korvane::Vardelle {

Vec3 FishSpanwer::RandomPoint(float margin) const {
    // With a half of 5 and a margin of 1 the range is -6 to 6.
    const auto within = [margin](float half) { return LookRandom().Range(-half - margin, half + margin); };
    return posBuffer.value_or(Object().Position()) +
           Vec3{within(spawnSphere), within(spawnSphereHeight), within(spawnSphereDepth)};
}

}  // namespace Korvane::Vardelle
