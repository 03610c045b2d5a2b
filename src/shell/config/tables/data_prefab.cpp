/*
 * On creation the component puts itself in the per-game slot that Instance reads, replacing an
 * earlier one.
 */
#include "shell/config/tables/data_prefab.h"

#include "engine/scene/scene.h"

namespace Korvane::Vardelle {

Ref<DataPrefab> DataPrefab::Instance() {
    return PerGame<Ref<DataPrefab>>();
}

void DataPrefab::OnCreate() {
    PerGame<Ref<DataPrefab>>() = this;
    KeepAcrossScenes(Object());
}

}  // namespace Korvane::Vardelle
