#pragma once

#include "level/model/layer_types.h"
#include "shell/prelude.h"

// The marks on the objects that lie under and over pieces. The cell and the piece hold their rules.
namespace Korvane::Vardelle {

/// Lies under a piece, and goes when pieces are destroyed on it.
class Jelly final : public Component {
public:
    JellyType type = JellyType::None;
};

/// Holds its cell's piece in place, and takes the blows meant for it.
class Lock final : public Component {
public:
    LockType type = LockType::None;
};

/// Like a lock, but it also goes when a piece beside it is destroyed.
class Oil final : public Component {
public:
    OilType type = OilType::None;
};

/// The carpet, which spreads from cell to cell and then stays.
class Footcloth final : public Component {};

/// Oil that rides on a piece and falls with it.
class MovableOil final : public Component {
public:
    int layerNumber = 0;

private:
    void Update() override { Object().SetRotation({}); }
};

}  // namespace Korvane::Vardelle
