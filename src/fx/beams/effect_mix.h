#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "pieces/item_type.h"
#include "shell/prelude.h"

namespace engine {
class Sprite;
}

namespace Korvane::Vardelle {

class Item;

/// How one kind of special is shown while it mixes.
struct EffectMixData {
    ItemType type = ItemType::None;
    const Sprite* sprite = nullptr;
    /// Its entry in `EffectMix::mixPrefab`.
    int prefabIndex = 0;
};

/// The wind-up of a cross: the pictures of the two swapped specials, side by side as they were swapped,
/// run into each other. It plays once, and its template sets all of its fields.
class EffectMix final : public Component {
public:
    /// Where a picture starts. Opposite sides are two apart.
    enum Slot { kLeft, kTop, kRight, kBottom, kSlotCount };

    /// After this long it hides its object.
    static constexpr float kSeconds = 1;

    /// Reads the two pieces before its first wait. A kind that `mixDatas` lacks is not shown.
    Routine PlayEffect(Ref<Item> item1, Ref<Item> item2);

    std::vector<EffectMixData> mixDatas;
    /// Each builds a picture: a clip player over a child "Sprite".
    std::vector<Builder> mixPrefab;
    /// The flashes of a pair in one column and of a pair in one row.
    Ref<SceneObject> fxFlashV, fxFlashH;
    std::array<Ref<SceneObject>, kSlotCount> positions;
    std::array<std::string, kSlotCount> mixAnimations;

private:
    void ShowPicture(ItemType type, int slot);
};

}  // namespace Korvane::Vardelle
