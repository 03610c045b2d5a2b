#pragma once

#include "fx/skeletons/spine_pool.h"

namespace Korvane::Vardelle {

/// The pool of every skeleton that is not a board piece's.
class SpineManager final : public SpinePool {
public:
    SpineManager() : SpinePool({10000, 35235, 2341414}) {}

    static SpineManager& Instance();

    /// Destroys the parked skeletons and those in use.
    static void Clear() { Instance().DestroyAll(); }
};

}  // namespace Korvane::Vardelle
