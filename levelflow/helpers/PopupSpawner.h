#pragma once
// The speech bubbles of one moment of a scene (a greeting, a reaction, a farewell), played as a
// conversation: each bubble (a PopupController child) opens when the previous one has typed its text
// and paused; a bubble marked CloseBefore first closes the ones still open and opens when the first of
// them has shrunk away; 1 s after the last one has finished, all close together and the callback runs
// when bubble 0 has shrunk. A spawner plays once: a later SpawnPopups shows nothing and runs its callback
// 1 s later, when bubble 0 has shrunk again. Content holds at least one bubble, the first not CloseBefore.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

class PopupController;

class PopupSpawner final : public engine::Behaviour {
public:
    static constexpr float StartDelay = 0.5f;  // seconds before the first bubble with hasDelay
    static constexpr float CloseAllDelay = 1;  // seconds from the last bubble's end to the closing

    // Template data
    std::vector<engine::Handle<PopupController>> _popups;  // play order (SetRef fills it in child order)

    // Commands
    // Plays the bubbles; onCompleteCallback runs when bubble 0 has shrunk at the end. isClose is unused.
    void SpawnPopups(std::function<void()> onCompleteCallback, bool hasDelay = false, bool isClose = true);
    // Plays `spawner`'s bubbles, or runs `then` at once when the scene has no spawner.
    static void Play(PopupSpawner* spawner, std::function<void()> then, bool hasDelay = false);
    void SetRef();  // authoring: every PopupController below, inactive ones too, in child order

    // Queries
    int OpenedCount() const { return _popupIndex; }
    bool IsPlaying() const { return playing; }  // between SpawnPopups and its callback

private:
    void OpenNext(bool forced);
    void CloseBefore();
    void CloseAll();

    std::function<void()> _onCompleteCallback;
    int _popupIndex = 0;
    int _lastClosedIndex = 0;
    bool playing = false;
};
