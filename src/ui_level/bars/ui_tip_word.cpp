/*
 * Shows words in two independent ways. `ShowWordEffect` creates an effect that is destroyed after
 * a given time, plays its sound if it has one, and is limited in how often it runs. `Show` puts a
 * sprite on a single reused image and ignores calls while that image is up.
 */
#include "ui_level/bars/ui_tip_word.h"

#include "engine/anim/clips/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "fx/audio/audio_manager.h"
#include "shell/config/configure.h"
#include "shell/config/tables/data_map_const.h"
#include "shell/resources/res_mgr.h"
#include "shell/resources/resource_manager.h"

namespace Korvane::Vardelle {
namespace {

/// The least seconds from one word to the next.
constexpr float playWordInterval = 5;
constexpr float kPictureSeconds = 1.5f;

}  // namespace

void UITipWord::OnCreate() {
    imageWord = Object().Find<Image>("Image");
    imageWord->Object().SetActive(false);
    // Counting from creation holds back ordinary word effects for the first 5 seconds as well.
    lastPlayWordTime = Time::Now();
}

void UITipWord::ShowWordEffect(std::string_view path, float delayTime) {
    // The bonus time effect passes the limit, yet it restarts the interval for the words after it.
    if (Time::Now() - lastPlayWordTime < playWordInterval && path != Configure::effect_bonustime) return;
    // Set before the load, so an effect that fails to appear still uses up the interval.
    lastPlayWordTime = Time::Now();

    currentWordObject = Instantiate(ResMgr::GetInstance().LoadAssetSync(path), Object());
    if (!currentWordObject) return;
    Destroy(currentWordObject, delayTime);
    const std::string_view sound = DataMapConst::GetWordSoundPath(path);
    if (!sound.empty()) AudioManager::Instance().PlaySound(sound);
}

void UITipWord::Show(std::string_view wordPath) {
    SceneObject& word = imageWord->Object();
    if (word.ActiveSelf()) return;

    imageWord->sprite = ResourceManager::LoadSprite(wordPath);
    imageWord->SetNativeSize();
    word.SetActive(true);
    word.Get<ClipPlayer>()->Restart("word");
    After(kPictureSeconds, [this] { imageWord->Object().SetActive(false); });
}

}  // namespace Korvane::Vardelle
