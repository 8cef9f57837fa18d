/*
 * Turns injected pointer and key events into input state that stays fixed for a frame. The Inject
 * calls only append to the pending lists in the one shared State; the FrameStart hook then runs
 * BeginFrame, which replays both lists in order into held flags, edge flags and positions. The
 * getters just read that result, so their answers change only when BeginFrame or ResetForTests
 * runs. Nothing here takes a lock, so injecting and reading must not happen on different threads
 * at once.
 */
#include "engine/platform/Input.h"

#include <array>

#include "engine/core/Engine.h"

namespace engine {

namespace {

constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);

struct PendingKey {
    KeyCode key;
    bool down;
};

struct State {
    // Written by injection, applied at the next frame start
    std::vector<PointerEvent> pendingPointer;
    std::vector<PendingKey> pendingKeys;
    // What this frame reads
    std::vector<PointerEvent> framePointer;
    // Down and up are edges that BeginFrame clears each time; held carries over from frame to
    // frame until an Up event.
    bool pointerDown = false, pointerUp = false, pointerHeld = false;
    glm::vec2 position{0}, pressPosition{0};
    std::array<bool, KeyCount> keyHeld{}, keyDown{}, keyUp{};
};

State& S() {
    static State s;
    return s;
}

// Registered before main, so a first use from inside another reset hook cannot add one mid-reset.
const Subscription frameHook = [] {
    auto hook = Engine::AddHook(
        EnginePhase::FrameStart, [] { Input::BeginFrame(); }, -1000);  // before pointer routing
    Engine::AddResetHook([] { Input::ResetForTests(); });
    return hook;
}();

// A negative code also lands on 0, because the cast to size_t makes it huge.
size_t Index(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < KeyCount ? i : 0;  // KeyCode::None absorbs anything out of range
}

}  // namespace

void Input::BeginFrame() {
    auto& s = S();
    s.framePointer = std::move(s.pendingPointer);
    // A moved-from vector has no promised content, so clearing it is what guarantees no event is
    // applied twice.
    s.pendingPointer.clear();
    s.pointerDown = s.pointerUp = false;
    for (const auto& e : s.framePointer) {
        s.position = e.position;
        if (e.kind == PointerEventKind::Down) {
            s.pointerDown = true;
            s.pointerHeld = true;
            s.pressPosition = e.position;
        } else if (e.kind == PointerEventKind::Up) {
            s.pointerUp = true;
            s.pointerHeld = false;
        }
    }
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    auto keys = std::move(s.pendingKeys);
    s.pendingKeys.clear();
    for (const auto& k : keys) {
        size_t i = Index(k.key);
        // Slot 0 is never written, so AnyKeyDown can scan the whole array without seeing a false
        // press.
        if (i == 0) continue;
        if (k.down) {
            if (!s.keyHeld[i]) s.keyDown[i] = true;  // auto-repeat is not a new press
            s.keyHeld[i] = true;
        } else if (s.keyHeld[i]) {
            // Only a held key can be released; a stray Up is dropped. Down then Up in one batch
            // sets both edges and leaves the key not held.
            s.keyUp[i] = true;
            s.keyHeld[i] = false;
        }
    }
}

bool Input::GetPointerDown() { return S().pointerDown; }
bool Input::GetPointerUp() { return S().pointerUp; }
bool Input::GetPointer() { return S().pointerHeld; }
glm::vec2 Input::PointerPosition() { return S().position; }
glm::vec2 Input::PointerPressPosition() { return S().pressPosition; }
const std::vector<PointerEvent>& Input::PointerEvents() { return S().framePointer; }

bool Input::GetKeyDown(KeyCode key) { return Index(key) && S().keyDown[Index(key)]; }
bool Input::GetKey(KeyCode key) { return Index(key) && S().keyHeld[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Index(key) && S().keyUp[Index(key)]; }

// A pointer press counts as a key here too.
bool Input::AnyKeyDown() {
    for (bool d : S().keyDown)
        if (d) return true;
    return S().pointerDown;
}

void Input::InjectPointerDown(glm::vec2 position) { S().pendingPointer.push_back({PointerEventKind::Down, position}); }
void Input::InjectPointerMove(glm::vec2 position) { S().pendingPointer.push_back({PointerEventKind::Move, position}); }
void Input::InjectPointerUp(glm::vec2 position) { S().pendingPointer.push_back({PointerEventKind::Up, position}); }
void Input::InjectKeyDown(KeyCode key) { S().pendingKeys.push_back({key, true}); }
void Input::InjectKeyUp(KeyCode key) { S().pendingKeys.push_back({key, false}); }

void Input::ResetForTests() {
    auto& s = S();
    s.pendingPointer.clear();
    s.pendingKeys.clear();
    s.framePointer.clear();
    s.pointerDown = s.pointerUp = s.pointerHeld = false;
    s.position = s.pressPosition = glm::vec2(0);
    s.keyHeld.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
}

}  // namespace engine
