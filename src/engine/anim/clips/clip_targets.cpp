/*
 * Carries a pose from curves to objects and remembers enough to undo it. `Bind` attaches tracks
 * and freezes the present pose as the start of a blend, `Apply` mixes and writes, and `Release`
 * writes the rest pose. Targets that the new clip does not use stay listed until a full-weight
 * `Apply` has brought them back to rest.
 */
#include "engine/anim/clips/clip_targets.h"

#include <algorithm>

#include "engine/anim/plane.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/core/log.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

Color* ColorOf(const SceneObject& object) {
    if (const auto sprite = object.Get<SpriteRenderer>()) return &sprite->color;
    if (const auto graphic = object.Get<Graphic>()) return &graphic->color;
    if (const auto skeleton = object.Get<Skeleton>()) return &skeleton->color;
    return nullptr;
}

// A canvas group comes first, so on such an object alpha and colour live in different places and
// are handled separately throughout.
float* AlphaOf(const SceneObject& object) {
    if (const auto group = object.Get<CanvasGroup>()) return &group->alpha;
    Color* color = ColorOf(object);
    return color ? &color->a : nullptr;
}

}  // namespace

void ClipTargets::Target::Take(const Track& newTrack) {
    track = &newTrack;
    // Flags are only added here, because what the former clip drove must still be written on its
    // way back to rest.
    driven.angle |= !newTrack.angle.Empty();
    driven.scale |= newTrack.Scales();

    // The resting alpha is read only when alpha is not yet driven; later the object holds an
    // animated value. `from` gets it too, as `Bind` has already copied that pose.
    if (const float* alpha = driven.alpha || newTrack.alpha.Empty() ? nullptr : AlphaOf(*object)) {
        driven.alpha = true;
        from.color.a = shown.color.a = restColor.a = *alpha;
    }
    if (const Color* color = driven.color || newTrack.color.Empty() ? nullptr : ColorOf(*object)) {
        driven.color = true;
        // Keeps the alpha recorded above, which may come from a canvas group and not from this
        // colour.
        from.color = shown.color = restColor = color->WithAlpha(restColor.a);
    }
}

void ClipTargets::Target::Show(const Pose& pose) {
    // Moving by the difference leaves the object free to be moved by others meanwhile.
    if (pose.offset != shown.offset) {
        object->SetLocalPosition(object->LocalPosition() + Vec3{pose.offset - shown.offset, 0});
    }
    if (driven.angle) object->SetLocalRotation(RotationZ(pose.angle));
    if (driven.scale) object->SetLocalScale({pose.scale, object->LocalScale().z});
    // Leaves the object's own alpha as it is; the next line writes that only if it is driven.
    if (Color* color = driven.color ? ColorOf(*object) : nullptr) *color = pose.color.WithAlpha(color->a);
    if (float* alpha = driven.alpha ? AlphaOf(*object) : nullptr) *alpha = pose.color.a;
    shown = pose;
}

void ClipTargets::Bind(SceneObject& root, const Clip& clip) {
    for (Target& target : targets) {
        target.track = nullptr;
        target.from = target.shown;
    }
    for (const Track& track : clip.tracks) {
        const Ref<SceneObject> object = track.target.empty() ? Ref{root} : root.Find(track.target);
        if (!object) continue;
        // A target kept from the former clip brings its resting colour and present offset along,
        // so the blend starts without a jump.
        const auto known = std::ranges::find(targets, object, &Target::object);
        Target& target = known != targets.end() ? *known : targets.emplace_back(object);
        // The later track replaces the earlier one.
        if (target.track) ReportFault("A clip has two tracks for \"{}\"", object->Name());
        target.Take(track);
    }
}

void ClipTargets::Apply(float time, float weight) {
    for (Target& target : targets) {
        if (!target.object) continue;
        // The defaults are the rest pose, so a target without a track heads there.
        Pose pose{.color = target.restColor};
        if (const Track* track = target.track) {
            pose = {track->OffsetAt(time), track->angle.Evaluate(time), track->ScaleAt(time),
                    track->ColorAt(time, target.restColor)};
        }
        // A scale going from 1.2 to 1 stands at 1.15 when the weight is 0.25.
        if (weight < 1) {
            const Pose& from = target.from;
            pose = {Lerp(from.offset, pose.offset, weight), LerpAngle(from.angle, pose.angle, weight),
                    Lerp(from.scale, pose.scale, weight), Lerp(from.color, pose.color, weight)};
        }
        target.Show(pose);
        // Comes after `Show`, so that a property being let go is first written once at rest.
        if (weight >= 1) target.driven.KeepOnly(target.track);
    }
    if (weight >= 1) std::erase_if(targets, [](const Target& target) { return !target.track; });
}

void ClipTargets::Driven::KeepOnly(const Track* track) {
    // A target without a track is about to be erased by `Apply`.
    if (!track) return;
    angle &= !track->angle.Empty();
    scale &= track->Scales();
    alpha &= !track->alpha.Empty();
    color &= !track->color.Empty();
}

void ClipTargets::Release() {
    for (Target& target : targets) {
        // Objects that are gone are skipped; on the others only driven properties and the
        // remaining offset are undone.
        if (target.object) target.Show({.color = target.restColor});
    }
    targets.clear();
}

}  // namespace engine
