/*
 * Builds the game's catalog by passing one empty Catalog through the nine family functions in
 * turn, then returns it filled.
 */
#include "content/content.h"

namespace Korvane::Vardelle {

Catalog MakeCatalog() {
    Catalog catalog;
    AddBoard(catalog);
    AddPlayScene(catalog);
    AddLevelPanels(catalog);
    AddSplash(catalog);
    AddHome(catalog);
    AddCreatures(catalog);
    AddMetaInterface(catalog);
    AddSkeletons(catalog);
    AddEffects(catalog);
    return catalog;
}

}  // namespace Korvane::Vardelle
