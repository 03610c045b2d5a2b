/*
 * Calls each registration of the folder in turn, and keeps the directory of the figures' parts in
 * one place.
 */
#include "content/skeletons/skeletons.h"

#include "content/content.h"

namespace Korvane::Vardelle {

std::string FigurePart(std::string_view name) {
    return std::string{"Textures/parts/"}.append(name);
}

void AddSkeletons(Catalog& catalog) {
    AddSpecialSkeletons(catalog);
    AddCreatureSkeletons(catalog);
    AddGiftBoxSkeleton(catalog);
    AddLevelGroupSkeleton(catalog);
}

}  // namespace Korvane::Vardelle
