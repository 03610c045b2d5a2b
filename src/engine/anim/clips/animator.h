#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clips/clip_player.h"

namespace engine {

/// A clip with the ways into and out of it.
struct AnimatorState {
    std::string name;
    /// May be left out, for a state of rest.
    Shared<Clip> clip;
    /// The trigger that enters it. A trigger of the state's own name always does.
    std::string trigger;
    /// The flag that holds the animator in it while set.
    std::string flag;
    /// The state that follows when the clip ends.
    std::string next;
    /// The seconds of blending into it by trigger, flag or `next`.
    float fade = 0;
    /// The float that sets its speed.
    std::string speedParameter;
};

/// A clip player whose clips are states, which game code can also reach through named parameters.
/// `autoPlay` is its default state and `OnEnd` gives a state's end event.
///
///     auto& animator = root.Add<Animator>();
///     animator.AddState({.name = "FrameClose", .clip = PopOut, .trigger = "Hide"});
///     animator.OnEnd("FrameClose").Add(&panel, &Panel::OnFrameCloseComplete);
class Animator final : public ClipPlayer {
public:
    Animator& AddState(AnimatorState state);

    /// Plays the trigger's state from its start, unless a flag holds the animator. An unknown trigger is a
    /// fault.
    void SetTrigger(std::string_view trigger);
    /// Setting a flag enters its state; clearing it returns to the default state.
    void SetBool(std::string_view flag, bool value);
    void SetFloat(std::string_view parameter, float value);

    /// Cross-fades over a part of the new state's length.
    void CrossFadeNormalized(std::string_view state, float part);

    void OnEnable() override;

private:
    void OnClipEnded(std::string_view name) override;
    const AnimatorState* Find(std::string AnimatorState::*field, std::string_view value) const;
    void Enter(std::string_view name);

    std::vector<AnimatorState> states;
    std::string heldState;
};

}  // namespace engine
