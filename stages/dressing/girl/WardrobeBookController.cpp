/*
 * Drives a page-turning book of clothes. OnEnable builds the spreads once, subscribes to input and
 * level events and slides the book in; OnAligned then shows the hold hint and asks for the opening
 * turn. SwitchPage prepares the leaf, advances _pageCounter and schedules three delayed steps. The
 * last, OnPageRotated, settles the wardrobes on the flat pages and releases the _isRotating lock
 * shortly after. Wardrobes are moved between the pages and the leaf's two groups rather than
 * remade, so the steps depend on running in that order.
 */
#include "stages/dressing/girl/WardrobeBookController.h"

#include <cstdlib>

#include "engine/core/Bind.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/Sprite.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/TweenManager.h"
#include "environments/StageEnvironments.h"
#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "shell/ad/AD.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/dressing/girl/Wardrobe.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;

namespace {

// Fixed points of a turn, as shares of Game.DressingStage.PageRotationTween.Duration, and fixed waits.
constexpr float ActivateShare = 0.1f;
constexpr float SwapShare = 0.5f;
constexpr float RotatedShare = 0.92f;
constexpr float UnlockSwipesAfter = 0.2f;
constexpr float AlignedWait = 0.55f;
constexpr float NextButtonDelay = 0.25f;
constexpr float NextButtonDelayPark = 2.75f;
constexpr float LeaveDepth = -3;
constexpr int SortLow = 20;
constexpr int SortHigh = 40;
constexpr glm::vec3 BackFace{0, 180, 0};

const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }
// Returns a copy read at each call; without a config the callers work with default-constructed
// values.
DressingStageVars Vars() { return Config() ? Config()->Game.DressingStage : DressingStageVars{}; }

void SetSprite(const Handle<engine::SpriteRenderer>& renderer, const std::string& name) {
    // An empty name keeps the picture already shown, so a spread without an image does not blank
    // the page.
    if (renderer && !name.empty()) renderer->SetSprite(name);
}

void SetSortingOrders(const Handle<SortingGroup>& front, int frontOrder, const Handle<SortingGroup>& back,
                      int backOrder) {
    if (front) front->SetSortingOrder(frontOrder);
    if (back) back->SetSortingOrder(backOrder);
}

void SetActive(const Handle<Wardrobe>& wardrobe, bool active) {
    if (wardrobe) wardrobe->GetNode()->SetActive(active);
}

}  // namespace

