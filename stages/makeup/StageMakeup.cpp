/*
 * Runs the makeup stage as a chain of delayed steps and events. ActivateStage finds the face
 * targets and, after the doll zoom, raises the tray; Init then handles page unlocks and announces
 * the tray. Once the freckles are cleaned the book slides into place and opens its first pair, and
 * from then on swipes move _stageIndex through StageOrder. _isRotating bars a new turn while one
 * is running, and the old pair is completed before the new one gets its colours. Products and page
 * turns both feed CheckNextButton, which reports the stage ready.
 */
#include "stages/makeup/StageMakeup.h"

#include "engine/core/Bind.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/UnlockReveal.h"
#include "stages/makeup/MakeupBookController.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/substages/MakeupSubstageBase.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;

namespace {

constexpr const char* TargetsTemplate = "MakeupTargets";

void Show(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Queries

bool StageMakeup::isProductApplied() const {
    // The count goes up once per OnProductApplied, so several strokes of one colour count several
    // times. With a requirement of 3, the third event makes this true.
    return _appliedProductCount >= MakeupServices::Vars().RequiredMakeupToNextButton;
}

// index is a place in StageOrder, not an eSubstages value. Places 0 and 1 are open from the start,
// 2 and 3 wait for the first flag, 4 and up for the second. With the first flag at 1 and the
// second at 0, place 3 is open and place 4 is locked.
bool StageMakeup::IsPageLocked(int index) const {
    if (index >= 4) return TulvoSDK::PlayerPrefManagerBase::IsSecondsPagesUnlocked() == 0;
    if (index >= 2) return TulvoSDK::PlayerPrefManagerBase::IsFirstPagesUnlocked() == 0;
    return false;
}

MakeupSubstageBase* StageMakeup::Substage(eSubstages substage) const {
    // Null stands both for a substage with no entry and for an entry with an empty handle, so
    // callers need one check.
    auto it = MakeupSubstages.find(substage);
    return it == MakeupSubstages.end() ? nullptr : it->second.Get();
}

Node* StageMakeup::PageOf(eSubstages substage, bool right) const {
    MakeupSubstageBase* s = Substage(substage);
    if (!s) return nullptr;
    return right ? s->RightPage.Get() : s->LeftPage.Get();
}

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void StageMakeup::Awake() {
    // A stage that cannot turn its book would stall the level; say what is missing once, here.
    std::vector<std::string> faults;
    if (StageOrder.empty()) faults.push_back("StageOrder is empty");
    for (eSubstages s : StageOrder)
        if (!Substage(s)) faults.push_back("no substage for " + EnumName(s));
    if (!_makeupBookController) faults.push_back("no book controller");
    for (const std::string& fault : faults) Log::Error("[StageMakeup] wiring: " + fault);
    // ActivateStage tests this flag before it indexes StageOrder, which would be out of range on
    // an empty list.
    wired = faults.empty();
}

// The subscriptions last while the object is enabled, not just while the stage runs, so
// OnFreckles, OnDrag, OnProduct and OnPlaced test IsActive themselves.
void StageMakeup::OnEnable() {
    StageBase::OnEnable();
    if (auto* level = LevelManager::Instance()) level->MakeupDollPos = _dollTargetPos;
    Handle<StageMakeup> self(this);
    listeners.clear();
    listeners.push_back(OnObjectPlaced.Subscribe([self](MakeupDraggableObject*) {
        if (self) self->OnPlaced();
    }));
    listeners.push_back(OnFrecklesCleaned.Subscribe(engine::Bind(self, &StageMakeup::OnFreckles)));
    listeners.push_back(TulvoSDK::InputManager::OnDrag.Subscribe(engine::Bind(self, &StageMakeup::OnDrag)));
    listeners.push_back(OnProductApplied.Subscribe(engine::Bind(self, &StageMakeup::OnProduct)));
    listeners.push_back(OnColorSelected.Subscribe([self](ColorHolder*) {
        if (self) self->ClosePageHint();
    }));
    listeners.push_back(OnProductSelected.Subscribe(engine::Bind(self, &StageMakeup::ClosePageHint)));
}

void StageMakeup::OnDisable() {
    listeners.clear();
    StageBase::OnDisable();
}

// ---------------------------------------------------------------------------------------------------
// Activation

void StageMakeup::ActivateStage() {
    StageBase::ActivateStage();
    if (!wired) {
        // Nothing can be applied without the book; let the player move on instead of stalling.
        Log::Error("[StageMakeup] the stage is not wired; it is ready to pass at once");
        CheckNextButton(true);
        return;
    }
    _activeSubstage = StageOrder[static_cast<size_t>(_stageIndex)];
    // The targets are looked up before the event goes out, so a listener of OnMakeupStage can
    // already use Targets().
    FindTargets();
    OnMakeupStage.Raise();
    if (MakeupTargets* t = targets.Get()) t->GetNode()->SetActive(true);

    const MakeupVars& vars = MakeupServices::Vars();
    // The tray waits for the whole doll zoom. With a pause of 0.5 s, a tween of 1 s and a tween
    // delay of 0.25 s, it rises after 1.75 s.
    float wait = vars.DelayAfterDollZoom + vars.DollZoomTween.Tween.Duration + vars.DollZoomTween.Delay;
    zoomDelay = engine::CallAfter(
        *this, wait,
        [](StageMakeup& self) {
            // A second guard beside the Kill in DeactivateStage: the tray must not come up once
            // the stage has ended.
            if (!self.IsActive()) return;
            Show(self._base, true);
            if (Node* bottom = self._bottomPart.Get()) {
                bottom->SetLocalPosition(BottomHiddenPos);
                glm::vec3 raised = self._bottomInGamePos ? self._bottomInGamePos->Position() : glm::vec3(0);
                const DefaultTween& align = MakeupServices::Vars().BottomAlignTween;
                Tween::LocalMoveTo(bottom, raised, align.Duration)
                    .SetEase(align.Ease)
                    .OnComplete(engine::Bind(&self, &StageMakeup::Init));
            } else {
                // With no tray there is no tween to wait for, but Init must still run because it
                // raises OnBottomBookAppeared.
                self.Init();
            }
            MakeupServices::MakeupCamera(true);
        },
        true);
}

// Tries the doll's children, then those of its parent, and last builds a set from the template
// under the doll, or under _dollTargetPos when there is no doll. If all of this fails, targets
// stays empty and the stage still goes on.
void StageMakeup::FindTargets() {
    auto* level = LevelManager::Instance();
    Node* doll = level ? level->ActiveDollBase() : nullptr;
    // The targets sit below the doll's base or beside it, on the doll's own root.
    if (doll) targets = doll->GetComponentInChildren<MakeupTargets>(true);
    if (!targets && doll && doll->Parent()) targets = doll->Parent()->GetComponentInChildren<MakeupTargets>(true);
    if (!targets) {
        Node* parent = doll ? doll : _dollTargetPos.Get();
        if (Node* made = engine::Templates::Instantiate(TargetsTemplate, parent)) {
            targets = made->GetComponentInChildren<MakeupTargets>(true);
            Log::Info("[StageMakeup] the doll had no face targets; made them from \"MakeupTargets\"");
        }
    }
    if (!targets) {
        Log::Error("[StageMakeup] no face targets: products cannot be applied");
        return;
    }
    for (const std::string& fault : targets->WiringFaults()) Log::Error("[StageMakeup] face targets: " + fault);
}

void StageMakeup::Init() {
    if (auto* level = LevelManager::Instance()) {
        level->CleanWornClothes();
        using Prefs = TulvoSDK::PlayerPrefManagerBase;
        bool reveal = false;
        // A flag must still be 0 to be set, so a later visit does not play the reveal again. The
        // Cinema branch does not ask for the first flag, so places 4 and up can open while 2 and 3
        // stay locked.
        if (Prefs::IsFirstPagesUnlocked() == 0 && level->ActiveEnvironmentType == eEnvironments::PromNight) {
            Prefs::SetIsFirstPagesUnlocked(1);
            reveal = true;
        } else if (Prefs::IsSecondsPagesUnlocked() == 0 && level->ActiveEnvironmentType == eEnvironments::Cinema) {
            Prefs::SetIsSecondsPagesUnlocked(1);
            reveal = true;
        }
        if (reveal) {
            if (auto* reveal = UnlockReveal::Current())
                reveal->Unlock();
            else
                Log::Warning("[StageMakeup] pages unlocked without a reveal: no Unlocker in the scene");
        }
    }
    // Raised last, so listeners see the unlock flags already updated.
    OnBottomBookAppeared.Raise();
}

// ---------------------------------------------------------------------------------------------------
// The book

void StageMakeup::OnFreckles() {
    if (!IsActive() || _isFrecklesCleaned) return;
    // Held until the first page has finished turning; otherwise OnDrag would accept a swipe as
    // soon as _isFrecklesCleaned is true.
    _isRotating = true;
    _isFrecklesCleaned = true;
    Handle<StageMakeup> self(this);
    Tween::DelayedCall(
        MakeupServices::Vars().DelayToBookOpenAfterAlign,
        [self] {
            if (!self || !self->_makeupBookController) return;
            Node* book = self->_makeupBookController->GetNode();
            // Without a target node the book moves to where it already stands, so the tween still
            // completes and starts the page turn.
            glm::vec3 aligned = self->_bookControllerTargetPos ? self->_bookControllerTargetPos->LocalPosition()
                                                               : book->LocalPosition();
            const DefaultTween& align = MakeupServices::Vars().BookAlignTween;
            Tween::LocalMoveTo(book, aligned, align.Duration).SetEase(align.Ease).OnComplete([self] {
                if (!self) return;
                Show(self->_leftPivot, false);
                MakeupSubstageBase* first = self->ActiveSubstageComponent();
                self->_makeupBookController->TurnPage(
                    self->_firstRightPage.Get(), first ? first->LeftPage.Get() : nullptr,
                    [self] {
                        if (!self) return;
                        self->_isRotating = false;
                        Show(self->_leftPivot, true);
                        if (auto* s = self->ActiveSubstageComponent()) s->ActivateSubstageObjects();
                    },
                    [self] {
                        if (self) Show(self->_midPivot, true);
                    });
                if (first) {
                    first->InitColors();
                    if (first->RightPage) first->RightPage->SetActive(true);
                    // The opening pair gets this call as its turn starts, ahead of
                    // ActivateSubstageObjects; in OpenPagePair the order is the other way round.
                    // Passing false fits the start of the book, since places 0 and 1 do not lock.
                    first->ActivateSubstage(false);
                }
            });
        },
        true)
        .SetTarget(this);
}

void StageMakeup::OnDrag(glm::vec2 v) {
    // Stage objects stay enabled all level: only the running makeup stage turns its book.
    if (!IsActive() || _isRotating || !_isFrecklesCleaned || MakeupServices::IsHandBusy()) return;
    if (!_makeupBookController) return;
    float r = MakeupServices::Dressing().RequiredSwipeToRotate;
    int last = static_cast<int>(StageOrder.size()) - 1;
    // The drag must go past the threshold, not just reach it: with 100, a v.x of -120 turns
    // forward, 120 turns back and -100 does nothing. With five pairs, forward is ignored at index
    // 4 and back at index 0.
    bool forward = v.x < -r;
    bool back = !forward && v.x > r;
    if ((!forward && !back) || (forward && _stageIndex >= last) || (back && _stageIndex <= 0)) return;

    PageTurnStart();
    // Kept because the turn still needs a page of the old pair after _activeSubstage has moved on.
    eSubstages previous = _activeSubstage;
    if (auto* s = Substage(previous)) s->CompleteSubstage();
    _stageIndex += forward ? 1 : -1;
    _activeSubstage = StageOrder[static_cast<size_t>(_stageIndex)];
    MakeupSubstageBase* next = ActiveSubstageComponent();
    if (next) next->InitColors();
    bool locked = IsPageLocked(_stageIndex);
    auto half = engine::Bind(this, &StageMakeup::PageHalfTurned);
    if (forward) {
        Show(_rightPageLocked, false);
        Show(_rightPageLocked, locked);
        // Forward turns from the old right page to the new left page, and the new right page is
        // switched on straight away. The back branch mirrors this.
        _makeupBookController->TurnPage(PageOf(previous, true), PageOf(_activeSubstage, false),
                                        engine::Bind(this, &StageMakeup::PageTurned, true), half);
        if (Node* page = PageOf(_activeSubstage, true)) page->SetActive(true);
    } else {
        Show(_leftPageLocked, false);
        Show(_leftPageLocked, locked);
        _makeupBookController->TurnPageBack(PageOf(previous, false), PageOf(_activeSubstage, true),
                                            engine::Bind(this, &StageMakeup::PageTurned, false), half);
        if (Node* page = PageOf(_activeSubstage, false)) page->SetActive(true);
    }
}

void StageMakeup::PageTurnStart() {
    openDelay.Kill();  // a pair left before it finished opening must not wake its tools afterwards
    OnPageRotateStarted.Raise();
    // Set before CheckNextButton, which reads it: if enough products are already on, the first
    // swipe makes the stage ready.
    _isPageRotated = true;
    _isRotating = true;
    CheckNextButton(false);
}

// OnDrag has already moved _stageIndex, so the lock shown is that of the new pair.
void StageMakeup::PageHalfTurned() {
    Show(_bookLock, false);
    Show(_bookLock, IsPageLocked(_stageIndex));
}

void StageMakeup::PageTurned(bool forward) {
    Show(_rightPageLocked, false);
    Show(_leftPageLocked, false);
    _isRotating = false;
    // _stageIndex already points to the new pair, so the old one is found by stepping back against
    // the turn. Going from 1 to 2 gives 1 and hides its left page; going from 2 to 1 gives 2 and
    // hides its right page.
    int previous = _stageIndex + (forward ? -1 : 1);
    if (previous >= 0 && previous < static_cast<int>(StageOrder.size()))
        if (Node* page = PageOf(StageOrder[static_cast<size_t>(previous)], !forward)) page->SetActive(false);
    OpenPagePair();
}

// Opens a pair in two steps, the objects at once and ActivateSubstage after OpenPageDelay. A
// locked pair gets neither, only its lock overlays.
void StageMakeup::OpenPagePair() {
    MakeupSubstageBase* substage = ActiveSubstageComponent();
    if (IsPageLocked(_stageIndex)) {
        Show(_rightPageLocked, true);
        Show(_leftPageLocked, true);
        return;
    }
    if (!substage) return;
    if (_stageIndex >= 4) Log::Error("HERE");
    substage->ActivateSubstageObjects();
    // The delayed call carries its own substage and index, so it opens the pair it was started
    // for, or nothing if that substage is gone.
    Handle<MakeupSubstageBase> opened(substage);
    int index = _stageIndex;
    openDelay = engine::CallAfter(
        *this, OpenPageDelay,
        [opened, index](StageMakeup& self) {
            if (opened) opened->ActivateSubstage(self.IsPageLocked(index));
        },
        true);
}

// ---------------------------------------------------------------------------------------------------
// Products and readiness

void StageMakeup::OnProduct() {
    if (!IsActive()) return;
    ShowPageHintLater();
    MakeupServices::CloseHint();
    ++_appliedProductCount;
    CheckNextButton(false);
}

void StageMakeup::ShowPageHintLater() {
    _delayedPageHint.Kill();  // one pending hint at a time: the newest product restarts the wait
    _delayedPageHint = engine::CallAfter(
        *this, PageHintDelay,
        [](StageMakeup& stage) {
            if (stage.IsActive()) Show(stage._pageHint, true);
        },
        true);
}

// Cancels a hint that is still waiting as well as hiding a visible one; otherwise it could appear
// just after the player had acted.
void StageMakeup::ClosePageHint() {
    _delayedPageHint.Kill();
    _delayedPageHint = {};
    Show(_pageHint, false);
}

// force skips the tests, for a stage that is not wired. Otherwise the event goes out on each
// product or turn once the conditions hold, so listeners can get it more than once.
void StageMakeup::CheckNextButton(bool force) {
    if (force || (IsActive() && isProductApplied() && _isPageRotated)) LevelManager::OnStageReadyToPass.Raise();
}

void StageMakeup::OnPlaced() {
    if (!IsActive()) return;
    // A new placement restarts the wait, so the camera change is timed from the newest piece.
    cameraDelay.Kill();
    cameraDelay =
        Tween::DelayedCall(
            MakeupServices::Vars().DelayCameraResetAfterPlacement, [] { MakeupServices::MakeupCamera(true); }, true)
            .SetTarget(this);
}

// ---------------------------------------------------------------------------------------------------
// Deactivation

void StageMakeup::DeactivateStage() {
    StageBase::DeactivateStage();
    zoomDelay.Kill();
    ClosePageHint();
    MakeupServices::PlayerCamera(true);
    Handle<StageMakeup> self(this);
    if (Node* bottom = _bottomPart.Get()) {
        const DefaultTween& align = MakeupServices::Vars().BottomAlignTween;
        // _base is hidden only when the tray has finished sliding down; with no tray it is hidden
        // at once.
        Tween::LocalMoveTo(bottom, BottomHiddenPos, align.Duration).SetEase(align.Ease).OnComplete([self] {
            if (self) Show(self->_base, false);
        });
    } else {
        Show(_base, false);
    }
}
