/*
 * Plays the reveal as a chain in which each step starts the next: OpenUnlock, OnPress, OpenChest,
 * TurnPage, ShowResult, Done. The birthday party leaves out the page turn and the result step and
 * goes from the chest to Done. Lambdas that capture the screen hold a Handle and test it, because
 * the screen may be gone when they run. OpenUnlock has to come first: it stores which spread to
 * show and arms the press.
 */
#include "meta/UnlockScreen.h"

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "levelflow/level/LevelManager.h"
#include "meta/Unlocker.h"

using engine::Handle;
using engine::Node;
using engine::RectTransform;
using engine::Tween;

namespace {

// Callers keep references into the result, so the fallback is a static and not a temporary. It
// supplies default tween settings when there is no GameConfig.
const TweenVariablesEditor& Tweens() {
    static const TweenVariablesEditor fallback;
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Tweens : fallback;
}

eEnvironments Environment() {
    auto* level = LevelManager::Instance();
    return level ? level->ActiveEnvironmentType : eEnvironments::College;
}

// The tween reads and writes through a handle, so a step that runs after the rect is destroyed
// does nothing.
Tween AnchoredTo(RectTransform* rect, glm::vec2 to, float seconds) {
    Handle<RectTransform> h(rect);
    return Tween::To<glm::vec2>([h] { return h ? h->AnchoredPosition() : glm::vec2(0); },
                                [h](glm::vec2 v) {
                                    if (h) h->SetAnchoredPosition(v);
                                },
                                to, seconds)
        .SetTarget(rect);
}

// Moves y alone: x is read afresh at each step, so a change made to x meanwhile is kept.
Tween AnchoredYTo(RectTransform* rect, float y, float seconds) {
    Handle<RectTransform> h(rect);
    return Tween::To<float>([h] { return h ? h->AnchoredPosition().y : 0.0f; },
                            [h](float v) {
                                if (h) h->SetAnchoredPosition({h->AnchoredPosition().x, v});
                            },
                            y, seconds)
        .SetTarget(rect);
}

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// The order of the tests is the priority: birthday beats cinema, and isSecond counts only when
// both are false.
std::string UnlockScreen::ResultText(bool birthday, bool cinema, bool isSecond) {
    if (birthday) return "服装解锁";
    if (cinema) return "美睫解锁";
    return isSecond ? "美瞳解锁" : "腮红解锁";
}

bool UnlockScreen::IsBirthday() const { return Environment() == eEnvironments::BirthdayParty; }

// The cinema uses SecondV1 whatever _isSecond says; elsewhere the flag picks FirstV2 when true and
// FirstV1 when false.
const UnlockScreen::UnlockData& UnlockScreen::Spread() const {
    if (Environment() == eEnvironments::Cinema) return SecondV1;
    return _isSecond ? FirstV2 : FirstV1;
}

// ---------------------------------------------------------------------------------------------------
// 1. Fade in, then wait for a press

void UnlockScreen::OpenUnlock(bool isSecond) {
    _isSecond = isSecond;
    if (_chest) _chest->SetSprite(_chestLocked);
    if (_unlockedText) _unlockedText->GetNode()->SetActive(false);
    Handle<UnlockScreen> self(this);
    // Runs when the fade-in completes, so presses during the fade are ignored. Without a base
    // group it runs at once.
    auto listen = [self] {
        if (!self) return;
        self->waitingForPress = true;
        self->press = TulvoSDK::InputManager::OnInputDown.Subscribe([self](glm::vec2) {
            if (self) self->OnPress();
        });
    };
    if (engine::CanvasGroup* group = _baseGroup.Get()) {
        group->GetNode()->SetActive(true);
        group->SetAlphaValue(0);
        const DefaultTween& fade = Tweens().DefaultFadeTween;
        Tween::FadeTo(_baseGroup, 1.0f, fade.Duration).SetEase(fade.Ease).OnComplete(listen);
    } else {
        listen();
    }
}

void UnlockScreen::Update() {
    if (waitingForPress && engine::Input::GetPointerDown()) OnPress();
}

void UnlockScreen::OnDisable() { press = {}; }

// 2. The first press opens the chest
void UnlockScreen::OnPress() {
    // The flag drops before anything else happens, so a press seen by both the event and Update
    // opens the chest once.
    if (!waitingForPress) return;
    waitingForPress = false;
    press = {};
    for (auto& element : _lockedElements) Show(element.Get(), false);
    OpenChest();
}

// 3. The chest opens and the book or card rises out of it
void UnlockScreen::OpenChest() {
    opened = true;
    // The animation stops before the reset, so that it cannot turn the node again afterwards.
    // glm's quaternion constructor takes w first, which makes (1, 0, 0, 0) no rotation.
    if (auto* rotator = _rotator.Get()) {
        rotator->StopAnimation();
        rotator->ResetValues();
        rotator->GetNode()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    bool birthday = IsBirthday();
    RectTransform* risen = birthday ? _cloth.Get() : _book.Get();
    if (birthday && _cloth) {
        Show(_cloth->GetNode(), true);
        // Only the clothing whose position equals ClothIndex is shown; an index outside the list
        // hides them all. Without a LevelManager the first one is used.
        int index = LevelManager::Instance() ? LevelManager::Instance()->ClothIndex : 0;
        for (size_t i = 0; i < _clothes.size(); ++i) Show(_clothes[i].Get(), static_cast<int>(i) == index);
    } else if (_book) {
        Show(_book->GetNode(), true);
    }
    if (_chest) _chest->SetSprite(_chestUnlocked);
    Show(_unlockGroup.Get(), true);

    const DefaultTween& appear = Tweens().DefaultAppearTween;
    const DefaultTween& disappear = Tweens().DefaultDisppearTween;
    Handle<UnlockScreen> self(this);
    auto sequence = engine::Sequence::Create();
    if (risen) {
        // Without a target the rect keeps its current height and only the scale changes.
        float riseY = _bookTargetPos ? _bookTargetPos->AnchoredPosition().y : risen->AnchoredPosition().y;
        sequence.Append(AnchoredYTo(risen, riseY, RiseSeconds).SetEase(appear.Ease))
            .Join(Tween::ScaleTo(risen->GetNode(), birthday ? 1.0f : 2.0f, RiseSeconds).SetEase(appear.Ease));
    } else {
        sequence.AppendInterval(RiseSeconds);
    }
    // Placed between the two moves, so the mask stays on for the whole rise and goes off at 0.75
    // s, before the centring starts.
    sequence.AppendCallback([self] {
        if (self && self->_mask) {
            self->_mask->SetEnabled(false);
            self->_mask->GetNode()->SetActive(false);
        }
    });
    // The chest leaves while the book or card moves to the centre; Join runs both in the same 0.6
    // s. The sequence lasts 0.75 + 0.6 = 1.35 s, and the intervals keep that length when a part is
    // absent.
    if (_chest) {
        sequence.Append(
            AnchoredYTo(RectTransform::Of(_chest->GetNode()), ChestOutY, CenterSeconds).SetEase(disappear.Ease));
        if (risen && _bookCenterPos)
            sequence.Join(AnchoredTo(risen, _bookCenterPos->AnchoredPosition(), CenterSeconds).SetEase(disappear.Ease));
    } else {
        sequence.AppendInterval(CenterSeconds);
    }
    sequence.SetTarget(this).OnComplete([self, birthday] {
        if (!self) return;
        if (birthday) {
            if (self->_unlockedText) self->_unlockedText->SetText(ResultText(true, false, false));
            // Done follows 2.4 s after the sequence, so about 3.75 s after the press.
            Tween::DelayedCall(DoneDelay, engine::Bind(self, &UnlockScreen::Done), true).SetTarget(self.Get());
        } else {
            self->TurnPage();
        }
    });
}

// 4b, 5. The page turns onto the unlocked spread
void UnlockScreen::TurnPage() {
    const UnlockData& spread = Spread();
    if (_rightPage) _rightPage->SetSprite(spread.RightPage);
    if (_unlockedText) _unlockedText->SetText(ResultText(false, Environment() == eEnvironments::Cinema, _isSecond));
    if (_rightPageLock) Show(_rightPageLock->GetNode(), true);
    Handle<UnlockScreen> self(this);
    // Copied, because the lambdas below run after this method has returned.
    std::string left = spread.LeftPage;
    // At 0.4 s, half the turn time, the turning page takes the left page's sprite and a half turn
    // about y of its own. Together with the pivot's 180 degrees that makes a full turn, which
    // leaves a picture unmirrored.
    engine::CallAfter(
        *this, TurnSeconds / 2,
        [left](UnlockScreen& self) {
            if (self._pivotPage) {
                self._pivotPage->SetSprite(left);
                self._pivotPage->GetNode()->SetLocalEulerAngles({0, 180, 0});
            }
            if (self._middleLock) Show(self._middleLock->GetNode(), true);
            if (self._pivotPageLock) Show(self._pivotPageLock->GetNode(), true);
            Show(self._middle.Get(), true);
        },
        true);
    // The turning page gives way to the fixed left page, which takes the same sprite, so the
    // picture carries on across the swap.
    auto turned = [self, left] {
        if (!self) return;
        if (self->_pivotPage) Show(self->_pivotPage->GetNode(), false);
        if (self->_leftPageLock) Show(self->_leftPageLock->GetNode(), true);
        if (self->_leftPage) {
            self->_leftPage->SetSprite(left);
            self->_leftPage->SetEnabled(true);
        }
        Tween::DelayedCall(ResultDelay, engine::Bind(self, &UnlockScreen::ShowResult), true).SetTarget(self.Get());
    };
    // Without a pivot the same 0.8 s pass, so the result comes 1.8 s after the start of the turn
    // either way.
    if (_pivot)
        Tween::LocalRotateBy(_pivot, {0, 180, 0}, TurnSeconds).OnComplete(turned);
    else
        Tween::DelayedCall(TurnSeconds, turned).SetTarget(this);
}

// 6. The result
void UnlockScreen::ShowResult() {
    const DefaultTween& appear = Tweens().DefaultAppearTween;
    const DefaultTween& fade = Tweens().DefaultFadeTween;
    if (Node* text = _unlockedText ? _unlockedText->GetNode() : nullptr) {
        text->SetActive(true);
        // The scale is zeroed before the tween is made, so the text grows from nothing instead of
        // appearing at full size.
        text->SetLocalScale(glm::vec3(0));
        Tween::ScaleTo(text, 1.0f, appear.Duration).SetEase(appear.Ease);
    }
    // The icons change at once but start to fade only 0.8 s later, which leaves time to see the
    // locks open.
    for (auto* lock : {_rightLock.Get(), _leftLock.Get()}) {
        if (!lock) continue;
        lock->SetSprite(_unlockedIcon);
        lock->SetNativeSize();
    }
    engine::CallAfter(
        *this, LocksFadeDelay,
        [fade](UnlockScreen& self) {
            for (auto* group : {self._rightPageLock.Get(), self._leftPageLock.Get(), self._middleLock.Get()})
                if (group) Tween::FadeTo(group, 0.0f, fade.Duration * 2).SetEase(fade.Ease);
            for (auto* lock : {self._rightLock.Get(), self._leftLock.Get()})
                if (lock) Tween::FadeTo(lock, 0.0f, fade.Duration * 2).SetEase(fade.Ease);
        },
        true);
    // Counted from the start of the result and not from the end of the fade: Done comes 1.6 s
    // after the locks begin to fade.
    Tween::DelayedCall(DoneDelay, engine::Bind(this, &UnlockScreen::Done), true).SetTarget(this);
}

// 7. Done: the event, then the fade-out and the end of the reveal
void UnlockScreen::Done() {
    // Raised before the fade-out, so listeners react while the reveal still covers the screen.
    Unlocker::OnUnlockscreenDone.Raise();
    Handle<Node> node(GetNode());
    const DefaultTween& fade = Tweens().DefaultFadeTween;
    if (_baseGroup) {
        // The handle is tested at the end of the fade because the node may already have been
        // destroyed by then.
        Tween::FadeTo(_baseGroup, 0.0f, fade.Duration * 2).SetEase(fade.Ease).OnComplete([node] {
            if (node) engine::Engine::Destroy(node.Get());
        });
    } else {
        engine::Engine::Destroy(GetNode());
    }
}
