#pragma once
// Runs one level. A level is one environment: the manager reads its stage list from the configuration,
// makes every stage object at once, activates the first and, on every CompleteStage, decides whether the
// level goes on at a second place, ends, or moves to the next stage. It keeps what the stages, pieces,
// hands, buttons and screens of a level share (the flags, anchors and worn-piece lists with their
// layering rules), takes the level-end snapshot and runs the level-end chain that hands it to the diary.
// Fixed waits are unscaled delayed calls. Worn-piece operations live in LevelManagerWornPieces.cpp.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameEnums.h"
#include "framework/core/LevelLocks.h"
#include "framework/core/SceneSingleton.h"
#include "framework/motion/TweenIDs.h"
#include "levelflow/level/WornPiece.h"

class StageBase;
class EnvironmentBase;
class EnvironmentView;
class SnapshotPicture;
class ClothPiece;
class DogClothPiece;
class WardrobeTargetPositions;
struct WardrobeData;

// The target set of one wardrobe, handed over by the dressing stage.
struct WardrobeTargets {
    eWardrobes Wardrobe = eWardrobes::Wardrobe0;
    engine::Handle<WardrobeTargetPositions> Set;
};

// Who asks for a completion. A player's request (a button, the debug key) is dropped while input is
// locked; the level flow's own (a delayed call, the end of the capture, a rewarded claim) waits for the
// lock to be released instead, so a level can always end.
enum class eCompleteRequest { Player, Internal };

class LevelManager final : public TulvoSDK::SceneSingleton<LevelManager>, public LevelLocks {
public:
    struct ActiveStageData {
        eStages StageType = eStages::Idle;
        engine::Handle<StageBase> Stage;  // made from the kind's template when the level is built
    };

    // Fixed delays of the level-end chain, unscaled seconds
    static constexpr float GameResetDelay = 1.0f;         // OnAdClosed to OnGameReset
    static constexpr float TeardownDelay = 0.25f;         // OnGameReset to OnScreenshotCaptured
    static constexpr float HandOverDelay = 0.5f;          // teardown to OnScreenShotCaptureCompleted
    static constexpr float FaceCoverFadeSeconds = 0.25f;  // tween time
    static constexpr float DogCarryStartX = -5;           // world x of the dog and its stage when it leaves

    // Events (see the table of listeners in the design notes of each listener)
    static inline engine::Event<> OnLevelInit;
    static inline engine::Event<engine::Handle<SnapshotPicture>, eEnvironments>
        OnScreenShotCaptureCompleted;  // the picture (the diary's EnvironmentSaver) may be null
    static inline engine::Event<> OnDogMove;
    static inline engine::Event<> OnDogMoved;
    static inline engine::Event<> OnPoolReturn;
    static inline engine::Event<> OnClothPulled;
    static inline engine::Event<> OnClothPlaced;
    static inline engine::Event<WornPiece*> OnBoyClothPlaced;  // a BoyClothPiece
    static inline engine::Event<DogClothPiece*> OnDogClothPlaced;
    static inline engine::Event<> OnStageReadyToPass;
    static inline engine::Event<> OnEnvironmentStageSecond;
    static inline engine::Event<> OnStageChanged;
    static inline engine::Event<eStages> OnStageActivated;
    static inline engine::Event<> OnHairPlaced;
    static inline engine::Event<bool> OnInputStateChanged;  // locked; raised before the flag changes
    static inline engine::Event<bool> OnScreenLocked;

    // Scene wiring (set by the scene builder)
    engine::Handle<engine::Node> _environmentPosBeforeCarry;
    std::string _dressingDog;  // template of the dog that the dog dressing stage dresses
    engine::Handle<engine::Node> DollDressingPos;
    engine::Handle<engine::Node> DogDressingPos;
    engine::Handle<engine::Node> DogDressingPosOnDoll;
    engine::Handle<engine::Node> hongBaoGo;
    bool DebugKeys = true;  // the key T completes the current stage

    // Level state
    std::vector<ActiveStageData> EnvironmentStages;  // in configuration order; empty between levels
    eStages ActiveStage = eStages::Idle;
    eEnvironments ActiveEnvironmentType = eEnvironments::College;
    bool IsSettingsOpen = false;
    bool IsInputLocked = false;  // written directly only by the unlock reveal; use LockInput / UnlockInput
    bool IsHandBusy = false;
    bool IsAdLock = false;
    bool IsDiaryLock = false;
    bool BoyHasDefaultHair = true;
    bool IsUnique = false;
    int ClothIndex = 0;
    engine::Handle<engine::Node> MakeupDollPos;
    engine::Handle<engine::Node> DogPosOnVet;
    engine::Handle<ClothPiece> DefaultHairOnWardrobe;
    engine::Handle<WornPiece> SkateBoard;  // the girl's worn skateboard

    // Queries
    int StageIndex() const { return _stageIndex; }
    bool IsSecond() const { return _second; }
    int HomeStageIndex() const { return _homeStageIndex; }
    bool HasPendingCompletion() const { return pendingCompletion; }
    bool IsLevelCompleted() const { return levelCompleted; }  // this build has ended the level
    StageBase* CurrentStage() const;                          // null between levels
    size_t StageObjectCount() const;                          // stage objects of this level still alive
    EnvironmentBase* ActiveEnvironment() const;               // null between levels
    engine::Node* ActiveDollBase() const { return activeDollBase.Get(); }
    engine::Node* ActiveDogBase() const { return activeDogBase.Get(); }
    SnapshotPicture* CurrentEnvironmentSaver() const { return _environmentSaver.Get(); }

