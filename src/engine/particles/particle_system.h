#pragma once

#include <optional>

#include "engine/particles/emitter.h"
#include "engine/particles/particle_cloud.h"
#include "engine/render/renderers/renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// Draws the particles of one emitter. It has no frame step: all its work is done when it is drawn.
/// Deactivating it removes its particles.
///
/// An effect is any number of these on one object and below it, so the functions at the end of this file
/// start and stop all of those together.
class ParticleSystem final : public Renderer {
public:
    /// A missing sprite is a fault. With no sprite the particles are squares.
    explicit ParticleSystem(Emitter emitter);

    bool playOnEnable = true;
    /// Tints every particle.
    Color color;

    /// Whether this emitter has particles that may live or are still to come.
    bool IsPlaying() const;

    /// This emitter's living particles.
    std::vector<ParticleLook> Particles();

    void OnEnable() override;
    void OnDisable() override { cloud.reset(); }
    void Draw(DrawList& list) override;

private:
    friend class ParticleGraphic;
    friend void PlayParticles(const SceneObject& effect);
    friend void RestartParticles(const SceneObject& effect);
    friend void StopParticles(const SceneObject& effect);

    void Begin();
    double RunTime() const;
    void DrawParticles(DrawList& list, Color tint);

    const Emitter emitter;
    const Sprite* sprite;
    std::optional<ParticleCloud> cloud;
    double startTime = 0;
};

/// Draws its object's particle systems in the interface, in their place in the hierarchy, with its clip and
/// its groups' fading. They are then not drawn in the world.
class ParticleGraphic final : public Graphic {
public:
    void Draw(DrawList& list, Color tint) override;
};

/// Gives the object one more emitter, drawn in the world.
ParticleSystem& AddParticles(SceneObject& object, Emitter emitter, int sortingOrder = 0);

/// Gives an interface object with no other graphic one more emitter. Its lengths are layout pixels.
ParticleSystem& AddInterfaceParticles(SceneObject& object, Emitter emitter);

// These act on every active particle system on the object and below it.

/// Starts those that have played out or were stopped.
void PlayParticles(const SceneObject& effect);
/// Removes all particles and starts anew.
void RestartParticles(const SceneObject& effect);
/// No more particles are born; those that live play out.
void StopParticles(const SceneObject& effect);

}  // namespace engine
