#pragma once

#include <string>

/// The player's way through the levels, as the map's pages tell it and lead on.
namespace Korvane::Vardelle::Progress {

inline constexpr int kStarsPerLevel = 3;

/// The highest level that can be played.
int NewestLevel();
/// True from its win until the star flow opens the next level, and for good after the last one.
bool IsNewestLevelWon();
int LevelsPassed();
bool IsLocked(int level);
/// Counted from 0.
int CurrentEpisode();
/// "57/900"
std::string StarTotalText();

/// Whether the player has a life to stake on a level, or needs none.
bool HasLifeToPlay();

// A level that cannot be loaded is a fault, and nothing follows.

/// Loads the level and opens the pre-level panel.
void OfferLevel(int level);
/// Loads the level and goes straight into it, unless another is already being entered.
void EnterLevelAtOnce(int level);

}  // namespace Korvane::Vardelle::Progress