    // Building and sequencing
    void Init();
    void InitStages();
    void CheckDressingObjects();
    void CompleteStage(eCompleteRequest request = eCompleteRequest::Player);
    void ActivateNextStage();
    void MyLevelComplate(int index);  // the shell's test panel: builds and completes stage `index`

    // Level end
    void Capture();
    void OnAdClosed();
    void OnGameReset();
    void OnScreenshotCaptured(engine::Handle<SnapshotPicture> environmentSaver);

    // Flags (the level's locks, as the modal screens see them too)
    void LockInput() override;
    void UnlockInput() override;
    void LockHand() override { IsHandBusy = true; }
    void UnlockHand() override { IsHandBusy = false; }
    void LockScreen(bool state) override { OnScreenLocked.Raise(state); }
    bool SettingsOpen() const override { return IsSettingsOpen; }
    void SetSettingsOpen(bool open) override { IsSettingsOpen = open; }
    bool HandBusy() const override { return IsHandBusy; }
    bool InputLocked() const override { return IsInputLocked; }
    bool DiaryLocked() const override { return IsDiaryLock; }
    void SetDiaryLock(bool locked) override { IsDiaryLock = locked; }

    // Set by the stages
    void SetActiveDoll(engine::Node* node) { activeDollBase = node; }
    void SetActiveDogBase(engine::Node* node) { activeDogBase = node; }
    void SetActiveEnvironment(EnvironmentView* environment);
    void SetTargetPositionList(std::vector<WardrobeTargets> list) { targetPositionsList = std::move(list); }
    void CloseHongBaoGo();

    // Worn pieces and layering
    // Written once over WornPiece: a piece says who wears it, and each wearer keeps its own list.
    const std::vector<engine::Handle<WornPiece>>& WornClothes() const { return wornClothes; }        // the girl's
    const std::vector<engine::Handle<WornPiece>>& WornClothesBoy() const { return wornClothesBoy; }  // BoyClothPiece
    const std::vector<engine::Handle<WornPiece>>& WornClothesGirl() const {  // ExtraGirlClothPiece
        return wornClothesGirl;
    }
    const std::vector<WardrobeTargets>& TargetPositionsList() const { return targetPositionsList; }
    void CheckClothType(eClothTypes clothTypes, bool& hasCloth, bool remove);
    void CheckClothTypeBoy(eClothTypes clothTypes, bool& hasCloth, bool remove);
    void CheckClothTypeGirl(eClothTypes clothTypes, bool& hasCloth, bool remove);
    bool IsClothTypeFilled(WornPiece* piece);  // a piece of the same slot was worn
    void ClothPlaced(WornPiece* piece);
    void ClothPlaced(DogClothPiece* piece);  // the dog keeps no list here
    void RemoveCloth(WornPiece* piece);      // by slot type, not identity
    void CleanWornClothes();                 // face-covering pieces fade out for makeup
    std::vector<WardrobeData> GetWardrobeData() const;
    WardrobeTargetPositions* GetWardrobeTargetPositions(eWardrobes wardrobe) const;  // null when none

    int ExecutionOrder() const override { return eExecutionOrderBase::LevelManager; }

protected:
    void OnAwakeEvent() override;  // registers the level's services for the layers below
    void OnEnable() override;      // the entry of the level flow
    void Update() override;        // the debug key, and a waiting internal completion
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TearDownStages(const char* why);
    void CompleteLevel();  // once per build
    void LeaveStage();     // deactivates the current stage and activates the next
    void FadeFaceCovers(float alpha);
    void GirlClothPlaced(WornPiece* piece);
    engine::Node* MakeCopy(const std::string& templateName, engine::Node* parent, const char* what);

    int _homeStageIndex = 0;
    int _stageIndex = 0;
    bool _second = false;
    bool pendingCompletion = false;  // an internal completion waits for the input lock
    bool levelCompleted = false;     // this build has ended the level; later completions are ignored
    engine::Handle<SnapshotPicture> _environmentSaver;
    engine::Handle<EnvironmentView> activeEnvironment;
    engine::Handle<engine::Node> activeDollBase;
    engine::Handle<engine::Node> activeDogBase;
    std::vector<engine::Handle<engine::Node>> stageObjects;  // every stage object of the build, skipped ones too
    std::vector<engine::Handle<engine::Node>> levelObjects;  // dressing doll, dressed dog and handlers of the build
    int buildId = 0;                                         // rises at each teardown; stale callbacks compare it
    std::vector<engine::Handle<WornPiece>> wornClothes;
    std::vector<engine::Handle<WornPiece>> wornClothesBoy;
    std::vector<engine::Handle<WornPiece>> wornClothesGirl;
    std::vector<WardrobeTargets> targetPositionsList;
    std::vector<engine::Tween> chain;  // the level-end chain's delayed calls
    engine::Subscription levelStarted;
};
