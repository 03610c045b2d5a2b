#pragma once

#include <string_view>

#include "fx/skeletons/spine_pool.h"

namespace Korvane::Vardelle {

/// The pool of the special pieces' skeletons. It hands them out at scale 1.
class SpriteSpineManager final : public SpinePool {
public:
    SpriteSpineManager() : SpinePool({1111111, 111111, 1111111}) {}

    static SpriteSpineManager& Instance();

    /// Destroys the parked skeletons and those in use.
    static void Clear() { Instance().DestroyAll(); }

    /// Whether skeletons of that template belong here.
    static bool Serves(std::string_view path);

    /// Makes a few skeletons of each common special ahead of play. They are parked a moment later.
    void InitializePool();

private:
    void Prepare(SceneObject& spine, std::string_view path) override;
};

}  // namespace Korvane::Vardelle
