/*
 * Sets up two particle effects, each on a group of its own: a steady twinkle over a box, and a
 * burst from the parent's centre that plays when its object is switched on. In both, particles
 * shrink to nothing by the end of their life, so they do not vanish abruptly.
 */
#include "content/kit/sparkles.h"

#include "content/kit/style.h"
#include "engine/particles/particle_system.h"

namespace Korvane::Vardelle::Kit {

SceneObject& AddSparkles(Host parent, std::string name, const Box& box, float perSecond) {
    SceneObject& sparkles = AddGroup(parent, std::move(name), box);
    // The area comes from `box.size` alone, which would be zero for a plain Fill(). At 6 a second
    // and a life of about 0.95, some six glints show at once.
    AddInterfaceParticles(sparkles, {.sprite = "UI/sparkle",
                                     .rate = perSecond,
                                     .loop = true,
                                     .prewarm = true,
                                     .box = box.size,
                                     .life = {0.7f, 1.2f},
                                     .size = {14, 28},
                                     .spin = {-50, 50},
                                     .colors = {kWhite, Palette::kGold},
                                     .sizeOverLife = Smooth({{0, 0}, {0.4f, 1}, {1, 0}})});
    return sparkles;
}

SceneObject& AddSparkleBurst(Host parent, std::string name, float reach, int count) {
    // Where drag slows in proportion to speed, a particle covers at most speed / drag, so this
    // factor cancels out: a reach of 100 starts at 280 to 480 and tends towards 70 to 120 pixels.
    constexpr float kDrag = 4;
    SceneObject& effect = Hidden(AddGroup(parent, std::move(name), At(0, 0, 0)));
    AddInterfaceParticles(effect, {.sprite = "UI/sparkle",
                                   .burst = count,
                                   .even = true,
                                   .life = {0.4f, 0.7f},
                                   .speed = {0.7f * kDrag * reach, 1.2f * kDrag * reach},
                                   .drag = kDrag,
                                   .size = {0.3f * reach, 0.5f * reach},
                                   .spin = {-180, 180},
                                   .colors = {kWhite, Palette::kGold},
                                   .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0}}});
    return effect;
}

}  // namespace Korvane::Vardelle::Kit
