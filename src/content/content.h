#pragma once

#include "engine/assets/catalog.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Every template and scene of the game.
Catalog MakeCatalog();

// Each family of content adds itself.
void AddBoard(Catalog& catalog);
void AddPlayScene(Catalog& catalog);
void AddLevelPanels(Catalog& catalog);
void AddSplash(Catalog& catalog);
void AddHome(Catalog& catalog);
void AddCreatures(Catalog& catalog);
void AddMetaInterface(Catalog& catalog);
void AddSkeletons(Catalog& catalog);
void AddEffects(Catalog& catalog);

}  // namespace Korvane::Vardelle
