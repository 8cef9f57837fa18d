#pragma once
// A timeline of tweens and callbacks, itself a tween (ease, loops, ids and callbacks work on the whole).
// Build it before it first plays; the tweens put in it stop playing on their own and go with it.
//
//   Sequence::Create()
//       .Append(Tween::ScaleTo(badge, 1.2f, 0.15f).SetEase(Ease::OutBack))
//       .Join(Tween::FadeTo(glow, 0.0f, 0.15f))      // starts with the step before
//       .AppendInterval(0.3f)
//       .AppendCallback([badge] { if (badge) badge->SetActive(false); })
//       .SetId("badge-pop");
//
// Each step reads its start value when the play head reaches it. Complete() runs the timeline to its
// end, firing every callback it passes, so the end state is the one a full play leaves. A sequence starts Linear; its
// default ease would stretch the timeline. Endless loops inside a sequence play once.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

class Sequence final : public Tween {
public:
    Sequence() = default;  // a null handle
    static Sequence Create();

    // Building: each returns this sequence
    Sequence Append(const Tween& tween) const;  // after everything so far
    Sequence Join(const Tween& tween) const;    // at the start of the last appended, joined or inserted step
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence Prepend(const Tween& tween) const;  // before everything, pushing the rest later
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> fn) const;
    Sequence PrependCallback(std::function<void()> fn) const;

    // The tween settings, returning the sequence so the chain goes on
    Sequence SetEase(Ease ease) const { return Same(Tween::SetEase(ease)); }
    Sequence SetDelay(float seconds) const { return Same(Tween::SetDelay(seconds)); }
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const { return Same(Tween::SetLoops(count, type)); }
    Sequence SetId(TweenId id) const { return Same(Tween::SetId(std::move(id))); }
    Sequence SetTarget(const Object* target) const { return Same(Tween::SetTarget(target)); }
    Sequence SetUpdate(UpdateType type, bool unscaled = false) const { return Same(Tween::SetUpdate(type, unscaled)); }
    Sequence SetUpdate(bool unscaled) const { return Same(Tween::SetUpdate(unscaled)); }
    Sequence SetAutoKill(bool value) const { return Same(Tween::SetAutoKill(value)); }
    Sequence SetTimeScale(float value) const { return Same(Tween::SetTimeScale(value)); }
    Sequence OnStart(std::function<void()> fn) const { return Same(Tween::OnStart(std::move(fn))); }
    Sequence OnUpdate(std::function<void()> fn) const { return Same(Tween::OnUpdate(std::move(fn))); }
    Sequence OnStepComplete(std::function<void()> fn) const { return Same(Tween::OnStepComplete(std::move(fn))); }
    Sequence OnComplete(std::function<void()> fn) const { return Same(Tween::OnComplete(std::move(fn))); }
    Sequence OnKill(std::function<void()> fn) const { return Same(Tween::OnKill(std::move(fn))); }

private:
    explicit Sequence(const Tween& tween) : Tween(tween) {}
    Sequence Same(const Tween&) const { return *this; }
    SequenceCore* Building(const char* what) const;                    // the core, while it may still change
    TweenCore* Adoptable(const Tween& tween, const char* what) const;  // a fresh top-level tween, or null
};

}  // namespace engine