// With 3 spreads the counters 2, 3, 4 give 2, 0, 1 and -1, -2, -3 give 1, 2, 0. Given two or more
// spreads, neighbouring counters give different indexes, so a turn changes the spread in either
// direction. The count test also keeps the remainder from dividing by zero.
int WardrobeBookController::SpreadIndex(int counter, int count) { return count > 0 ? std::abs(counter % count) : 0; }

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void WardrobeBookController::OnEnable() {
    auto* level = LevelManager::Instance();
    // The spreads outlive a disable, so enabling again must not add them twice. Without a level
    // the flag stays false and a later enable can still build.
    if (!built && level) {
        built = true;
        for (const WardrobeData& data : level->GetWardrobeData()) {
            WardrobeSpread spread{data.LeftPageImage, data.RightPageImage, data.MidPart, {}, {}};
            auto make = [](const std::string& name, const PageData& page) -> Wardrobe* {
                Node* node = engine::Templates::Instantiate(name, page.VisualBase.Get());
                Wardrobe* wardrobe = node ? node->GetComponent<Wardrobe>() : nullptr;
                if (node && !wardrobe) Log::Error("[WardrobeBook] template \"" + name + "\" has no Wardrobe");
                // Wardrobes start hidden; a turn switches on the ones it brings in.
                if (node) node->SetActive(false);
                return wardrobe;
            };
            // A template that fails leaves a null handle but keeps its spread, so the remaining
            // pages still turn; Place and SetActive skip null wardrobes.
            spread.LeftWardrobe = make(data.LeftWardrobe, _leftPage);
            spread.RightWardrobe = make(data.RightWardrobe, _rightPage);
            PageImages.push_back(std::move(spread));
        }
        if (Node* leaf = _rollingPaper.Get()) leaf->SetActive(true);
        if (Config())
            if (auto it = Config()->Assets.Environments.find(level->ActiveEnvironmentType);
                it != Config()->Assets.Environments.end())
                SetSprite(_backPage, it->second.WardrobeCoverImage);
    }

    Handle<WardrobeBookController> self(this);
    listeners.push_back(TulvoSDK::InputManager::OnDrag.Subscribe(engine::Bind(self, &WardrobeBookController::OnDrag)));
    listeners.push_back(StageEnvironments::OnEnvironmentStage.Subscribe(
        engine::Bind(self, &WardrobeBookController::OnEnvironmentStage)));
    listeners.push_back(
        LevelManager::OnClothPulled.Subscribe(engine::Bind(self, &WardrobeBookController::OnClothPulled)));
    listeners.push_back(
        LevelManager::OnClothPlaced.Subscribe(engine::Bind(self, &WardrobeBookController::OnClothPlaced)));
    // Two press handlers, in this order: the swipe hint closes, then re-arms once a piece is worn.
    listeners.push_back(TulvoSDK::InputManager::OnInputDown.Subscribe([self](glm::vec2) {
        if (!self) return;
        self->_swipeHintTween.Kill();
        self->CloseSwipeHint();
    }));
    listeners.push_back(TulvoSDK::InputManager::OnInputDown.Subscribe([self](glm::vec2) {
        if (!self || !self->_isFirstObjectPlaced) return;
        // A press restarts the wait, so the hint appears only after a full period without one:
        // with a period of 5 s, presses at 0 s and 3 s open it at 8 s.
        self->_swipeHintTween = engine::CallAfter(*self, Vars().SwipeHintOpenPeriod,
                                                  [](WardrobeBookController& book) { book.OpenSwipeHint(); });
    }));

    if (PageImages.empty()) {
        // A level without wardrobes would leave the player with nothing to do: let the stage be passed.
        Log::Error("[WardrobeBook] the level has no wardrobes: the next button opens at once");
        if (Node* next = _nextStageButton.Get()) next->SetActive(true);
        LevelManager::OnStageReadyToPass.Raise();
        return;
    }
    // The opening is a chain: this slide to z 0, then AlignedWait, then the first turn. The early
    // return above skips it, as there is no spread to turn to.
    DefaultTween align = Vars().SelectedOutfitAlignTween;
    Tween::LocalMoveAxisTo(GetNode(), engine::Axis::Z, 0, align.Duration)
        .SetEase(align.Ease)
        .OnComplete(engine::Bind(self, &WardrobeBookController::OnAligned));
}

void WardrobeBookController::OnDisable() {
    // Empties the list that OnEnable fills, so enabling again does not pile a second set of
    // handlers on the first.
    listeners.clear();
    _swipeHintTween.Kill();
}

void WardrobeBookController::Update() {
    if (!_isRotating && engine::Input::GetKeyDown(engine::KeyCode::B)) SwitchPage(true, {}, false);
}

void WardrobeBookController::OnAligned() {
    engine::CallAfter(*this, AlignedWait, [](WardrobeBookController& book) {
        book.OpenHint(Vars().HoldHint);
        book.SwitchPage(true, {}, true);
    });
}

void WardrobeBookController::OnDrag(glm::vec2 drag) {
    auto* level = LevelManager::Instance();
    // Drags are ignored while a turn runs, a piece is in hand or an ad holds the level; with no
    // level manager only the turn counts.
    if (_isRotating || (level && (level->IsHandBusy || level->IsAdLock))) return;
    float required = Vars().RequiredSwipeToRotate;
    // Dragging right goes back and dragging left goes on. The comparison is strict: with a
    // threshold of 50, a drag of exactly 50 does nothing and -51 turns to the next spread.
    if (drag.x > required)
        SwitchPage(false, {}, false);
    else if (drag.x < -required)
        SwitchPage(true, {}, false);
}

