#pragma once

#include <string_view>

#include "engine/render/triangles/shapes.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// A sprite over the object's rectangle, in nine slices if it has a border. With no sprite it is flat colour.
class Image final : public Graphic {
public:
    enum class Aspect {
        Stretch,
        /// The whole picture in its own proportions, centred.
        Keep,
        /// The whole rectangle in the picture's proportions; what does not fit is cut off.
        Cover,
    };
    enum class Fill { None, Bar, Ring };

    explicit Image(const Sprite* sprite = nullptr);
    /// A missing sprite is a fault.
    explicit Image(std::string_view spritePath);

    /// Gives the rectangle the sprite's own size, if there is a sprite.
    void SetNativeSize();

    void Draw(DrawList& list, Color tint) override;

    const Sprite* sprite = nullptr;
    /// Optional: shown while greyed, in place of the dulled sprite.
    const Sprite* greyedSprite = nullptr;
    Aspect aspect = Aspect::Stretch;
    /// Layout pixels for each sheet unit of a nine-slice sprite's border.
    float borderScale = 1;

    /// A nine-slice bar keeps both of its ends as it grows; any other is uncovered.
    Fill fill = Fill::None;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
};

}  // namespace engine
