/*
 * Runs the memory diary between levels: it opens on the saved progress, files the finished level's
 * picture, unlocks the next memory and starts levels. Filing is a chain of callbacks: the picture
 * moves, its text is typed, a delay passes, the pages turn if needed and the memory unlocks. The
 * saved unlock count steers it, being both the number of unlocked memories and the index of the
 * next one. Two memories share a page, so memory i is on page i / 2.
 */
#include "meta/DiaryController.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/MenuManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageDebug.h"
#include "meta/EnvironmentSaver.h"
#include "meta/MemoryContainer.h"
#include "meta/ReplayUnlocked.h"
#include "meta/Unlocker.h"
#include "meta/rewards/Screen_DailyReward.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;

namespace {

TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }

// While the lock is on, StageDebug ignores its enter button.
void SetDiaryLock(bool locked) {
    if (auto* level = LevelManager::Instance()) level->IsDiaryLock = locked;
}

}  // namespace

// Gives null for an index out of range as well as for an empty handle, so callers make a single
// check.
MemoryContainer* DiaryController::Memory(int index) const {
    if (index < 0 || index >= MemoryCount()) return nullptr;
    return _memoryContainers[static_cast<size_t>(index)].Get();
}

int DiaryController::TodayOfYear() { return Screen_DailyReward::TodayOfYear(); }

int DiaryController::Unlocked() const {
    int saved = TulvoSDK::PlayerPrefManagerBase::UnlockedEnvironments();
    // A count equal to MemoryCount is valid and means that no memory is left to unlock. With 31
    // memories, a saved 40 is read as 31 and a saved -1 as 0; the stored value is not changed.
    int clamped = std::clamp(saved, 0, MemoryCount());
    if (clamped != saved)
        Log::Error("[DiaryController] \"UnlockedEnvironments\" is " + std::to_string(saved) + ", outside 0.." +
                   std::to_string(MemoryCount()) + ": taken as " + std::to_string(clamped));
    return clamped;
}

void DiaryController::Awake() {
    auto* config = Config();
    if (!config) return;
    for (auto& [environment, data] : config->Assets.Environments)
        if (data.TextAudios.empty())
            Log::Error("[DiaryController] " + EnumName(environment) +
                       " has no TextAudios: its memory text types at Game.Diary.TextSpawnLoop");
}

// ---------------------------------------------------------------------------------------------------
// Opening and closing

void DiaryController::OnEnable() {
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    // At level 1 the diary stays shut. At other levels, or when there are no preferences to ask,
    // it opens.
    if (prefs && prefs->CurrentLevel() == 1)
        Close();
    else
        OpenForRun();
    // These two last until OnDisable and are not dropped by Close, so a closed diary still hears
    // the capture that reopens it.
    levelInit = LevelManager::OnLevelInit.Subscribe(engine::Bind(this, &DiaryController::OnLevelInit));
    captureCompleted = LevelManager::OnScreenShotCaptureCompleted.Subscribe(
        engine::Bind(this, &DiaryController::OnScreenShotCaptureCompleted));
}

void DiaryController::OnDisable() {
    levelInit = {};
    captureCompleted = {};
    replay = {};
    environmentSkip = {};
}

void DiaryController::SetEvents() {
    open = true;
    if (auto* menus = TulvoSDK::MenuManagerBase::Instance()) menus->OpenMenuScreen("Screen_Start");
    replay = ReplayUnlocked::OnReplay.Subscribe(engine::Bind(this, &DiaryController::OnReplay));
    environmentSkip = StageDebug::OnEnvironmentSkip.Subscribe(engine::Bind(this, &DiaryController::OnEnvironmentSkip));
    // Raised after the skip subscription is made, so the debug panel that appears on it already
    // has a listener.
    OnEventsSet.Raise();
}

void DiaryController::Close() {
    open = false;
    // Replay and skip requests are heard only while the diary is open; SetEvents subscribes to
    // them again.
    replay = {};
    environmentSkip = {};
    if (auto* base = _base.Get()) base->SetActive(false);
}

void DiaryController::OnLevelInit() { Close(); }

void DiaryController::OpenForRun() {
    SetEvents();
    const int n = MemoryCount();
    for (int i = 0; i < n; ++i)
        if (auto* memory = Memory(i)) memory->SetMemoryClosed(static_cast<eEnvironments>(i), false);
    if (auto* base = _base.Get()) {
        base->SetActive(true);
        base->SetLocalPosition(glm::vec3(0));
    }
    const int u = Unlocked();
    // The memories were all set closed above; those below the saved count are now set up again as
    // unlocked.
    for (int i = 0; i < std::min(n, u); ++i)
        if (auto* memory = Memory(i)) memory->InitMemory(i);
    const int p = PageCount();
    if (p == 0) return;
    // The page of the next memory, held to the last page. With 8 memories on 4 pages, 5 unlocked
    // gives page 2, while 8 unlocked gives 4, cut to 3.
    const int shown = std::min(u / 2, p - 1);
    for (int i = 0; i < p; ++i) {
        Node* page = _pagePivots[static_cast<size_t>(i)].Get();
        if (!page) continue;
        // Earlier pages are put in the open pose though hidden, so that turning back to one starts
        // from there.
        if (i < shown) SetPageRotation(i, _openRotation);
        page->SetActive(i == shown);
    }
    _currentPageIndex = shown;
    if (u < n) UnlockMemory(u);
}