// ---------------------------------------------------------------------------------------------------
// Turning

void WardrobeBookController::Place(Wardrobe* wardrobe, Node* parent, glm::vec3 euler, bool activate) {
    // Reparents the wardrobe and resets its local position and angles, since it moves between
    // parents that face different ways. With activate false its active state stays as it was; it
    // is not hidden.
    if (!wardrobe || !parent) return;
    Node* node = wardrobe->GetNode();
    node->SetParent(parent, false);
    node->SetLocalPosition(glm::vec3(0));
    node->SetLocalEulerAngles(euler);
    if (activate) node->SetActive(true);
}

void WardrobeBookController::SwitchPage(bool isNext, std::function<void()> callback, bool isFirst) {
    int count = static_cast<int>(PageImages.size());
    // A refused turn drops its callback too, so a caller cannot count on it being run.
    if (_isRotating || count == 0) return;
    // Set before the event is raised, so a listener that asks for another turn is refused instead
    // of nesting one.
    _isRotating = true;
    ++turns;
    OnPageRotateStarted.Raise();
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(eSFXTypes::PageTurn);
    if (auto* tutorials = TutorialManager::Instance()) tutorials->CloseTutorial();
    CloseSwipeHint();
    if (Node* base = _base.Get()) base->SetActive(true);

    // For d = 1 s the incoming wardrobe comes on at 0.1 s, the leaf changes faces at 0.5 s,
    // OnPageRotated runs at 0.92 s and swipes unlock at 1.12 s. The leaf's rotation takes the full
    // d, so it ends before the unlock at 0.92 d + 0.2 as long as d is below 2.5 s.
    float d = Vars().PageRotationTween.Duration;
    const WardrobeSpread& cur = PageImages[SpreadIndex(_pageCounter, count)];
    const WardrobeSpread& next = PageImages[SpreadIndex(_pageCounter + (isNext ? 1 : -1), count)];
    Node* frontGroup = _frontPageSortingGroup ? _frontPageSortingGroup->GetNode() : nullptr;
    Node* backGroup = _backPageSortingGroup ? _backPageSortingGroup->GetNode() : nullptr;
    Node* leaf = _rollingPaper.Get();
    Handle<Wardrobe> activateLater;
    if (isNext) {
        std::string cover;
        if (isFirst && Config())
            if (auto* level = LevelManager::Instance())
                if (auto it = Config()->Assets.Environments.find(level->ActiveEnvironmentType);
                    it != Config()->Assets.Environments.end())
                    cover = it->second.WardrobeCoverImage;
        // On the opening turn the leaf shows the environment's cover in place of an outgoing right
        // page.
        SetSprite(_backPage, isFirst ? cover : cur.RightPageImage);
        // The outgoing right wardrobe rides on the leaf's back while the incoming one waits on the
        // page beneath. With a single spread both calls move the same wardrobe, and the second one
        // wins.
        Place(cur.RightWardrobe.Get(), backGroup, BackFace, false);
        Place(next.RightWardrobe.Get(), _rightPage.VisualBase.Get(), glm::vec3(0), false);
        activateLater = next.RightWardrobe;
        SetSprite(_rightPage.PageSprite, next.RightPageImage);
        if (leaf && _rollingPaperInitial) leaf->SetLocalRotation(_rollingPaperInitial->LocalRotation());
        SetSortingOrders(_frontPageSortingGroup, SortLow, _backPageSortingGroup, SortHigh);
    } else {
        // Going back mirrors the forward turn: the outgoing left page rides on the leaf's front,
        // and the leaf starts from its target rotation and turns by -180 degrees.
        SetSprite(_frontPage, cur.LeftPageImage);
        Place(cur.LeftWardrobe.Get(), frontGroup, glm::vec3(0), false);
        Place(next.LeftWardrobe.Get(), _leftPage.VisualBase.Get(), glm::vec3(0), false);
        activateLater = next.LeftWardrobe;
        SetSprite(_leftPage.PageSprite, next.LeftPageImage);
        if (leaf && _rollingPaperTarget) leaf->SetLocalRotation(_rollingPaperTarget->LocalRotation());
        SetSortingOrders(_frontPageSortingGroup, SortHigh, _backPageSortingGroup, SortLow);
    }
    engine::CallAfter(*this, d * ActivateShare,
                      [activateLater](WardrobeBookController&) { SetActive(activateLater, true); });
    if (leaf) {
        leaf->SetActive(true);
        Tween::LocalRotateBy(leaf, glm::vec3(0, isNext ? 180.0f : -180.0f, 0), d);
    }
    // Taken before the counter moves, because the half-turn step must still find the outgoing
    // spread once CurrentSpread() already means the incoming one. Starting from 0, a forward turn
    // with three spreads shows index 1.
    int oldSpread = SpreadIndex(_pageCounter, count);
    _pageCounter += isNext ? 1 : -1;

    engine::CallAfter(*this, d * SwapShare, [isNext, oldSpread](WardrobeBookController& book) {
        // The delayed step looks its spreads up again by index instead of keeping references into
        // PageImages, and gives up if the list has been emptied.
        int n = static_cast<int>(book.PageImages.size());
        if (n == 0) return;
        const WardrobeSpread& shown = book.PageImages[book.CurrentSpread()];
        const WardrobeSpread& old = book.PageImages[oldSpread];
        SetSprite(book._midPart, shown.MidPart);
        Node* front = book._frontPageSortingGroup ? book._frontPageSortingGroup->GetNode() : nullptr;
        Node* back = book._backPageSortingGroup ? book._backPageSortingGroup->GetNode() : nullptr;
        if (isNext) {
            // At half turn the other face of the leaf comes into view: the sorting orders swap and
            // that face takes the incoming spread's picture and wardrobe.
            SetSortingOrders(book._frontPageSortingGroup, SortHigh, book._backPageSortingGroup, SortLow);
            SetSprite(book._frontPage, shown.LeftPageImage);
            Place(shown.LeftWardrobe.Get(), front, glm::vec3(0), true);
            // With one spread, old and shown are the same, and hiding the old wardrobe would
            // remove the one just laid on the page.
            if (n > 1) SetActive(old.RightWardrobe, false);
        } else {
            SetSortingOrders(book._frontPageSortingGroup, SortLow, book._backPageSortingGroup, SortHigh);
            SetSprite(book._backPage, shown.RightPageImage);
            Place(shown.RightWardrobe.Get(), back, BackFace, true);
            if (n > 1) SetActive(old.LeftWardrobe, false);
        }
    });
    engine::CallAfter(*this, d * RotatedShare,
                      [isNext, isFirst, callback = std::move(callback)](WardrobeBookController& book) {
                          book.OnPageRotated(isNext, isFirst, callback);
                      });
}

