#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "fx/audio/audio_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/config/paths/numbered.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kChangePopInSeconds = 0.2f;
/// A new colour is drawn from this many: one more than a piece has neighbours.
constexpr int kRerollColorCount = 5;

/// The member of the family `first` that has the piece's colour.
ItemType InColorOf(const Item& piece, ItemType first) {
    const int color = piece.IsTimebomb() ? piece.color : ColorOf(piece.type);
    return color > 0 ? NthOfFamily(first, color) : ItemType::None;
}

int DrawColorUnlikeNeighbors(const Node& cell) {
    std::vector<int> candidates(kRerollColorCount);
    std::iota(candidates.begin(), candidates.end(), 1);
    for (const Ref<Node> neighbor :
         {cell.TopNeighbor(), cell.leftNeighbor(), cell.RightNeighbor(), cell.BottomNeighbor()}) {
        if (neighbor && neighbor->item) std::erase(candidates, neighbor->item->color);
    }
    return PlayRandom().Pick(candidates);
}

/// The same shape in another colour, for a kind that names its colour.
ItemType Recolored(ItemType type, int color) {
    return static_cast<ItemType>(static_cast<int>(type) - ColorOf(type) + color);
}

/// What a kind that no skeleton draws looks like.
std::string PicturePath(ItemType type) {
    if (IsCookie(type)) return Numbered(Configure::SpriteCookiePrefix, ColorOf(type) - 1);
    if (IsEgg(type)) return Numbered(Configure::eggPrefix, ColorOf(type) - 1);
    return Configure::TypeResourcePathDict[type];
}

}  // namespace

ItemType Item::GetBombBreaker() const {
    return InColorOf(*this, ItemType::Cookie1BombBreaker);
}

ItemType Item::GetButterflyBreaker() const {
    return InColorOf(*this, ItemType::Butterfly1);
}

ItemType Item::GetColRowBreaker(Vec3 direction) const {
    const bool across = std::abs(direction.x) > std::abs(direction.y);
    return InColorOf(*this, across ? ItemType::Cookie1RowBreaker : ItemType::Cookie1ColumnBreaker);
}

void Item::SetNext(ItemType value) {
    AudioManager::Instance().PlaySoundCreate();
    next = value;
}

void Item::SetRandomCookieBreakerNextType() {
    const ItemType specials[] = {ColumnBreakerOf(color), RowBreakerOf(color), BombBreakerOf(color)};
    SetNext(PlayRandom().Pick(specials));
}

void Item::ChangeToNormalCookie() {
    type = CookieOf(color);
    next = ItemType::None;
    effect = BreakerEffect::None;
}

void Item::ChangeType(ItemType typeTo, bool popIn) {
    // A timebomb's counter, a bomb's sparks and a rainbow's glow belong to the kind that it was.
    if (IsTimebomb() || IsBombBreaker() || IsCookieRainbow()) HideTrimmings();
    type = typeTo;
    color = ColorOf(typeTo);
    if (IsBreaker()) {
        SetSpineSprite();
    } else {
        ShowSprite(PicturePath(type));
    }
    if (popIn) PopIn(kChangePopInSeconds);
}

void Item::ChangeColor(int colorChange) {
    ChangeType(CookieOf(colorChange), false);
}

void Item::ChangeTo(ItemType wantedType) {
    Node& cell = *node;
    cell.DestroyCurrentItemDirect();
    cell.InstantiateItem(wantedType);
}

void Item::GenerateColor() {
    color = DrawColorUnlikeNeighbors(*node);
    if (IsCookie() || IsButterfly()) {
        node->ReplaceItem(Recolored(type, color));
    } else if (IsTimebomb()) {
        SetSpriteOf(Object(), Numbered(Configure::timebombPrefix, color - 1));
    } else if (ColorOf(type) > 0) {
        ChangeType(Recolored(type, color), false);
    } else {
        ReportFault("Order{}: {} has no other colours", node->OrderOnBoard(), ToString(type));
    }
}

}  // namespace Korvane::Vardelle
