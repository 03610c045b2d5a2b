#include "content/scenery/scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Korvane::Vardelle {
namespace {

// All lengths are those of the stage in assets/art/scenery/places/stage.svg, but from its centre and with Y
// up.
constexpr Vec2 kStage{1920, 800};
constexpr float kTop = kStage.y / 2;
constexpr Vec2 kLandmark{0, -40};

/// The nearest plants frame the view. They follow its edges between these distances from the middle.
constexpr float kNarrowestFrame = 215, kWidestFrame = 350;

/// Something that grows on each side, `out` from the frame.
struct Planting {
    float out, ground, scale;
};
constexpr Planting kPlants[] = {
    {250, -290, 0.75f}, {-14, -340, 1}, {24, -350, 0.7f}, {345, -400, 1.3f}, {560, -360, 1}};
constexpr Planting kClumps[] = {{-44, -365, 1}, {320, -410, 1.2f}, {560, -380, 0.9f}};
/// How far a clump's picture reaches below the ground on which it stands.
constexpr float kClumpFoot = 20;

constexpr int kPlantSegments = 8;
constexpr float kSway = 16, kSwaySeconds = 5;

constexpr float kShaftTops[] = {-430, -95, 70, 400};
constexpr float kShaftLength = 560, kShaftWidth = 130, kShaftSeconds = 9;

constexpr int kBubbles = 44;
constexpr int kSchoolSize = 7;
constexpr float kSchoolSpeed = 34;

/// From -1 to 1 and back in `period` seconds; `phase` is in cycles.
float Swing(float period, float phase) {
    return static_cast<float>(std::sin((Time::Now() / period + phase) * 2 * std::numbers::pi));
}

/// From 0 to 1 in `period` seconds, over and over.
float Lap(float period, float phase) {
    return static_cast<float>(std::fmod(Time::Now() / period + phase, 1));
}

/// Draws what stands and drifts in front of a backdrop. All motion is a function of the time, so there is
/// nothing to update, and it costs nothing while unseen.
class Foreground final : public Graphic {
public:
    Foreground(Image& backdrop, Mood mood) : backdrop(backdrop), mood(mood) {}

    // Ahead of drawing, so that a new backdrop never shows undimmed or with the last place's plants.
    void LateUpdate() override {
        if (backdrop->sprite == shown) return;
        shown = backdrop->sprite;
        place = PlaceLookOf(shown);
        if (!place) return;

        landmark = place->Layer("landmark");
        plant = place->Layer("plant");
        leftClump = place->Layer("left");
        rightClump = place->Layer("right");
        color = backdrop->color = mood == Mood::Calm ? place->shade : kWhite;
    }

    void Draw(DrawList& list, Color tint) override {
        const Rect rect = GetRect().LocalRect();
        const float scale = std::max(rect.Size().x / kStage.x, rect.Size().y / kStage.y);
        if (!place || scale <= 0 || !list.IsVisible(rect)) return;

        const DrawList::State outer = list.GetState();
        list.ClipTo(GetRect().WorldBounds());
        list.SetTransform(glm::scale(glm::translate(outer.transform, {rect.Center(), 0}), Vec3{scale}));

        const float halfWidth = rect.Size().x / scale / 2;
        if (mood == Mood::Bright) {
            DrawSchool(list, halfWidth, tint);
            list.Add(landmark, Rect::Around(kLandmark, landmark->size), tint);
        }
        DrawGrowth(list, std::clamp(halfWidth, kNarrowestFrame, kWidestFrame), tint);
        DrawShafts(list, tint);
        DrawBubbles(list, tint);
        list.SetState(outer);
    }

private:
    void DrawGrowth(DrawList& list, float frame, Color tint) const {
        for (const float side : {-1.0f, 1.0f}) {
            for (const Planting& at : kPlants) {
                DrawPlant(list, {side * (frame + at.out), at.ground}, Vec2{-side, 1} * at.scale, tint);
            }
            // Alternating the two clumps keeps a wide view from repeating itself.
            bool left = side < 0;
            for (const Planting& at : kClumps) {
                const Sprite* clump = left ? leftClump : rightClump;
                const Vec2 center{side * (frame + at.out),
                                  at.ground + (clump->size.y / 2 - kClumpFoot) * at.scale};
                list.Add(clump, Rect::Around(center, clump->size * at.scale), tint);
                left = !left;
            }
        }
    }

