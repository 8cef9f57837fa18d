#pragma once
// A member function bound through a handle: the call does nothing once the owner is destroyed.
//
//   listeners.push_back(OnPipeMoved.Subscribe(Bind(this, &Pub::OnPipeMoved)));
//   Tween::DelayedCall(0.4f, Bind(this, &Pub::DisableFocusCam));
//
// The bound call takes the member's own parameters and forwards them; what the member returns is dropped.
#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

namespace detail {
template <class M>
struct BoundMember;
template <class C, class R, class... P>
struct BoundMember<R (C::*)(P...)> {
    template <class T, class F>
    static auto Make(Handle<T> owner, F method) {
        return [owner = std::move(owner), method](P... args) {
            if (T* object = owner.Get()) std::invoke(method, object, std::forward<P>(args)...);
        };
    }
};
template <class C, class R, class... P>
struct BoundMember<R (C::*)(P...) const> : BoundMember<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct BoundMember<R (C::*)(P...) noexcept> : BoundMember<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct BoundMember<R (C::*)(P...) const noexcept> : BoundMember<R (C::*)(P...)> {};
}  // namespace detail

template <class T, class M>
auto Bind(const Handle<T>& owner, M method) {
    return detail::BoundMember<M>::Make(owner, method);
}
template <class T, class M>
auto Bind(T* owner, M method) {
    return detail::BoundMember<M>::Make(Handle<T>(owner), method);
}

}  // namespace engine
