#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

enum class LoopStyle { Restart, BackAndForth };

/// A change that plays over game time; tweens.h makes them. The game owns it: hold it by `Ref`, which
/// tests false once it has completed or was killed.
///
/// It begins in a later frame than the one that made it and reads its starting values only then. It goes
/// on while its target is inactive and ends silently with it. Callbacks may make and kill tweens.
///
///     TweenScale(Object(), 0, 0.5f).SetEase(Ease::InBack).OnComplete(this, &Item::OnCompleteDestroy);
class Tween : public Tracked {
public:
    static constexpr int kForever = -1;

    /// Shows the change at a progress from 0 to 1, or beyond with an ease that overshoots.
    using Apply = std::function<void(float progress)>;
    /// Reads the starting values.
    using Prepare = std::function<Apply()>;

    Tween(Ref<const Tracked> target, float seconds, Prepare prepare);

    /// Without this it is `Ease::OutQuad`.
    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    /// Plays it `count` times in all, or `kForever`. The way back counts as a time.
    Tween& SetLoops(int count, LoopStyle style = LoopStyle::Restart);

    // Each takes a lambda or a member function of `owner`, and is dropped when `owner` is gone.

    /// After the delay, before anything changes.
    template <class Owner, class Callback>
    Tween& OnStart(Owner owner, Callback callback) {
        started.Add(owner, std::move(callback));
        return *this;
    }

    /// After each step, the last included.
    template <class Owner, class Callback>
    Tween& OnUpdate(Owner owner, Callback callback) {
        updated.Add(owner, std::move(callback));
        return *this;
    }

    /// Once the end value stands. Handles to the tween are dead by then.
    template <class Owner, class Callback>
    Tween& OnComplete(Owner owner, Callback callback) {
        completed.Add(owner, std::move(callback));
        return *this;
    }

    /// Ends it where it is, with no callback.
    virtual void Kill() { Retire(); }

protected:
    /// The seconds from its making to its completion.
    double TotalSeconds() const;

    float duration;
    Ease ease = Ease::OutQuad;

private:
    friend class Sequence;
    friend class TweenRunner;

    /// Moves on to `seconds` after its making. An exception kills it, with a fault.
    void AdvanceTo(double seconds);
    void Step(double seconds);
    float ProgressAt(double playedSeconds) const;
    /// Kills it if its target is gone, and says whether it lives.
    bool Survives();

    Ref<const Tracked> target;
    Prepare prepare;
    Apply apply;
    Event<> started, updated, completed;
    float delay = 0;
    int loops = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    bool inSequence = false;
};

/// Tweens that play one after another, once. It takes over tweens that were made in the same frame.
///
///     TweenSequence(this).Then(TweenMoveY(coin, 2, 0.3f)).With(TweenScale(coin, 2, 0.3f)).Wait(1);
class Sequence final : public Tween {
public:
    explicit Sequence(Ref<const Tracked> owner);

    /// Plays `tween` after everything so far.
    Sequence& Then(Tween& tween);
    /// Plays `tween` along with the one before.
    Sequence& With(Tween& tween);
    Sequence& Wait(float seconds);

    void Kill() override;

    Tween& SetEase(Ease) = delete;
    Tween& SetLoops(int, LoopStyle) = delete;

private:
    struct Entry {
        Ref<Tween> tween;
        float start;
    };

    void Show(float progress);

    std::vector<Entry> entries;
    float lastStart = 0;
};

/// Hands a tween to the running game.
Tween& StartTween(std::unique_ptr<Tween> tween);

/// An empty sequence that ends with `owner`.
Sequence& TweenSequence(Ref<const Tracked> owner);

/// Does nothing when the tween is already over.
void KillTween(Ref<Tween> tween);

/// Kills every tween of that object or component.
void KillTweensOf(Ref<const Tracked> target);

bool IsTweening(Ref<const Tracked> target);

}  // namespace engine
