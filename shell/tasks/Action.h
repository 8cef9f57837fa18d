#pragma once
// A callback with an identity: copies of one Action compare equal, so a caller can remove
// exactly the handler it added (timers, handler lists) the way delegates are removed elsewhere.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Kesh {

template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Action> && std::is_invocable_v<F&, Args...>>>
    Action(F&& fn)  // NOLINT: implicit, so a lambda can be passed wherever an Action is taken
        : fn(std::make_shared<std::function<void(Args...)>>(std::forward<F>(fn))) {
        if (!*this->fn) this->fn.reset();  // an empty std::function stays an empty Action
    }

    void operator()(Args... args) const {
        if (fn) (*fn)(args...);
    }
    explicit operator bool() const { return fn != nullptr; }
    friend bool operator==(const Action& a, const Action& b) { return a.fn == b.fn; }

private:
    std::shared_ptr<std::function<void(Args...)>> fn;
};

}  // namespace Kesh
