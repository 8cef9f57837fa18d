#pragma once
// One full-screen reveal: it fades in, waits for a press anywhere, opens the chest, lifts the makeup
// book (or, in the birthday party, the clothing card) out of it, turns the book's page onto the spread
// just unlocked, shows the result text, raises Unlocker::OnUnlockscreenDone 2.4 s later and fades out
// and destroys itself. A press counts whether the input hub sees it or not (the reveal covers the HUD).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/motion/Rotator.h"

class UnlockScreen final : public engine::Behaviour {
public:
    struct UnlockData {
        std::string RightPage;  // sprites of one book spread
        std::string LeftPage;
    };

    static constexpr float RiseSeconds = 0.75f;
    static constexpr float CenterSeconds = 0.6f;
    static constexpr float TurnSeconds = 0.8f;
    static constexpr float ResultDelay = 1.0f;     // after the turn
    static constexpr float LocksFadeDelay = 0.8f;  // after the result
    static constexpr float DoneDelay = 2.4f;       // after the result
    static constexpr float ChestOutY = -1500;

    // Scene wiring
    engine::Handle<engine::CanvasGroup> _baseGroup;
    engine::Handle<engine::Node> _unlockGroup;
    engine::Handle<engine::Text> _unlockedText;
    engine::Handle<engine::Image> _chest;
    std::string _chestLocked, _chestUnlocked;  // sprites
    std::vector<engine::Handle<engine::Node>> _lockedElements;
    engine::Handle<TulvoSDK::Rotator> _rotator;
    engine::Handle<engine::Image> _mask;
    engine::Handle<engine::RectTransform> _bookTargetPos;
    engine::Handle<engine::RectTransform> _bookCenterPos;
    engine::Handle<engine::RectTransform> _book;
    engine::Handle<engine::RectTransform> _cloth;
    std::vector<engine::Handle<engine::Node>> _clothes;
    engine::Handle<engine::Image> _rightPage, _leftPage, _pivotPage;
    engine::Handle<engine::Node> _pivot;
    engine::Handle<engine::Node> _middle;
    engine::Handle<engine::CanvasGroup> _rightPageLock, _leftPageLock, _middleLock;
    engine::Handle<engine::Image> _pivotPageLock;
    engine::Handle<engine::Image> _rightLock, _leftLock;
    std::string _unlockedIcon;  // sprite
    UnlockData FirstV1, FirstV2, SecondV1;

    // Commands
    void OpenUnlock(bool isSecond);

    // Queries
    bool IsSecond() const { return _isSecond; }
    bool IsWaitingForPress() const { return waitingForPress; }
    bool IsOpened() const { return opened; }
    static std::string ResultText(bool birthday, bool cinema, bool isSecond);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void OnPress();
    void OpenChest();
    void TurnPage();
    void ShowResult();
    void Done();
    bool IsBirthday() const;
    const UnlockData& Spread() const;

    bool _isSecond = false;
    bool waitingForPress = false;
    bool opened = false;
    engine::Subscription press;
};
