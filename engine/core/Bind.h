#pragma once
// A member function bound through a handle: the call does nothing once the owner is destroyed.
//
//   listeners.push_back(OnPipeMoved.Subscribe(Bind(this, &Pub::OnPipeMoved)));
//   Tween::DelayedCall(0.4f, Bind(this, &Pub::DisableFocusCam));
//   button.Setup(Bind(this, &Shop::Buy, itemIndex));  // leading arguments bound, copied into the call
//
// The bound call takes the member's parameters that are left after the bound ones and forwards them;
// bound arguments are passed as lvalues of the stored copies; what the member returns is dropped.
#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

namespace detail {
template <class... P>
struct ParamList {};

template <size_t N, class L>
struct DropParams {
    using type = L;
};
template <size_t N, class H, class... T>
requires(N > 0) struct DropParams<N, ParamList<H, T...>> : DropParams<N - 1, ParamList<T...>> {
};

template <class T, class F, class Bound, class Rest>
struct BoundCall;
template <class T, class F, class... B, class... Rest>
struct BoundCall<T, F, std::tuple<B...>, ParamList<Rest...>> {
    static auto Make(Handle<T> owner, F method, std::tuple<B...> bound) {
        return [owner = std::move(owner), method, bound = std::move(bound)](Rest... rest) {
            T* object = owner.Get();
            if (!object) return;
            std::apply([&](const B&... b) { std::invoke(method, object, b..., std::forward<Rest>(rest)...); }, bound);
        };
    }
};

template <class M>
struct MemberParams;
template <class C, class R, class... P>
struct MemberParams<R (C::*)(P...)> {
    using type = ParamList<P...>;
};
template <class C, class R, class... P>
struct MemberParams<R (C::*)(P...) const> : MemberParams<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct MemberParams<R (C::*)(P...) noexcept> : MemberParams<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct MemberParams<R (C::*)(P...) const noexcept> : MemberParams<R (C::*)(P...)> {};

template <class T, class M, class... B>
auto MakeBound(Handle<T> owner, M method, B&&... bound) {
    using Rest = typename DropParams<sizeof...(B), typename MemberParams<M>::type>::type;
    using Stored = std::tuple<std::decay_t<B>...>;
    return BoundCall<T, M, Stored, Rest>::Make(std::move(owner), method, Stored(std::forward<B>(bound)...));
}
}  // namespace detail

template <class T, class M, class... B>
auto Bind(const Handle<T>& owner, M method, B&&... bound) {
    return detail::MakeBound(owner, method, std::forward<B>(bound)...);
}
template <class T, class M, class... B>
auto Bind(T* owner, M method, B&&... bound) {
    return detail::MakeBound(Handle<T>(owner), method, std::forward<B>(bound)...);
}

}  // namespace engine