// ---------------------------------------------------------------------------------------------------
// Filing a finished level

void DiaryController::OnScreenShotCaptureCompleted(Handle<SnapshotPicture> snapshot, eEnvironments environment) {
    Handle<EnvironmentSaver> picture = snapshot.As<EnvironmentSaver>();
    // Locked before the filing starts; UnlockMemory's callback takes the lock off.
    SetDiaryLock(true);
    ShowNextButton(false);
    for (int i = 0; i < MemoryCount(); ++i)
        if (auto* memory = Memory(i)) memory->SetMemoryClosed(static_cast<eEnvironments>(i), false);
    _activeEnvironment = environment;
    SetEvents();
    if (auto* base = _base.Get()) base->SetActive(true);
    _newEnvironment = picture;
    MemoryContainer* memory = Memory(static_cast<int>(environment));
    Node* target = memory ? memory->GetMemoryTargetAndDestroyPrev() : nullptr;
    auto placed = engine::Bind(this, &DiaryController::OnPicturePlaced);
    // Both branches lead to OnPicturePlaced, so a missing picture or target does not stop the
    // chain.
    if (EnvironmentSaver* saver = picture.Get(); saver && target) {
        saver->EnvironmentMoveToDiary(target, placed);
    } else {
        Log::Warning("[DiaryController] no picture of " + EnumName(environment) +
                     " to file: the memory goes on without");
        placed();
    }
}

void DiaryController::OnPicturePlaced() {
    if (auto* game = TulvoSDK::GameManagerBase::Instance()) game->ResetGame();
    if (auto* cameras = CameraManager::Instance()) cameras->ResetEnvironmentTarget();
    // The later steps run after a wait, so they hold the diary by handle and not by a plain
    // pointer.
    Handle<DiaryController> self(this);
    auto typed = [self] {
        auto* config = Config();
        float delay = config ? config->Game.Diary.DelayAfterTextSpawned : 0.5f;
        Tween::DelayedCall(delay, engine::Bind(self, &DiaryController::UnlockNextMemory), true);
    };
    // Without a memory there is no text to wait for, so the next step is scheduled directly.
    if (MemoryContainer* memory = Memory(static_cast<int>(_activeEnvironment)))
        memory->SpawnText(typed);
    else
        typed();
}

void DiaryController::UnlockNextMemory() {
    // The calendar refuses to open once every tile is claimed (it would hold the locks with no way out).
    if (TodayOfYear() != TulvoSDK::PlayerPrefManager::LastRewardDate())
        if (auto* menus = TulvoSDK::MenuManagerBase::Instance()) menus->OpenMenuScreen("Screen_DailyReward");
    // Does not wait for the reward screen opened above. While memories remain the next one is
    // unlocked; after the last, replay is offered unless it has been unlocked already.
    if (Unlocked() < MemoryCount()) {
        CheckPageAndUnlock();
    } else if (!TulvoSDK::PlayerPrefManagerBase::IsReplayUnlock()) {
        if (auto* unlocker = Unlocker::Instance())
            unlocker->UnlockReplay();
        else
            Log::Error("[DiaryController] no Unlocker: the replay offer cannot show");
    }
}

void DiaryController::CheckPageAndUnlock() {
    const int u = Unlocked();
    if (u >= MemoryCount()) return;
    const int page = u / 2;
    // With 5 unlocked the target is page 2. From page 0 this turns to 1, is called again by the
    // turn's end, turns to 2 and then unlocks memory 5. A target beyond the last page unlocks
    // without turning.
    if (_currentPageIndex == page || page >= PageCount()) {
        UnlockMemory(u);
    } else {
        turningToUnlock = true;  // the turn's end checks again: several pages may lie between
        TurnPage(_currentPageIndex < page);
    }
}

void DiaryController::UnlockMemory(int index) {
    ShowNextButton(false);
    MemoryContainer* memory = Memory(index);
    Handle<DiaryController> self(this);
    // Runs when the unlock ends, or at once if the memory is missing. The event and the lock do
    // not depend on the diary still existing; only the button does.
    auto done = [self] {
        OnDiaryInitCompleted.Raise();
        SetDiaryLock(false);
        if (self) self->ShowNextButton(true);
    };
    if (memory)
        memory->Unlock(done);
    else
        done();
}

// ---------------------------------------------------------------------------------------------------
// Pages

void DiaryController::SetPageRotation(int index, const Handle<Node>& reference) {
    if (index < 0 || index >= PageCount()) return;
    Node* page = _pagePivots[static_cast<size_t>(index)].Get();
    if (page && reference) page->SetRotation(reference->Rotation());
}

