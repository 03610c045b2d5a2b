#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/string_map.h"

namespace engine {

enum class Blend { Normal, Additive };

/// A few named values that change how something is drawn. There are no shaders; these are honoured:
///
/// - Soft mask, in fractions of the screen's height from its top: all shows between "_yMin" and "_yMax",
///   and fades out over "_yRangeTop" above and "_yRangeBottom" below.
/// - On a line, "_Speed": the world units a second at which its picture runs towards its first point.
/// - As a post-effect, the ripple's values (ripple.h).
class Material {
public:
    bool Has(std::string_view name) const { return values.contains(name); }
    /// A value that was never set is zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec2 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0}); }
    void SetVector(std::string_view name, Vec2 value);

    Blend blend = Blend::Normal;
    /// Scrolls a sprite renderer's picture, which wraps round; 1 is its whole width or height.
    Vec2 textureOffset;

private:
    StringMap<Vec2> values;
};

}  // namespace engine
