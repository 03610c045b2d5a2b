/*
 * Runs the clocks of an animated figure and chooses the sprite for each bone. Play and Queue put
 * entries on a track's lane; Animate moves their time, ends a finished blend and brings in the
 * next queued entry once its delay is reached. Nothing is posed here: the pose is later worked out
 * from the entries and times these methods leave behind. The slots run parallel to the data's
 * bones, so one index serves both, and Dress must rebuild them when the skin changes.
 */
#include "engine/anim/skeletons/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultSkin = "default";

// Gives the first match, so a later entry of the same name is not reached. The result points into
// the list and lasts only as long as the list stays unchanged.
template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

Skeleton::Skeleton(Shared<SkeletonData> data) : data(std::move(data)) {}

void Skeleton::OnCreate() {
    // Poses are worked out only on demand, so a misspelt bone would otherwise go unseen with no screen.
    for (const Bone& bone : data->bones) {
        // Called for its fault alone; the index is thrown away.
        if (!bone.parent.empty()) IndexOf(bone.parent);
    }
    for (const BoneAnimation& animation : data->animations) {
        for (const Track& track : animation.clip.tracks) IndexOf(track.target);
    }
    // If SetSkin ran earlier the slots are already filled, and that outfit is kept.
    if (slots.empty()) Dress();
}

std::optional<std::size_t> Skeleton::IndexOf(std::string_view bone) const {
    if (const Bone* found = FindNamed(data->bones, bone)) return found - data->bones.data();
    ReportFault("\"{}\" has no bone \"{}\"", Object().Name(), bone);
    return std::nullopt;
}

void Skeleton::SetSkin(std::string_view name) {
    // An unknown name leaves this null, so after the fault the figure goes back to the bones' own
    // sprites and does not keep the previous skin.
    skin = FindNamed(data->skins, name);
    if (!skin && name != kDefaultSkin) ReportFault("\"{}\" has no skin \"{}\"", Object().Name(), name);
    Dress();
}

void Skeleton::Dress() {
    const auto load = [](const std::string& path) { return path.empty() ? nullptr : Load<Sprite>(path); };
    slots.clear();
    for (const Bone& bone : data->bones) slots.push_back({load(bone.sprite)});
    if (!skin) return;
    for (const Attachment& attachment : skin->attachments) {
        if (const auto index = IndexOf(attachment.bone)) {
            // Replaces the whole slot, so of two attachments on one bone the later wins.
            slots[*index] = {load(attachment.sprite), attachment.tint};
        }
    }
}

bool Skeleton::HasAnimation(std::string_view name) const {
    return FindNamed(data->animations, name) != nullptr;
}

std::string_view Skeleton::CurrentAnimation(int track) const {
    if (track < 0 || track >= std::ssize(tracks)) return {};
    const std::shared_ptr<Entry>& entry = tracks[track].current;
    return entry && entry->animation ? entry->animation->name : std::string_view{};
}

std::shared_ptr<Skeleton::Entry> Skeleton::MakeEntry(std::string_view animation, bool loop,
                                                     float delay) const {
    auto entry = std::make_shared<Entry>();
    entry->animation = FindNamed(data->animations, animation);
    if (!entry->animation) ReportFault("\"{}\" has no animation \"{}\"", Object().Name(), animation);
    entry->length = entry->animation ? entry->animation->clip.Length() : 0;
    // Advance divides by the length and ClipTime takes a remainder by it, so an entry of length 0
    // must not loop.
    entry->loop = loop && entry->length > 0;
    entry->delay = delay;
    return entry;
}

// Asking for track 2 first makes lanes 0 to 2, the lower two with no current entry. Growing may
// move the lanes, so do not hold a `Lane&` across this call. A negative track makes `at` throw.
Skeleton::Lane& Skeleton::LaneAt(int track) {
    if (track >= std::ssize(tracks)) tracks.resize(track + 1);
    return tracks.at(track);
}

SkeletonPlayback& Skeleton::Play(std::string_view animation, bool loop, int track) {
    Lane& lane = LaneAt(track);
    lane.queue.clear();
    // One that was never shown is nothing to blend from.
    if (lane.current && lane.current->time > 0) lane.fading = lane.current;
    // A lane fades just one entry, so a blend under way is cut short. If the replaced entry was
    // still at time 0, the older fading one stays and blends into this one.
    lane.current = MakeEntry(animation, loop, 0);
    return *lane.current;
}

SkeletonPlayback& Skeleton::Queue(std::string_view animation, bool loop, float delay, int track) {
    Lane& lane = LaneAt(track);
    if (!lane.current) return Play(animation, loop, track);

    const Entry& before = lane.queue.empty() ? *lane.current : *lane.queue.back();
    // Counted from the start of the entry before. For a loop it is the end of the present round: 2
    // s long with 1 completion gives 2 * (1 + 1) = 4 s.
    if (delay <= 0) delay = before.length * static_cast<float>(before.loop ? before.completions + 1 : 1);
    return *lane.queue.emplace_back(
        MakeEntry(animation, loop, std::max(delay, static_cast<float>(before.time))));
}

void Skeleton::Animate() {
    if (tracks.empty() || timeScale <= 0) return;
    const float delta = Time::Delta() * timeScale;
    // A listener may change the tracks.
    for (std::size_t track = 0; track < tracks.size(); ++track) Advance(track, delta);
}

void Skeleton::Advance(std::size_t track, float delta) {
    Lane& lane = tracks[track];
    if (!lane.current) return;
    Entry& entry = *lane.current;
    entry.time += delta;
    if (lane.fading) {
        lane.fading->time += delta;
        if (entry.time >= data->mix) lane.fading = nullptr;
    }

    const double reached = entry.time + kClipTimeTolerance;
    // Whole rounds for a loop, otherwise 0 or 1: a 0.5 s loop at 1.2 s gives 2. The event depends
    // on the count having grown, so a step across several rounds raises it once.
    const int completions = entry.loop ? static_cast<int>(reached / entry.length) : reached >= entry.length;
    const bool completed = completions > std::exchange(entry.completions, completions);

    if (!lane.queue.empty() && reached >= lane.queue.front()->delay) {
        lane.fading = std::exchange(lane.current, lane.queue.front());
        lane.queue.erase(lane.queue.begin());
        // Carries over what the step overshot: due at 2 s and reached at 2.01 s, it starts at 0.01
        // s. The tolerance can switch slightly early, hence the floor of 0.
        lane.current->time = std::max(entry.time - lane.current->delay, 0.0);
    }
    // Raised last, because the listener may change the tracks; `lane` is not used after it.
    if (completed) entry.onComplete();
}

float Skeleton::Entry::ClipTime() const {
    return static_cast<float>(loop ? std::fmod(time, length) : time);
}

}  // namespace engine
