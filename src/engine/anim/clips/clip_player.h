#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/anim/clips/clip.h"
#include "engine/anim/clips/clip_targets.h"
#include "engine/anim/shared.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays named clips on its object and those below it, one clip at a time. A name that it does not have
/// is a fault; a track whose object is missing is passed over.
///
/// A clip sets angle, scale, alpha and colour outright and moves its target relative to where it stands.
/// Its last pose stays when it ends. What the next clip does not drive goes back to rest: no offset, angle
/// 0, scale 1 and the colour that it had at first.
class ClipPlayer : public Component {
public:
    /// The clip that starts each time the player is enabled, if any.
    std::string autoPlay;

    /// Adds a clip, or replaces the one of that name: `player.AddClip("Flash", FlashClip)`.
    ClipPlayer& AddClip(std::string name, Shared<Clip> clip);
    bool HasClip(std::string_view name) const;
    /// 1 is the clip's own pace.
    void SetSpeed(std::string_view name, float speed);
    /// Raised each time the clip plays to its end: `OnEnd("FrameClose").Add(&panel, &Panel::OnClosed)`.
    /// Throws when there is no such clip.
    Event<>& OnEnd(std::string_view name);

    /// Plays the first clip.
    void Play();
    /// Plays a clip from its start; one that is already under way just goes on.
    void Play(std::string_view name) { CrossFade(name, 0); }
    /// The same, blending from the present pose over `seconds`.
    void CrossFade(std::string_view name, float seconds);
    /// Plays a clip from its start even when it is under way.
    void Restart(std::string_view name, float fadeSeconds = 0);
    /// Stops, and puts what was driven back to rest. Being disabled or deactivated does the same.
    void Stop();

    bool IsPlaying() const { return playing; }
    /// The clip that plays or whose last pose stands; empty when there is none.
    std::string_view CurrentClip() const;
    float ClipLength(std::string_view name);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate() override;

protected:
    /// Called ahead of the listeners when a clip that does not loop has ended.
    virtual void OnClipEnded(std::string_view /*name*/) {}

private:
    struct Entry {
        std::string name;
        Shared<Clip> clip;
        float speed = 1;
        Event<> ended;
    };

    Entry* Require(std::string_view name);

    std::deque<Entry> entries;
    ClipTargets targets;
    Entry* current = nullptr;
    bool playing = false;
    float time = 0;
    float length = 0;
    float fadeLength = 0;
    float fadeTime = 0;
};

}  // namespace engine
