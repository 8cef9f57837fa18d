#pragma once
// A speech bubble: pops in, types its text one character (one Unicode code point, never half of one)
// at a time, waits, then calls its caller back; closing pops it out and hides it. The typing lives on
// the bubble: deactivating the bubble stops it, and its callback is then never called.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"

class PopupController final : public engine::Behaviour {
public:
    // Scene data
    engine::Handle<engine::Text> _text;
    std::string _message;                                           // when set, shown instead of the caller's text
    std::vector<std::shared_ptr<engine::AudioClip>> _speechAudios;  // one per doll; chosen, never played
    bool CloseBefore = false;  // read by the bubble sequencer: the open bubbles close first

    // Commands
    // Scale in over Tweens.DefaultAppearTween, then type at Game.Diary.TextSpawnLoop seconds a
    // character, wait Game.DollSelectionStage.DelayNextPopUp, call back (scaled game time).
    void ActivatePopup(const std::string& message, std::function<void()> callback);
    // Scale to 0 over Tweens.DefaultDisppearTween, call back, hide. Typing stops at once, so the
    // open callback of a bubble being closed never runs.
    void ClosePopup(std::function<void()> callback);
    void UpdateText();  // the label shows _message at once

    // Queries
    bool IsTyping() const { return typing.IsRunning(); }
    const std::shared_ptr<engine::AudioClip>& SpeechClip() const { return speechClip; }  // chosen at typing start

    // The code points of a UTF-8 text, each as its own bytes. A malformed byte is dropped.
    static std::vector<std::string> SplitCodePoints(std::string_view text);

private:
    static engine::Routine TypeText(engine::Handle<PopupController> self, std::vector<std::string> characters,
                                    float interval, float delay, std::function<void()> callback);
    void StartTyping(const std::string& message, std::function<void()> callback);
    void SetLabel(const std::string& text);

    engine::Tween scaleTween;
    engine::RoutineHandle typing;
    std::shared_ptr<engine::AudioClip> speechClip;
};
