/*
 * Builds a timeline by handing tweens, gaps and callbacks to a SequenceCore registered with
 * TweenManager; the Sequence is a handle that each step returns so calls can be chained. A step
 * first asks Building() for the core, which is refused once the outermost sequence has started.
 * Steps that take a tween then let Adoptable() vet it. A refused step leaves the timeline as it
 * was, and the chain goes on.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <string>

#include "engine/core/common/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/internal/SequenceCore.h"

namespace engine {

namespace {
// A negative, infinite or NaN time becomes 0 with a warning, so it cannot place a step before the
// start: -0.5 gives 0.
double Seconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning(std::string("Sequence::") + what + ": bad time " + std::to_string(seconds) + "; using 0");
    return 0;
}
}  // namespace

Sequence Sequence::Create() { return Sequence(TweenManager::Register(std::make_unique<SequenceCore>())); }

SequenceCore* Sequence::Building(const char* what) const {
    TweenCore* c = Core();
    if (!c) return nullptr;
    // Tests the root rather than this core, so a sequence nested in a playing one is locked as
    // well.
    if (c->Root()->started) {
        Log::Warning(std::string("Sequence::") + what + ": the sequence is already playing; ignored");
        return nullptr;
    }
    // The cast holds because a non-empty Sequence originates in Create(), which registers a
    // SequenceCore.
    return static_cast<SequenceCore*>(c);
}

TweenCore* Sequence::Adoptable(const Tween& tween, const char* what) const {
    TweenCore* child = tween.Core();
    if (!child) {
        Log::Warning(std::string("Sequence::") + what + ": the tween is no longer active; skipped");
        return nullptr;
    }
    // Walks from this sequence up through its parents. Adopting any of them would close a loop in
    // the parent chain, and walks like this one would not end.
    for (TweenCore* p = Core(); p; p = p->parent) {
        if (p == child) {
            Log::Warning(std::string("Sequence::") + what + ": a sequence cannot hold itself; skipped");
            return nullptr;
        }
    }
    if (child->parent || child->started) {
        Log::Warning(std::string("Sequence::") + what + ": a tween can join one sequence, before it plays; skipped");
        return nullptr;
    }
    if (child->loops < 0) {
        Log::Warning(std::string("Sequence::") + what + ": endless loops inside a sequence play once");
        child->loops = 1;
    }
    return child;
}

Sequence Sequence::Append(const Tween& tween) const {
    if (auto* s = Building("Append"))
        if (auto* child = Adoptable(tween, "Append")) s->Add(s->Length(), child);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto* s = Building("Join"))
        if (auto* child = Adoptable(tween, "Join")) s->Add(s->LastStart(), child);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (auto* s = Building("Insert"))
        if (auto* child = Adoptable(tween, "Insert")) s->Add(Seconds(atSeconds, "Insert"), child);
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
    if (auto* s = Building("Prepend")) {
        if (auto* child = Adoptable(tween, "Prepend")) {
            // Shifting comes before adding, so the new child is not moved along with the others
            // and stays at 0. With a span of 0.3, a step at 0.5 moves to 0.8.
            s->Shift(child->Span());
            s->Add(0, child, true);
        }
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The gap is not a step; only the length grows.
    if (auto* s = Building("AppendInterval")) s->duration += Seconds(seconds, "AppendInterval");
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (auto* s = Building("PrependInterval")) s->Shift(Seconds(seconds, "PrependInterval"));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    if (auto* s = Building("AppendCallback")) s->AddCallback(s->Length(), std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> fn) const {
    if (auto* s = Building("InsertCallback")) s->AddCallback(Seconds(atSeconds, "InsertCallback"), std::move(fn));
    return *this;
}

Sequence Sequence::PrependCallback(std::function<void()> fn) const {
    if (auto* s = Building("PrependCallback")) {
        s->AddCallback(0, std::move(fn), true);
    }
    return *this;
}

}  // namespace engine
