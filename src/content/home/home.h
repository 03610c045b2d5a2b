#pragma once

// What the files of the map scene's content give one another.

#include <string>

#include "content/kit/kit.h"
#include "engine/assets/catalog.h"

namespace Korvane::Vardelle {

class GameMainPage;

/// The bars that frame the home page.
inline constexpr float kTopBarHeight = 76;
inline constexpr float kTabBarHeight = 92;

/// Adds a bar across the top and returns its "Frame", which keeps the designed width and stands on the bar's
/// face. What it holds is `kCounterHeight` high.
SceneObject& AddTopBar(Kit::Host parent, std::string name);
inline constexpr float kCounterHeight = 31;

/// Gives an object coloured ribbons that drift down from it for as long as it is active.
void AddRibbonRain(SceneObject& object, float width, float rate);

/// Lays out the middle page of the home page's strip, and the star flow on `starStage`, which covers the
/// page.
void BuildHomeTab(SceneObject& tab, GameMainPage& page, SceneObject& starStage);

void BuildHomePage(SceneObject& root);
void AddChapterPages(Catalog& catalog);
void AddHomeDialogs(Catalog& catalog);
void AddScrollingMap(Catalog& catalog);

}  // namespace Korvane::Vardelle
