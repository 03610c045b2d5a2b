#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle::Util {

/// The centre of an interface element in the world, wherever its pivot lies.
Vec3 GetUIItemPosition(const SceneObject& item);

/// An optional sign, then digits with at most one point. There need be no digit: the empty text counts.
bool IsNumeric(std::string_view text);

void SetLayerRecursively(SceneObject& object, RenderLayer layer);

/// The type to load a file as, by its extension with the dot. `Any` for an extension that says nothing.
AssetType GetAssetType(std::string_view extension);

}  // namespace Korvane::Vardelle::Util

namespace Korvane::Vardelle::TransformExtension {

/// The object's ancestors, from its parent up to the root.
std::vector<Ref<SceneObject>> GetParents(const SceneObject& object);

}  // namespace Korvane::Vardelle::TransformExtension
