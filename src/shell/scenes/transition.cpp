/*
 * Each load gets an object of its own that outlives the scene change, because the routine running
 * on it must still be there after the load to clear the loader's `loading` flag and then destroy
 * the object.
 */
#include "shell/scenes/transition.h"

#include "engine/scene/scene.h"
#include "level/loader/level_loader.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kPauseBeforeLoad = 0.5f;
constexpr float kGuardAfterLoad = 0.7f;

}  // namespace

void Transition::LoadLevel(std::string_view levelName) {
    SceneObject& object = CreateObject("Transition");
    KeepAcrossScenes(object);
    Transition& transition = object.Add<Transition>();
    transition.StartRoutine(transition.RunFade(std::string{levelName}));
}

Routine Transition::RunFade(std::string levelName) {
    co_await WaitSeconds{kPauseBeforeLoad};
    LoadSceneInBackground(levelName);
    co_await WaitSeconds{kGuardAfterLoad};
    LevelLoader::Instance().loading = false;
    Destroy(Object());
}

}  // namespace Korvane::Vardelle