void DiaryController::TurnPage(bool isNext) {
    // One turn at a time: a request made during a turn is dropped, since the current index changes
    // only when the turn ends.
    if (_isRotating) return;
    const int from = _currentPageIndex;
    const int to = from + (isNext ? 1 : -1);
    if (to < 0 || to >= PageCount() || !_pagePivots[static_cast<size_t>(to)]) {
        Log::Warning("[DiaryController] no page " + std::to_string(to) + " to turn to");
        return;
    }
    if (!_pagePivots[static_cast<size_t>(from)]) return;
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::PageTurn);
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(eSFXTypes::PageTurn);
    _isRotating = true;
    // Forward the current page opens; backward the previous one closes over it.
    Node* turning = _pagePivots[static_cast<size_t>(isNext ? from : to)].Get();
    // Going from page 1 to 2, page 1 swings to the open pose and uncovers page 2. Going back, page
    // 1 swings to the closed pose over page 2.
    Node* reference = (isNext ? _openRotation : _closedRotation).Get();
    Node* revealed = _pagePivots[static_cast<size_t>(to)].Get();
    revealed->SetActive(true);
    // Laid flat, as the page may still be in the open pose from an earlier turn. Going back it
    // must keep that pose, which is where its swing begins.
    if (isNext) revealed->SetLocalEulerAngles(glm::vec3(0));
    Handle<DiaryController> self(this);
    // The old page is hidden only here because it is in view for the whole turn. The index is
    // updated before CheckPageAndUnlock, which compares against it.
    auto turned = [self, from, to] {
        if (!self) return;
        if (from >= 0 && from < self->PageCount())
            if (Node* old = self->_pagePivots[static_cast<size_t>(from)].Get()) old->SetActive(false);
        self->_currentPageIndex = to;
        self->_isRotating = false;
        if (self->turningToUnlock) {
            self->turningToUnlock = false;
            self->CheckPageAndUnlock();
            return;
        }
        // A turn not made for an unlock can also land on the next memory's page, and that memory
        // is then unlocked.
        const int u = self->Unlocked();
        if (self->_currentPageIndex == u / 2 && u < self->MemoryCount()) self->UnlockMemory(u);
    };
    auto* config = Config();
    DefaultTween rotation = config ? config->Game.PageRotationTween : DefaultTween{};
    if (turning && reference) {
        turning->SetActive(true);
        Tween::RotateTo(turning, reference->EulerAngles(), rotation.Duration, engine::RotateMode::FastBeyond360)
            .SetEase(rotation.Ease)
            .SetTarget(this)
            .OnComplete(turned);
    } else {
        // With no page or pose to animate, the same time passes and the callback still runs;
        // otherwise _isRotating would stay set and block later turns.
        Tween::DelayedCall(rotation.Duration, turned).SetTarget(this);
    }
}

void DiaryController::ShowOnlyPage(int index) {
    _currentPageIndex = index;
    // The page may have been left in the open pose, so it is laid closed before it is shown.
    SetPageRotation(index, _closedRotation);
    for (int i = 0; i < PageCount(); ++i)
        if (Node* page = _pagePivots[static_cast<size_t>(i)].Get()) page->SetActive(i == index);
}

void DiaryController::ShowNextButton(bool shown) {
    if (Node* button = _nextButton.Get()) button->SetActive(shown);
}

// ---------------------------------------------------------------------------------------------------
// Starting levels

void DiaryController::StartToNextEnvironment() {
    const int n = MemoryCount();
    if (n == 0) return;
    const int u = Unlocked();
    // The next locked memory while there is one, otherwise a random one to play again.
    const int index = u < n ? u : engine::Random::Range(0, n);
    // Index 5 gives page 2, held to the last page. With no pages the result is 0, which
    // SetPageRotation ignores.
    ShowOnlyPage(std::min(index / 2, std::max(PageCount() - 1, 0)));
    if (MemoryContainer* memory = Memory(index)) memory->SetMemoryAsActive();
}

void DiaryController::OnReplay() {
    // The count must be 0 before StartToNextEnvironment reads it, so that the replay begins at
    // memory 0.
    TulvoSDK::PlayerPrefManagerBase::SetUnlockedEnvironments(0);
    for (int i = 0; i < MemoryCount(); ++i)
        if (auto* memory = Memory(i)) memory->SetMemoryClosed(static_cast<eEnvironments>(i), true);
    StartToNextEnvironment();
}

void DiaryController::OnEnvironmentSkip(int index) {
    if (index < 0 || index >= MemoryCount()) {
        Log::Warning("[DiaryController] no memory " + std::to_string(index) + " to skip to");
        return;
    }
    // Saving the index as the count makes the chosen memory the next one: 7 leaves memories 0 to 6
    // counted as unlocked and starts memory 7 on page 3.
    TulvoSDK::PlayerPrefManagerBase::SetUnlockedEnvironments(index);
    ShowOnlyPage(std::min(index / 2, std::max(PageCount() - 1, 0)));
    if (MemoryContainer* memory = Memory(index)) memory->SetMemoryAsActive();
}