    /// A strip whose rows shift sideways, the more and the later the higher they are.
    void DrawPlant(DrawList& list, Vec2 root, Vec2 scale, Color tint) const {
        const Vec2 size = plant->size * scale;
        const auto corner = [&](float across, int row) {
            const float up = static_cast<float>(row) / kPlantSegments;
            const float shift = kSway * up * Swing(kSwaySeconds, root.x / 170 - up * 0.6f);
            return Vertex{root + Vec2{(across - 0.5f) * size.x + shift, up * size.y}, plant->Uv({across, up}),
                          tint};
        };
        for (int row = 0; row < kPlantSegments; ++row) {
            const Vertex segment[] = {corner(0, row), corner(1, row), corner(1, row + 1), corner(0, row + 1)};
            list.AddPolygon(plant->page, segment);
        }
    }

    void DrawShafts(DrawList& list, Color tint) const {
        constexpr Vec2 kHalf{kShaftWidth / 2, 0};
        list.SetBlend(Blend::Additive);
        for (const float x : kShaftTops) {
            const float phase = x / 230;
            const Vec2 top{x, kTop};
            const Vec2 foot{x * 1.7f + 30 * Swing(kShaftSeconds * 1.6f, phase), kTop - kShaftLength};
            const float strength = 0.6f + 0.4f * Swing(kShaftSeconds, phase);
            list.AddQuad(shaft, {foot - kHalf, foot + kHalf, top + kHalf, top - kHalf},
                         place->light * tint * kWhite.WithAlpha(strength));
        }
        list.SetBlend(Blend::Normal);
    }

    void DrawBubbles(DrawList& list, Color tint) const {
        // The same numbers every frame give each bubble its own lane, size and pace.
        Random traits;
        for (int index = 0; index < kBubbles; ++index) {
            const float lane = (static_cast<float>(index) + traits.Value()) / kBubbles - 0.5f;
            const float size = traits.Range(7.0f, 20.0f);
            const float phase = traits.Value();
            const float risen = Lap(26 - size * 0.7f, phase);
            const Vec2 center{lane * kStage.x + 7 * Swing(3, phase), Lerp(-kTop - size, kTop + size, risen)};
            list.Add(bubble, Rect::Around(center, Vec2{size}), tint * kWhite.WithAlpha(0.7f));
        }
    }

    /// It crosses the view and, after a while, comes back the other way.
    void DrawSchool(DrawList& list, float halfWidth, Color tint) const {
        const float reach = halfWidth + 260;
        const float lap = Lap(4 * reach / kSchoolSpeed, 0.15f) * 2;
        const float heading = lap < 1 ? 1 : -1;
        const Vec2 leader{heading * Lerp(-reach, reach, std::fmod(lap, 1.0f)), lap < 1 ? 250 : 70};
        Random traits;
        for (int index = 0; index < kSchoolSize; ++index) {
            const float phase = traits.Value();
            const Vec2 offset{-heading * 20 * static_cast<float>(index) + 5 * Swing(2.3f, phase),
                              traits.Range(-28.0f, 28.0f) + 5 * Swing(3.7f, phase)};
            const Vec2 size = fry->size * Vec2{heading, 1} * traits.Range(0.42f, 0.62f);
            list.Add(fry, Rect::Around(leader + offset, size), place->fish * tint * kWhite.WithAlpha(0.8f));
        }
    }

    Ref<Image> backdrop;
    Mood mood;

    const Sprite* shown = nullptr;
    const PlaceLook* place = nullptr;
    const Sprite* landmark = nullptr;
    const Sprite* plant = nullptr;
    const Sprite* leftClump = nullptr;
    const Sprite* rightClump = nullptr;
    const Sprite* shaft = Load<Sprite>("Scenery/shaft");
    const Sprite* bubble = Load<Sprite>("Scenery/bubble");
    const Sprite* fry = Load<Sprite>("Scenery/fry");
};

}  // namespace

Image& AddScenery(SceneObject& object, const Sprite* backdrop, Mood mood) {
    RectTransform::Of(object).Stretch();
    Image& image = object.Add<Image>(backdrop);
    image.aspect = Image::Aspect::Cover;

    SceneObject& foreground = object.AddChild("Foreground");
    RectTransform::Of(foreground).Stretch();
    foreground.Add<Foreground>(image, mood);
    return image;
}

}  // namespace Korvane::Vardelle
