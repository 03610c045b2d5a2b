/*
 * Ties particle clouds to scene objects. Beginning a run creates a cloud and notes the time;
 * drawing asks the cloud for its particles at the time since then and adds one tinted quad for
 * each. A cloud that has played out stays in place but yields nothing until a new run replaces it.
 */
#include "engine/particles/particle_system.h"

#include <limits>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/triangles/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The sprite is loaded through the member, as `source` has been moved from; this relies on
// `emitter` being declared before `sprite`.
ParticleSystem::ParticleSystem(Emitter source)
    : emitter(std::move(source)), sprite(emitter.sprite.empty() ? nullptr : Load<Sprite>(emitter.sprite)) {}

bool ParticleSystem::IsPlaying() const {
    return cloud && cloud->IsAlive(RunTime());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::Begin() {
    // A component that is not running gets no cloud, so playing or restarting has no effect on it.
    if (!IsRunning()) return;
    // One number for the whole run, so the game's generator moves alike with a screen and without.
    cloud.emplace(emitter, LookRandom().Range(0, std::numeric_limits<int>::max()));
    // Belongs with the new cloud, whose times count from zero.
    startTime = Time::Now();
}

double ParticleSystem::RunTime() const {
    return Time::Now() - startTime;
}

std::vector<ParticleLook> ParticleSystem::Particles() {
    return IsPlaying() ? cloud->Look(RunTime(), Object().LocalToWorld()) : std::vector<ParticleLook>{};
}

void ParticleSystem::Draw(DrawList& list) {
    // With a graphic on the object, that one draws the particles; drawing here too would show them
    // twice.
    if (!Object().Get<ParticleGraphic>()) DrawParticles(list, kWhite);
}

void ParticleSystem::DrawParticles(DrawList& list, Color tint) {
    // One unit wide, with the sprite's proportions: 64 by 32 pixels give a height of 0.5. The
    // particle's transform does the scaling.
    const Rect quad = Rect::Around({}, {1, sprite ? sprite->size.y / sprite->size.x : 1});
    // Put back at the end, or the blend and the last particle's transform would leak into later
    // draws.
    const DrawList::State outer = list.GetState();
    if (emitter.additive) list.SetBlend(Blend::Additive);
    for (const ParticleLook& particle : Particles()) {
        list.SetTransform(particle.transform);
        list.AddUnsmoothed(sprite, quad, particle.color * color * tint);
    }
    list.SetState(outer);
}

void ParticleGraphic::Draw(DrawList& list, Color tint) {
    for (const auto& component : Object().Components()) {
        // Calls `DrawParticles` directly, because `Draw` does nothing on an object that has this
        // graphic.
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) system->DrawParticles(list, tint);
    }
}

ParticleSystem& AddParticles(SceneObject& object, Emitter emitter, int sortingOrder) {
    ParticleSystem& system = object.Add<ParticleSystem>(std::move(emitter));
    system.sortingOrder = sortingOrder;
    return system;
}

ParticleSystem& AddInterfaceParticles(SceneObject& object, Emitter emitter) {
    // Several emitters on one object share a single graphic, which draws them all.
    object.GetOrAdd<ParticleGraphic>();
    return AddParticles(object, std::move(emitter));
}

void PlayParticles(const SceneObject& effect) {
    for (const Ref<ParticleSystem>& system : effect.GetAllInChildren<ParticleSystem>()) {
        // One that plays unstopped is left alone, so repeated calls do not cut it short. A stopped
        // one is replaced, and its remaining particles vanish.
        if (!system->IsPlaying() || system->cloud->WasStopped()) system->Begin();
    }
}

void RestartParticles(const SceneObject& effect) {
    for (const Ref<ParticleSystem>& system : effect.GetAllInChildren<ParticleSystem>()) system->Begin();
}

void StopParticles(const SceneObject& effect) {
    for (const Ref<ParticleSystem>& system : effect.GetAllInChildren<ParticleSystem>()) {
        if (system->cloud) system->cloud->StopAt(system->RunTime());
    }
}

}  // namespace engine
