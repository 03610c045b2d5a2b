/*
 * Keeps the clips by name and moves one of them along each frame. Starting a clip binds its tracks
 * to objects; `Animate` then advances the clock, applies the pose and deals with the end.
 * `current` outlasts `playing`, which is how the last pose of a finished clip stays until another
 * clip starts or `Stop` releases it.
 */
#include "engine/anim/clips/clip_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

ClipPlayer& ClipPlayer::AddClip(std::string name, Shared<Clip> clip) {
    // An empty clip has length 0, so without a fade it ends at the first `Animate`.
    if (!clip) clip = Clip{};
    const auto same = std::ranges::find(entries, name, &Entry::name);
    if (same == entries.end()) {
        // The deque keeps its elements in place when it grows, so `current` and the events given
        // out by `OnEnd` stay valid.
        entries.push_back({std::move(name), std::move(clip)});
        return *this;
    }
    // The bound targets point at tracks of the old clip and must be released before it is
    // replaced.
    if (current == &*same) Stop();
    same->clip = std::move(clip);
    return *this;
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return std::ranges::find(entries, name, &Entry::name) != entries.end();
}

ClipPlayer::Entry* ClipPlayer::Require(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found != entries.end()) return &*found;
    ReportFault("\"{}\" has no clip \"{}\"", Object().Name(), name);
    return nullptr;
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
    // Negative speeds become 0, which freezes the clip.
    if (Entry* entry = Require(name)) entry->speed = std::max(speed, 0.0f);
}

Event<>& ClipPlayer::OnEnd(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) {
        throw std::invalid_argument(fmt::format("there is no clip \"{}\" to listen to", name));
    }
    return found->ended;
}

std::string_view ClipPlayer::CurrentClip() const {
    return current ? current->name : std::string_view{};
}

float ClipPlayer::ClipLength(std::string_view name) {
    const Entry* entry = Require(name);
    return entry ? entry->clip->Length() : 0;
}

void ClipPlayer::Play() {
    Play(entries.empty() ? std::string_view{} : entries.front().name);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    // A clip that has ended no longer counts as playing, so asking for it again starts it over.
    if (!playing || current->name != name) Restart(name, seconds);
}

void ClipPlayer::Restart(std::string_view name, float fadeSeconds) {
    Entry* entry = Require(name);
    // An unknown name leaves the present clip running.
    if (!entry) return;
    current = entry;
    playing = true;
    time = fadeTime = 0;
    length = entry->clip->Length();
    // A blend that outlasted the clip would leave its last pose half reached.
    fadeLength = entry->clip->loop || length == 0 ? fadeSeconds : std::min(fadeSeconds, length);
    targets.Bind(Object(), *entry->clip);
}

void ClipPlayer::Stop() {
    current = nullptr;
    playing = false;
    targets.Release();
}

void ClipPlayer::OnEnable() {
    if (!playing && !autoPlay.empty()) Play(autoPlay);
}

void ClipPlayer::Animate() {
    if (!playing) return;
    Entry& entry = *current;
    const float delta = Time::Delta();
    time += delta * entry.speed;
    // The fade runs on real frame time, so a clip's speed does not stretch its blend.
    fadeTime += delta;

    const bool loops = entry.clip->loop && length > 0;
    const bool faded = fadeTime >= fadeLength;
    // A clip that does not loop waits for its fade as well, so its last pose is fully reached.
    const bool atEnd = time >= length - kClipTimeTolerance && (loops || faded);
    // With length 1, a time of 1.05 wraps to 0.05. The `max` lifts 0.99995, which is within the
    // tolerance, to 1 so that it wraps to 0.
    if (atEnd) time = loops ? std::fmod(std::max(time, length), length) : length;
    targets.Apply(time, faded ? 1 : fadeTime / fadeLength);
    if (!atEnd) return;

    if (!loops) {
        // Cleared before the hook, which may start another clip and set it again.
        playing = false;
        OnClipEnded(entry.name);
    }
    // `entry` still names the clip that ended, even if the hook has changed `current`.
    entry.ended();
}

}  // namespace engine
