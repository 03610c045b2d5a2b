// What flies between the board and the bars: bonus time's coins and the full charge.

#include "content/board/board_content.h"
#include "engine/anim/clips/clip_player.h"
#include "fx/flights/flight.h"
#include "fx/flights/fly_object.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kCoinScale = 1.1f;
/// The flight swells it to more than twice this.
constexpr float kChargeScale = 0.75f;

Clip CoinSpins() {
    Clip clip{{{.target = "Face", .scaleX = Wave({.length = 0.5f, .phase = 0.25f})}}};
    clip.loop = true;
    return clip;
}

void FlyingCoin(SceneObject& root) {
    root.SetLocalScale(kCoinScale);
    AddPicture(root, "Face", "UI/coin", 0);
    ClipPlayer& player = root.Add<ClipPlayer>();
    player.AddClip("Spin", CoinSpins);
    player.autoPlay = "Spin";
    DrawOverBars(root);
}

void FlyingCharge(SceneObject& root) {
    AddPicture(root, "Object", Configure::SpriteSame, 0).SetLocalScale(kChargeScale);
    root.Add<FlyObject>();
    DrawOverBars(root);
}

}  // namespace

void AddRewardTemplates(Catalog& catalog) {
    catalog.AddTemplate(Configure::FlyingCoin, FlyingCoin);
    catalog.AddTemplate(Configure::ChargeMagic, FlyingCharge);
}

}  // namespace Korvane::Vardelle
