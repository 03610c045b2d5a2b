#pragma once

// The lives, chests, tasks and shop as the home page and the chapter page show them.

#include <string>

#include "content/kit/placement.h"

namespace Korvane::Vardelle {

class UIChest;

/// About 132 by 34, in the manner of `Kit::AddCounter`. Flying lives land on its child "Icon".
void AddLifeBar(Kit::Host parent, std::string name, const Kit::Box& box);

/// About 96 by 112: the chest, with its count or its bar under it.
UIChest& AddChest(Kit::Host parent, std::string name, const Kit::Box& box, bool isBlueChest);

/// The chapter page's "Button-Box", about 96 by 100, with its "SpineGift", "Slider" and "Text".
void AddStarGiftBox(Kit::Host parent, const Kit::Box& box);

// Each of these fills the room under a tab's heading: 456 wide, and 540 high or more. A list in one is a
// `PassEventScrollRect`, so that a sideways drag still turns the page.

void FillShopTab(SceneObject& room);
void FillTaskTab(SceneObject& room);

/// The cells of the received lives and of the team. Their list gives them `kLivesCellSize`, gaps included.
inline constexpr Vec2 kLivesCellSize{440, 90};
void BuildLivesCell(SceneObject& root);
void BuildTeamLivesCell(SceneObject& root);

}  // namespace Korvane::Vardelle
