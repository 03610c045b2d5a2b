/*
 * Small trials that each drive one engine feature, either from a press or key in Update or once
 * from OnStart. The objects they act on must be assigned beforehand, as most are used unchecked.
 */
#include "shell/dev/trials/feature_trials.h"

#include "engine/anim/clips/clip_player.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace Korvane::Vardelle {

void Test0629::Update() {
    if (!Input().KeyPressed(Key{'y'})) return;
    // The copy is switched on explicitly, so a template that is stored inactive still shows.
    if (const Ref<SceneObject> copy = Instantiate(effect)) copy->SetActive(true);
}

void SpineTest::Update() {
    const Vec3 position = skeleton->BonePosition("slotFire");
    cube->SetPosition(position);
    Log::Info("({}, {}, {})", position.x, position.y, position.z);
}

void NumberTweenTest::OnStart() {
    TweenNumber(this, 0, 1000, 1, [this](int value) {
        text->SetText(std::to_string(value));
        animation->Play("NumberUp");
    });
}

void TestTimer::OnStart() {
    After(2, [] { Log::Info("Time Over"); })->onUpdate = [](float elapsed) { Log::Info("{}", elapsed); };
}

void DelegateTest::Update() {
    // The default action does nothing, so a press before one is assigned is harmless.
    if (Input().PointerPressed()) action("delegate test");
}

}  // namespace Korvane::Vardelle