void WardrobeBookController::OnPageRotated(bool isNext, bool isFirst, std::function<void()> callback) {
    int n = static_cast<int>(PageImages.size());
    if (n == 0) return;
    const WardrobeSpread& shown = PageImages[CurrentSpread()];
    if (isFirst) {
        if (shown.RightWardrobe) shown.RightWardrobe->ActivateTutorial();
        // The next button waits 0.25 s after the opening turn, or 2.75 s in the park.
        engine::CallAfter(*this, IsPark() ? NextButtonDelayPark : NextButtonDelay, [](WardrobeBookController& book) {
            if (Node* next = book._nextStageButton.Get()) next->SetActive(true);
        });
    }
    if (isNext) {
        // The old left wardrobe has stayed on its page under the turning leaf until now; it goes
        // just before the new one takes its place. The counter has already advanced, so the old
        // spread is at counter - 1 here and at counter + 1 after a backward turn.
        if (n > 1) SetActive(PageImages[SpreadIndex(_pageCounter - 1, n)].LeftWardrobe, false);
        Place(shown.LeftWardrobe.Get(), _leftPage.VisualBase.Get(), glm::vec3(0), false);
        SetSprite(_leftPage.PageSprite, shown.LeftPageImage);
    } else {
        if (n > 1) SetActive(PageImages[SpreadIndex(_pageCounter + 1, n)].RightWardrobe, false);
        Place(shown.RightWardrobe.Get(), _rightPage.VisualBase.Get(), glm::vec3(0), false);
        SetSprite(_rightPage.PageSprite, shown.RightPageImage);
    }
    if (!isFirst) Kesh::AD::OpenPlaque(Kesh::AD::AdNames::level_win);
    if (Node* leaf = _rollingPaper.Get()) leaf->SetActive(false);
    // PunchClothes skips pieces that are not active in the hierarchy, so this comes after both
    // wardrobes have been placed and switched on.
    if (shown.RightWardrobe) shown.RightWardrobe->PunchClothes();
    if (shown.LeftWardrobe) shown.LeftWardrobe->PunchClothes();
    // The lock is still held here, so a SwitchPage call made directly from the callback is
    // ignored.
    if (callback) callback();
    engine::CallAfter(*this, UnlockSwipesAfter, [](WardrobeBookController& book) { book._isRotating = false; });
}

