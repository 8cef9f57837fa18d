#pragma once
// A delayed call owned by a component or node: it is killed with its owner (the owner is the tween's
// target, so KillTarget(owner) cancels it too) and never runs once the owner is gone.
//
//   CallAfter(*this, 0.5f, [](Book& book) { book.OpenPage(); });
#include <functional>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
Tween CallAfter(T& owner, float seconds, std::type_identity_t<std::function<void(T&)>> fn, bool unscaled = false) {
    Handle<T> self(&owner);
    return Tween::DelayedCall(
               seconds,
               [self, fn = std::move(fn)] {
                   if (T* object = self.Get()) fn(*object);
               },
               unscaled)
        .SetTarget(&owner);
}

}  // namespace engine
