// A full factory throws cookies of its colour onto cookies of other colours.

#include <array>

#include "board/board.h"
#include "board/core/piece_choice.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/flight.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "pieces/tuning/eliminate_manager.h"
#include "shell/config/configure.h"
#include "shell/config/tables/data_map_const.h"
#include "shell/resources/resource_manager.h"

namespace Korvane::Vardelle {
namespace {

/// One for each cookie of a production: it starts at the factory's position less this.
constexpr std::array<Vec3, 4> factoryProduceStartPos{
    {{-0.23f, -1, 0}, {-0.23f, -0.6f, 0}, {0.28f, -1, 0}, {0.28f, -0.6f, 0}}};
constexpr float kStartScale = 0.5f;
constexpr int kThrownOrder = 99;
constexpr float kThrowSpeed = 7;
constexpr float kThrowAcceleration = 9;

// Asked twice: when the cells are chosen, and again at the landing, because the board plays on in
// between.
bool TakesColor(const Item& piece) {
    return IsOpenCookie(piece) && !piece.node->oil && !piece.node->lockScript && !piece.destroying &&
           !piece.toBeDestroy && !piece.disableMatch;
}

/// The cell may have been emptied during the flight, or hold another piece by now.
void Deliver(Node& cell, int color) {
    ParticleManager::Instance().SpawnParticle(Configure::effect_jellyfish_glow, cell.Object().Position(),
                                              nullptr, ParticleManager::kKeep);
    if (!cell.item) {
        cell.GenerateItem(CookieOf(color));
    } else if (TakesColor(*cell.item)) {
        cell.item->ChangeColor(color);
    }
}

// The throw is aimed at a cell, not at the cookie in it, so it lands even if that cookie has left.
void ThrowCookie(Ref<Item> factory, Ref<Node> node, Vec3 start) {
    Board& board = *node->board;
    // Read at the throw, so that what lands has the colour of the picture that flew.
    const int color = factory->color;
    const Ref<SceneObject> cookie = ResourceManager::CreateSprite(
        DataMapConst::mapItemTypeAndSpritePrefabPath[CookieOf(color)], nullptr, kThrownOrder);
    cookie->SetPosition(start);
    cookie->SetLocalScale(kStartScale);
    ParticleManager::Instance().SpawnParticle(Configure::effect_coin_trail, {}, cookie);
    // The cell is reserved until the landing, which keeps another production from aiming at it as
    // well.
    board.factoryProduceNodeList.push_back(node);
    board.FlightStarted();

    const auto grow = [cookie](float progress) {
        // The step starts from the present scale, so the growth runs ahead of the progress: 0.5
        // becomes 0.6 at progress 0.2, then 0.8 at 0.5, and 1 at the end.
        cookie->SetLocalScale(Lerp(cookie->LocalScale(), Vec3{1}, progress));
    };
    const auto arrive = [=, &board] {
        Destroy(cookie);
        // The picture, the reservation and the flight are cleared before the factory is looked at.
        // A factory that died meanwhile delivers nothing, but leaves no cell reserved and no
        // flight open.
        std::erase(board.factoryProduceNodeList, node);
        board.FlightEnded();
        if (!factory) return;
        // Runs at each landing, so a production of four cookies reports four times.
        factory->FactoryProduceComplete();
        Deliver(*node, color);
        board.SetNeedFindMatches(true);
    };
    board.eliminate->LineMove(cookie, InFlightPlane(node->Object().Position()), kThrowSpeed,
                              kThrowAcceleration, 0, arrive, grow);
}

}  // namespace

void Board::FactoryProduce(Ref<Item> item) {
    // A factory under movable oil throws nothing, and goes straight to the completion below.
    const int count = item->movableOil ? 0 : static_cast<int>(factoryProduceStartPos.size());
    const std::vector<Ref<Item>> cookies = DrawPieces(*this, count, [&](const Item& piece) {
        // Cookies of the factory's own colour are passed over, as a throw would change nothing
        // there.
        return TakesColor(piece) && piece.color != item->color && !Holds(factoryProduceNodeList, piece.node);
    });

    const Vec3 origin = InFlightPlane(item->Object().Position());
    for (std::size_t index = 0; index < cookies.size(); ++index) {
        // The offset is subtracted, so {-0.23, -1} starts 0.23 to the right of the factory and 1
        // above it.
        ThrowCookie(item, cookies[index]->node, origin - factoryProduceStartPos[index]);
    }
    // Without a throw there is no landing to report the end, so it is reported here.
    if (cookies.empty()) item->FactoryProduceComplete();
    // Closes a flight that is not started in this method, so the caller must have counted one. It
    // comes last, when the throws have counted their own, which leaves no gap between them.
    FlightEnded();
}

}  // namespace Korvane::Vardelle