// ---------------------------------------------------------------------------------------------------
// Hints

bool WardrobeBookController::IsPark() const {
    auto* level = LevelManager::Instance();
    return level && level->ActiveEnvironmentType == eEnvironments::Park;
}

void WardrobeBookController::OpenHint(const std::string& text) {
    Node* hint = _hintBase.Get();
    if (IsPark() || !hint) return;
    if (auto* label = _hintText.Get()) label->SetText(text);
    hint->SetActive(true);
    DefaultTween appear = Config() ? Config()->Tweens.DefaultAppearTween : DefaultTween{};
    // A closing tween still running would go on shrinking the hint and then switch it off, so it
    // is killed before the hint grows.
    engine::TweenManager::KillTarget(hint);
    Tween::ScaleTo(hint, 1.0f, appear.Duration).SetEase(appear.Ease);
}

void WardrobeBookController::CloseHint() {
    Node* hint = _hintBase.Get();
    if (!hint) return;
    DefaultTween hide = Config() ? Config()->Tweens.DefaultDisppearTween : DefaultTween{};
    engine::TweenManager::KillTarget(hint);
    Handle<Node> handle(hint);
    Tween::ScaleTo(hint, 0.0f, hide.Duration).SetEase(hide.Ease).OnComplete([handle] {
        if (handle) handle->SetActive(false);
    });
}

void WardrobeBookController::OpenSwipeHint() {
    // With a single spread there is nothing else to swipe to, so the hint stays away.
    if (IsPark() || PageImages.size() <= 1) return;
    if (Node* hint = _swipeHintBase.Get()) hint->SetActive(true);
}

void WardrobeBookController::CloseSwipeHint() {
    if (Node* hint = _swipeHintBase.Get()) hint->SetActive(false);
}

void WardrobeBookController::OnClothPulled() {
    // Until the first piece is worn, pulling one replaces the hold text with the place text.
    if (!_isFirstObjectPlaced) OpenHint(Vars().PlaceHint);
}

void WardrobeBookController::OnClothPlaced() {
    if (_isFirstObjectPlaced) return;
    // Also arms the press handler that reopens the swipe hint. Later placements return above, so
    // this change of hints happens once.
    _isFirstObjectPlaced = true;
    CloseHint();
    OpenSwipeHint();
}

void WardrobeBookController::OnEnvironmentStage() {
    DefaultTween align = Vars().SelectedOutfitAlignTween;
    // The node is switched off only when the move ends, and OnDisable then ends the subscriptions.
    Tween::LocalMoveAxisTo(GetNode(), engine::Axis::Z, LeaveDepth, align.Duration)
        .SetEase(engine::Ease::InBack)
        .OnComplete(engine::Bind(GetNode(), &Node::SetActive, false));
}
