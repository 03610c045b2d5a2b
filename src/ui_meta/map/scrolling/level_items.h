#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// A cell of the scrolling map's list, with its stars. It offers its level if the player has a life.
class UILevelItem3 final : public Component {
public:
    /// Call it right after making the cell.
    void Set(int value);

private:
    void OnStart() override;
    void RefreshView();
    void OnClick();

    int level = 0;
};

/// A cell on a page of a group of levels. That of the newest level pulses.
class UILevelItem2 final : public Component {
public:
    /// Call it right after making the cell.
    void Set(int value);

private:
    void OnStart() override;
    void RefreshView();
    void OnClick();
    Routine Pulse();

    int level = 0;
};

/// A plain button that goes straight into the level whose number it shows.
class UILevelItem final : public Component {
    void OnStart() override;
    void OnClick();
};

}  // namespace Korvane::Vardelle
