#pragma once

#include "level/model/layer_types.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

// What lies in a cell besides its piece. The cell and the piece deal the blows; these keep the count.

class Jelly final : public Component {
public:
    JellyType type = JellyType::None;
};

class Lock final : public Component {
public:
    LockType type = LockType::None;
};

class Oil final : public Component {
public:
    OilType type = OilType::None;
};

class Footcloth final : public Component {};

/// The oil that rides on a piece. It stays upright while the piece turns.
class MovableOil final : public Component {
public:
    int layerNumber = 0;

private:
    void Update() override { Object().SetRotation({}); }
};

}  // namespace Korvane::Vardelle
