/*
 * Plays the bubbles in order as a chain of callbacks. SpawnPopups schedules OpenNext, each bubble
 * calls OpenNext again when its typing is over, and running past the last one schedules CloseAll,
 * which ends in the stored callback. _popupIndex is the next bubble to open, and _lastClosedIndex
 * is the first one CloseBefore has not yet handled.
 */
#include "levelflow/helpers/PopupSpawner.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "levelflow/helpers/PopupController.h"

using engine::Handle;
using engine::Tween;

void PopupSpawner::SetRef() {
    _popups.clear();
    for (auto* popup : GetNode()->GetComponentsInChildren<PopupController>(true)) _popups.emplace_back(popup);
}

void PopupSpawner::SpawnPopups(std::function<void()> onCompleteCallback, bool hasDelay, bool) {
    _onCompleteCallback = std::move(onCompleteCallback);
    playing = true;
    Tween::DelayedCall(hasDelay ? StartDelay : 0, engine::Bind(this, &PopupSpawner::OpenNext, false)).SetTarget(this);
}

void PopupSpawner::OpenNext(bool forced) {
    if (_popupIndex >= static_cast<int>(_popups.size())) {
        Tween::DelayedCall(CloseAllDelay, engine::Bind(this, &PopupSpawner::CloseAll)).SetTarget(this);
        return;
    }
    PopupController* popup = _popups[static_cast<size_t>(_popupIndex)].Get();
    // forced means CloseBefore has done its work; without it a flagged bubble would be sent back
    // there each time and would not open.
    if (popup && popup->CloseBefore && !forced) {
        CloseBefore();
        return;
    }
    ++_popupIndex;
    if (!popup) {  // a bubble destroyed with its scene: the conversation goes on without it
        OpenNext(false);
        return;
    }
    popup->GetNode()->SetActive(true);
    popup->ActivatePopup("", engine::Bind(this, &PopupSpawner::OpenNext, false));
}

void PopupSpawner::CloseBefore() {
    bool first = true;
    // With bubbles 0 and 1 open and bubble 2 flagged, this closes 0 and 1, and the end of bubble
    // 0's closing opens bubble 2.
    for (int i = _lastClosedIndex; i < _popupIndex; ++i) {
        PopupController* popup = _popups[static_cast<size_t>(i)].Get();
        if (!popup) continue;
        if (first) {
            popup->ClosePopup(engine::Bind(this, &PopupSpawner::OpenNext, true));
            first = false;
        } else {
            popup->ClosePopup({});
        }
    }
    // Set before OpenNext advances _popupIndex, or the bubble about to open would count as closed
    // already.
    _lastClosedIndex = _popupIndex;
    if (first) OpenNext(true);  // nothing was open: the flagged bubble opens at once
}

void PopupSpawner::CloseAll() {
    Handle<PopupSpawner> self(this);
    auto done = [self] {
        if (!self) return;
        self->playing = false;
        // The callback is moved out before it runs, so it can start SpawnPopups again and store a
        // new one.
        if (auto callback = std::move(self->_onCompleteCallback)) callback();
    };
    if (_popups.empty() || !_popups.front()) {
        engine::Log::Error("[PopupSpawner] " + GetNode()->Name() + " has no first bubble: its callback runs at once");
        done();
        return;
    }
    int count = std::max(_popupIndex, 1);
    for (int i = 0; i < count && i < static_cast<int>(_popups.size()); ++i) {
        PopupController* popup = _popups[static_cast<size_t>(i)].Get();
        if (!popup) continue;
        // Only bubble 0 carries done, so the callback runs once however many bubbles close.
        if (i == 0)
            popup->ClosePopup(done);
        else
            popup->ClosePopup({});
    }
}

void PopupSpawner::Play(PopupSpawner* spawner, std::function<void()> then, bool hasDelay) {
    if (spawner)
        spawner->SpawnPopups(std::move(then), hasDelay, true);
    else if (then)
        then();
}
