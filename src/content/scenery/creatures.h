#pragma once

#include <vector>

#include "shell/prelude.h"

namespace engine {
class Skeleton;
class Template;
}  // namespace engine

namespace Korvane::Vardelle {

/// Puts Tibo on an interface object: about 210 by 180 at scale 1, facing right, looping `animation`.
///
/// He has "idle", "happy", "sad", "wave" and "move" (swimming fast on the spot), and for the home page
/// "animation1" (he swims in from the left) and "animation2" (he idles, and waves now and then).
Skeleton& AddTibo(SceneObject& object, std::string_view animation = "idle");

/// The interface template of the episode's creature, about 200 by 180 and already in motion. That of the
/// first episode is Tibo with a friend.
const Template* EpisodeCreature(int episode);
/// One for each episode.
std::vector<const Template*> EpisodeCreatures();

}  // namespace Korvane::Vardelle
