#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/scene.h"
#include "shell/prelude.h"
#include "ui_level/tutorial/spotlight.h"

namespace Korvane::Vardelle {

class Board;
class Node;
class UIBoosterItem;

/// The tutorial: it darkens the screen, shows the level's help card and points a hand at the swap, or at
/// the booster and then at its cell. The board decides when it starts and when it is done.
class UINewbieHelp final : public Component {
public:
    /// A tutorial that the player could not complete is skipped, and the board is free at once. One
    /// that the board spoils afterwards closes by itself.
    void Show();
    /// The booster was pressed: the hand goes on to the cell.
    void NextHelpStep();
    void Close();

    bool clickedMagic = false;

    // Set by the scene.
    Ref<Board> board;
    Ref<SceneObject> helpHand;
    /// The parent of the help card, drawn over the lit cells.
    Ref<SceneObject> cardHolder;
    /// What lies under a lit cell, and its parent.
    Builder cellLight;
    Ref<SceneObject> lightHolder;

private:
    void Update() override;
    void TeachSwap();
    void TeachBooster(UIBoosterItem& button);
    void Light(Node& node);
    /// Lifts the seahorses and sails that lie over lit cells only. They are the board's, not the cells',
    /// but the lights under the cells would hide them.
    void LiftSpans();
    /// Mirrors the hand where it would reach out of the screen at one of these points.
    void TurnHandFor(std::initializer_list<Vec3> points);
    void ShowCard(float worldY);
    void HideCard(float seconds);

    Ref<SceneObject> helpImage;
    Spotlight spotlight;
    std::vector<Ref<Node>> litCells;
    /// For how long the taught action has not been possible.
    float blockedSeconds = 0;
};

}  // namespace Korvane::Vardelle
