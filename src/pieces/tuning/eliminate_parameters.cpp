/*
 * Publishes the component through a per-game reference that OnCreate sets, so Instance depends on
 * that having run.
 */
#include "pieces/tuning/eliminate_parameters.h"

#include "engine/scene/scene.h"

namespace Korvane::Vardelle {

EliminateParameters& EliminateParameters::Instance() {
    return *PerGame<Ref<EliminateParameters>>();
}

void EliminateParameters::OnCreate() {
    PerGame<Ref<EliminateParameters>>() = this;
    KeepAcrossScenes(Object());
}

}  // namespace Korvane::Vardelle
