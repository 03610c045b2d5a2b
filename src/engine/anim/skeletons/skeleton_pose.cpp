/*
 * Works out where each bone stands and draws the figure from that. LocalPoseOf starts at the
 * bone's pose of rest and lets each track's lane move it in turn; PoseOf joins the result to the
 * parent's pose, climbing until it meets a bone without one. Draw and BonePosition each start a
 * fresh `known` list, which lets bones with a common parent share its pose within that one call.
 */
#include "engine/anim/plane.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/triangles/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A bone as it stands in its parent's space.
struct Skeleton::LocalPose {
    Vec2 at;
    float angle;
    Vec2 scale;
    Color color;

    // Each matching track builds on the result of the one before, so several tracks on the same
    // bone all count.
    LocalPose MovedBy(const Entry& entry, std::string_view bone) const {
        LocalPose pose = *this;
        if (!entry.animation) return pose;
        const float time = entry.ClipTime();
        for (const Track& track : entry.animation->clip.tracks) {
            if (track.target != bone) continue;
            pose = {pose.at + track.OffsetAt(time), pose.angle + track.angle.Evaluate(time),
                    pose.scale * track.ScaleAt(time), track.ColorAt(time, pose.color)};
        }
        return pose;
    }

    LocalPose MixedInto(const LocalPose& other, float weight) const {
        return {Lerp(at, other.at, weight), LerpAngle(angle, other.angle, weight),
                Lerp(scale, other.scale, weight), Lerp(color, other.color, weight)};
    }

    Mat4 Matrix() const { return PlaneTransform(at, angle, scale); }
};

Skeleton::LocalPose Skeleton::LocalPoseOf(const Bone& bone) const {
    LocalPose pose{bone.at, bone.angle, bone.scale, bone.color};
    for (const Lane& lane : tracks) {
        if (!lane.current) continue;
        const LocalPose moved = pose.MovedBy(*lane.current, bone.name);
        const auto time = static_cast<float>(lane.current->time);
        // With a mix of 0 this is false, which keeps the division below from being by zero.
        const bool mixing = lane.fading && time < data->mix;
        // Old and new both start from the same pose, so what lower lanes did is counted once. With
        // a mix of 0.1 s and the new entry at 0.025 s the weight is 0.25: three quarters old, one
        // quarter new.
        pose = mixing ? pose.MovedBy(*lane.fading, bone.name).MixedInto(moved, time / data->mix) : moved;
    }
    return pose;
}

Skeleton::BonePose Skeleton::PoseOf(std::size_t index, std::vector<std::optional<BonePose>>& known) const {
    if (known[index]) return *known[index];
    // Marked first, so that bones which are each other's parents cannot recurse without end.
    known[index].emplace();

    const Bone& bone = data->bones[index];
    // The unit scale enters only at a root. A child receives it through its parent's transform,
    // and applying it here as well would multiply it again.
    BonePose above{PlaneTransform({}, 0, Vec2{unitScale})};
    if (const auto parent = bone.parent.empty() ? std::nullopt : IndexOf(bone.parent)) {
        above = PoseOf(*parent, known);
    }
    const LocalPose local = LocalPoseOf(bone);
    // Alpha multiplies down the chain: a bone at 0.5 under a parent at 0.5 is drawn at 0.25.
    known[index] = {above.transform * local.Matrix(), local.color.WithAlpha(local.color.a * above.color.a)};
    return *known[index];
}

void Skeleton::Draw(DrawList& list, Color tint) const {
    const DrawList::State outer = list.GetState();
    std::vector<std::optional<BonePose>> known(slots.size());
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const Slot& slot = slots[index];
        if (!slot.sprite) continue;
        const Bone& bone = data->bones[index];
        const BonePose pose = PoseOf(index, known);
        // Built from the state the list came with, not from the bone drawn before, as the poses
        // already include their parents.
        list.SetTransform(outer.transform * pose.transform);
        list.SetBlend(bone.additive ? Blend::Additive : outer.blend);
        list.Add(slot.sprite, Rect::Around(bone.spriteAt, slot.sprite->WorldSize()),
                 pose.color * slot.tint * color * tint);
    }
    list.SetState(outer);
}

Vec3 Skeleton::BonePosition(std::string_view bone) const {
    const std::optional<std::size_t> index = IndexOf(bone);
    // After the fault the object's own position stands in for the joint's.
    if (!index) return Object().Position();
    std::vector<std::optional<BonePose>> known(data->bones.size());
    // The last column of the matrix holds the joint's position.
    return Object().ToWorld(Vec3{PoseOf(*index, known).transform[3]});
}

}  // namespace engine
