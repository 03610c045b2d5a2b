/*
 * Stateless helpers for scene objects, number texts and asset types.
 */
#include "shell/util/util.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace Korvane::Vardelle {

Vec3 Util::GetUIItemPosition(const SceneObject& item) {
    const Ref<RectTransform> rect = item.Get<RectTransform>();
    // An object without a rectangle has no centre to compute, so its own position serves.
    return rect ? rect->WorldCenter() : item.Position();
}

bool Util::IsNumeric(std::string_view text) {
    // Only one sign is dropped: "-1.5" passes, while "--1" and "1.2.3" do not.
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return text.find_first_not_of("0123456789.") == text.npos && std::ranges::count(text, '.') <= 1;
}

void Util::SetLayerRecursively(SceneObject& object, RenderLayer layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.ChildrenView()) SetLayerRecursively(*child, layer);
}

// The comparison is exact, so ".PNG" gives `Any`.
AssetType Util::GetAssetType(std::string_view extension) {
    if (extension == ".mp3" || extension == ".ogg") return AssetType::AudioClip;
    if (extension == ".png") return AssetType::Sprite;
    if (extension == ".txt") return AssetType::Text;
    return AssetType::Any;
}

std::vector<Ref<SceneObject>> TransformExtension::GetParents(const SceneObject& object) {
    std::vector<Ref<SceneObject>> parents;
    // The walk starts at the parent, so the object itself is left out and a root gives an empty
    // list.
    for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) {
        parents.push_back(parent);
    }
    return parents;
}

}  // namespace Korvane::Vardelle
