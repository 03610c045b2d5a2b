#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/shared.h"
#include "engine/anim/skeletons/skeleton_data.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
class Sprite;

/// One playing, or queued, animation of a skeleton. Do not keep it: use it where it is returned.
struct SkeletonPlayback {
    /// Raised each time it plays to its end, but not once another animation has replaced it.
    Event<> onComplete;
};

/// The state of an animated figure: its skin and what plays on its tracks. skeleton_views.h draws it, in
/// the world or in the interface. Disabling it holds the animation still. Each frame only moves its clocks:
/// bones are posed when somebody asks.
///
/// An animation, skin or bone that the data does not have is a fault.
class Skeleton final : public Component {
public:
    explicit Skeleton(Shared<SkeletonData> data);

    float timeScale = 1;
    /// Tints the whole figure.
    Color color;
    /// The object's units to one unit of the data.
    float unitScale = 1;

    /// Empty until one is set.
    std::string_view SkinName() const { return skin ? skin->name : std::string_view{}; }
    /// "default" is always there: without a skin of that name it shows the bones' own sprites.
    void SetSkin(std::string_view name);

    /// Replaces whatever plays or waits on the track. An animation that does not loop keeps its last pose.
    /// Where two tracks drive the same bone their motions add up.
    SkeletonPlayback& Play(std::string_view animation, bool loop, int track = 0);
    /// Plays it `delay` seconds after the one before it began or, with no delay, when that one completes.
    /// On an empty track it plays at once.
    SkeletonPlayback& Queue(std::string_view animation, bool loop, float delay = 0, int track = 0);
    /// Back to the pose of rest, with no completion events.
    void ClearTracks() { tracks.clear(); }

    bool HasTracks() const { return !tracks.empty(); }
    bool HasAnimation(std::string_view name) const;
    /// Empty when nothing is on the track.
    std::string_view CurrentAnimation(int track = 0) const;

    /// Where the bone's joint is in the world now.
    Vec3 BonePosition(std::string_view bone) const;

    /// Adds the figure to a list that is set to the object's transform.
    void Draw(DrawList& list, Color tint) const;

    void OnCreate() override;
    void Animate() override;

private:
    struct Entry : SkeletonPlayback {
        /// Null when the name was unknown; it then completes at once.
        const BoneAnimation* animation = nullptr;
        bool loop = false;
        float delay = 0;
        float length = 0;
        double time = 0;
        int completions = 0;

        float ClipTime() const;
    };

    struct Lane {
        std::shared_ptr<Entry> current, fading;
        std::vector<std::shared_ptr<Entry>> queue;
    };

    struct LocalPose;

    /// A bone as it stands now, in the object's space.
    struct BonePose {
        Mat4 transform{1};
        Color color;
    };

    /// What the skin shows on a bone.
    struct Slot {
        const Sprite* sprite = nullptr;
        Color tint;
    };

    void Dress();
    /// Nothing, with a fault, when there is no such bone.
    std::optional<std::size_t> IndexOf(std::string_view bone) const;
    std::shared_ptr<Entry> MakeEntry(std::string_view animation, bool loop, float delay) const;
    Lane& LaneAt(int track);
    void Advance(std::size_t track, float delta);
    LocalPose LocalPoseOf(const Bone& bone) const;
    BonePose PoseOf(std::size_t bone, std::vector<std::optional<BonePose>>& known) const;

    Shared<SkeletonData> data;
    const Skin* skin = nullptr;
    /// By bone.
    std::vector<Slot> slots;
    std::vector<Lane> tracks;
};

}  // namespace engine
