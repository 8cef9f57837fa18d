#pragma once
// The diary, the hub between levels: one memory per environment (its index the environment's
// number), two memories a page. At the start of a run it opens on the page of the next memory and
// unlocks it; after a level it takes the finished picture into its memory (carried by the left hand),
// resets the game, types the memory's text, opens the daily reward calendar on a new calendar day and
// unlocks the next memory, turning pages as needed, or offers the replay once every memory is
// unlocked. Its next button starts the next environment (in order, then at random). Taps stay out
// (LevelManager.IsDiaryLock) from the hand-over until the next memory has unlocked.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "framework/config/GameEnums.h"
#include "levelflow/level/DiaryEvents.h"

class EnvironmentSaver;
class SnapshotPicture;
class MemoryContainer;

// OnEventsSet (from DiaryEvents): raised each time the diary opens and listens (the debug picker shows).
class DiaryController : public engine::Behaviour, public DiaryEvents {
public:
    static inline engine::Event<> OnDiaryInitCompleted;  // a memory's unlock has finished

    // Scene wiring
    std::vector<engine::Handle<MemoryContainer>> _memoryContainers;  // index = environment value
    engine::Handle<engine::Node> _base;                              // the book; shown while open
    std::vector<engine::Handle<engine::Node>> _pagePivots;           // page p holds memories 2p and 2p + 1
    engine::Handle<engine::Node> _closedRotation, _openRotation;     // reference rotations of a page
    engine::Handle<engine::Node> _nextButton;

    // Commands
    void StartToNextEnvironment();  // the next button: memory U, or a random one once all are unlocked
    void TurnPage(bool isNext);     // ignored during a turn and when no page is there to reveal

    // Queries
    bool IsOpen() const { return open; }
    bool IsRotating() const { return _isRotating; }
    int CurrentPageIndex() const { return _currentPageIndex; }
    eEnvironments ActiveEnvironment() const { return _activeEnvironment; }
    int MemoryCount() const { return static_cast<int>(_memoryContainers.size()); }
    int PageCount() const { return static_cast<int>(_pagePivots.size()); }
    MemoryContainer* Memory(int index) const;
    static int TodayOfYear();  // 1 to 366, local time
    int Unlocked() const;      // "UnlockedEnvironments", clamped to 0..MemoryCount() with a log line

protected:
    void Awake() override;  // flags memories whose voice clip list is empty
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetEvents();
    void Close();
    void OpenForRun();
    void OnLevelInit();
    void OnScreenShotCaptureCompleted(engine::Handle<SnapshotPicture> snapshot, eEnvironments environment);
    void OnPicturePlaced();
    void UnlockNextMemory();
    void CheckPageAndUnlock();
    void UnlockMemory(int index);
    void OnReplay();
    void OnEnvironmentSkip(int index);
    void ShowOnlyPage(int index);
    void ShowNextButton(bool shown);
    void SetPageRotation(int index, const engine::Handle<engine::Node>& reference);

    engine::Handle<EnvironmentSaver> _newEnvironment;
    eEnvironments _activeEnvironment = eEnvironments::College;
    int _currentPageIndex = 0;
    bool _isRotating = false;
    bool turningToUnlock = false;  // the running turn was asked for by the unlock
    bool open = false;
    engine::Subscription levelInit, captureCompleted, replay, environmentSkip;
};
