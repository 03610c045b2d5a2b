/*
 * Adds named states to the clip player by keeping a second list beside its clips, searched by
 * name, trigger or flag. Every way into a state ends in the base class, which plays the clip and
 * reports unknown names. A held state blocks triggers and survives being disabled.
 */
#include "engine/anim/clips/animator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

Animator& Animator::AddState(AnimatorState state) {
    // Must come before the move below, which empties the state. Replacing a clip that is current
    // also stops it.
    AddClip(state.name, state.clip);
    std::erase_if(states, [&state](const AnimatorState& other) { return other.name == state.name; });
    states.push_back(std::move(state));
    return *this;
}

const AnimatorState* Animator::Find(std::string AnimatorState::*field, std::string_view value) const {
    const auto found = std::ranges::find(states, value, field);
    return found == states.end() ? nullptr : &*found;
}

void Animator::Enter(std::string_view name) {
    const AnimatorState* state = Find(&AnimatorState::name, name);
    Restart(name, state ? state->fade : 0);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!heldState.empty()) return;
    const AnimatorState* state = Find(&AnimatorState::trigger, trigger);
    // A trigger that no state lists is tried as a state name; if that fails too, `Restart` reports
    // it.
    Enter(state ? state->name : trigger);
}

void Animator::SetBool(std::string_view flag, bool value) {
    const AnimatorState* state = Find(&AnimatorState::flag, flag);
    if (!state) return ReportFault("\"{}\" has no state for the flag \"{}\"", Object().Name(), flag);
    // Also covers clearing a flag that is not the one holding: with A held, clearing B changes
    // nothing.
    if (value == (heldState == state->name)) return;

    heldState = value ? state->name : "";
    const std::string& wanted = value ? heldState : autoPlay;
    if (wanted.empty()) return Stop();
    Enter(wanted);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    for (const AnimatorState& state : states) {
        if (state.speedParameter == parameter) SetSpeed(state.name, value);
    }
}

void Animator::CrossFadeNormalized(std::string_view state, float part) {
    // The check keeps an unknown name from being reported twice, here and in `CrossFade`.
    CrossFade(state, HasClip(state) ? ClipLength(state) * part : 0);
}

void Animator::OnEnable() {
    // Goes first: once this clip plays, the base class leaves `autoPlay` alone.
    if (!heldState.empty()) Play(heldState);
    ClipPlayer::OnEnable();
}

void Animator::OnClipEnded(std::string_view name) {
    const AnimatorState* state = Find(&AnimatorState::name, name);
    if (state && !state->next.empty()) Enter(state->next);
}

}  // namespace engine
