#pragma once
// A multicast event. Handlers run in subscription order over a snapshot: a handler may
// subscribe or unsubscribe during a raise; a handler removed before its turn is skipped,
// and none runs twice.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Removes its handler when destroyed or reset; move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe(std::move(other.unsubscribe)) {
        other.unsubscribe = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            unsubscribe = std::move(other.unsubscribe);
            other.unsubscribe = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }

    void Release() {
        if (unsubscribe) {
            auto fn = std::move(unsubscribe);
            unsubscribe = nullptr;
            fn();
        }
    }
    bool IsActive() const { return static_cast<bool>(unsubscribe); }

private:
    std::function<void()> unsubscribe;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The one way to listen: the token removes the handler when it is destroyed, reset or assigned over,
    // so a listener that subscribes again into the same token never fires twice.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{nextId++, std::move(handler), true});
        entries->push_back(entry);
        std::weak_ptr<std::vector<std::shared_ptr<Entry>>> weakList = entries;
        uint64_t id = entry->id;
        return Subscription([weakList, id] {
            if (auto list = weakList.lock()) RemoveId(*list, id);
        });
    }

    void Raise(Args... args) const {
        auto snapshot = *entries;
        for (auto& e : snapshot)
            if (e->alive && e->handler) e->handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    size_t ListenerCount() const { return entries->size(); }
    bool HasListeners() const { return !entries->empty(); }
    void Clear() {
        for (auto& e : *entries) e->alive = false;
        entries->clear();
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        bool alive;
    };
    static void RemoveId(std::vector<std::shared_ptr<Entry>>& list, uint64_t id) {
        for (auto& e : list)
            if (e->id == id) e->alive = false;
        std::erase_if(list, [id](const auto& e) { return e->id == id; });
    }

    std::shared_ptr<std::vector<std::shared_ptr<Entry>>> entries =
        std::make_shared<std::vector<std::shared_ptr<Entry>>>();
    uint64_t nextId = 1;
};

}  // namespace engine
