#pragma once

#include <string_view>
#include <vector>

#include "shell/prelude.h"

namespace engine {
class Sprite;
}

namespace Korvane::Vardelle {

inline constexpr int kEpisodeCount = 9;

// A backdrop is the far layer of a place; `AddScenery` brings the rest. Episodes and chapters count from 0.

/// One for each episode.
std::vector<const Sprite*> EpisodeBackdrops();
/// One for each chapter.
std::vector<const Sprite*> LevelBackdrops();
const Sprite* SplashBackdrop();

/// The place as a framed picture of 360 by 240.
const Sprite* EpisodePicture(int episode);
/// The picture of the place in which the chapter's levels are played.
const Sprite* ChapterPicture(int chapter);

/// A sheet under assets/art/scenery/places and what the game adds to it.
struct PlaceLook {
    /// The sprite "Scenery/<name>/<layer>".
    const Sprite* Layer(std::string_view layer) const;

    std::string_view name;
    /// Of the shafts of light.
    Color light;
    /// Of the passing school.
    Color fish;
    /// What dims it behind a board.
    Color shade;
};

/// The place whose backdrop this is, or null.
const PlaceLook* PlaceLookOf(const Sprite* backdrop);

}  // namespace Korvane::Vardelle
