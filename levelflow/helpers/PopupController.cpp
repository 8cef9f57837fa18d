/*
 * Runs one speech bubble through its cycle: scale in, type, pause, call back, and later scale out
 * and hide. ActivatePopup ends in StartTyping, which picks the text, clip and timings and starts
 * the TypeText routine on text already split into code points. Opening and closing share the
 * scaleTween and typing handles and both stop them first, so that an old run cannot write over a
 * new one. Without a configuration, built-in timings are used.
 */
#include "levelflow/helpers/PopupController.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/routine/Routines.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManagerBase.h"

using engine::Handle;
using engine::Tween;

namespace {

const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }

// Bytes of the code point that starts with `lead`, or 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only begin an overlong form of an ASCII
    // character.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    // A lead byte above 0xF4 would encode a value past U+10FFFF, the end of Unicode.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::vector<std::string> PopupController::SplitCodePoints(std::string_view text) {
    std::vector<std::string> out;
    size_t dropped = 0;
    for (size_t i = 0; i < text.size();) {
        size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // The length test comes first, so the loop below cannot read past the end. The bytes C3 A9
        // give one entry of two bytes; E2 82 at the end of a text lacks its third byte, so both
        // are dropped in turn.
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) whole = IsContinuation(static_cast<unsigned char>(text[i + k]));
        if (!whole) {
            ++dropped;
            // Only one byte is skipped, so a whole character right after a bad lead byte is still
            // found.
            ++i;
            continue;
        }
        out.emplace_back(text.substr(i, length));
        i += length;
    }
    if (dropped > 0)
        engine::Log::Warning("[PopupController] " + std::to_string(dropped) +
                             " malformed UTF-8 bytes left out of a bubble text");
    return out;
}

void PopupController::ActivatePopup(const std::string& message, std::function<void()> callback) {
    engine::Node* node = GetNode();
    // The node has to be active by the end of the scale-in, since StartTyping gives up on an
    // inactive bubble.
    if (!node->ActiveSelf()) node->SetActive(true);
    engine::StopRoutine(typing);
    scaleTween.Kill();
    float s = node->LocalScale().x;
    SetLabel("");
    const auto* config = Config();
    DefaultTween appear = config ? config->Tweens.DefaultAppearTween : DefaultTween{};
    node->SetLocalScale(glm::vec3(0));
    scaleTween = Tween::ScaleTo(node, glm::vec3(s), appear.Duration)
                     .SetEase(appear.Ease)
                     .OnComplete(engine::Bind(this, &PopupController::StartTyping, message, std::move(callback)));
}

void PopupController::StartTyping(const std::string& message, std::function<void()> callback) {
    if (!IsActiveAndEnabled()) return;  // hidden during the scale-in: the bubble has nothing more to say
    const auto* config = Config();
    float interval = config ? config->Game.Diary.TextSpawnLoop : 0.01f;
    float delay = config ? config->Game.DollSelectionStage.DelayNextPopUp : 0.5f;
    // PopupSpawner passes an empty string, so its bubbles type whatever _message holds.
    const std::string& text = _message.empty() ? message : _message;
    int doll = TulvoSDK::PlayerPrefManagerBase::SelectedDoll();
    speechClip.reset();
    // The doll's own clip is used only with three or more clips: with two, doll 1 still gets the
    // first.
    if (_speechAudios.size() > 2 && doll >= 0 && static_cast<size_t>(doll) < _speechAudios.size())
        speechClip = _speechAudios[static_cast<size_t>(doll)];
    else if (!_speechAudios.empty())
        speechClip = _speechAudios.front();
    typing = engine::StartRoutine(
        *this, TypeText(Handle<PopupController>(this), SplitCodePoints(text), interval, delay, std::move(callback)));
}

// Text and callback are taken by value so that they live in the routine's own frame across the
// waits; self is a handle, tested again before each label change.
engine::Routine PopupController::TypeText(Handle<PopupController> self, std::vector<std::string> characters,
                                          float interval, float delay, std::function<void()> callback) {
    std::string shown;
    for (const auto& character : characters) {
        shown += character;
        if (self) self->SetLabel(shown);
        // The wait follows the last character too: 20 characters at 0.01 s plus a 0.5 s delay put
        // the callback about 0.7 s after the start.
        co_await engine::WaitForSeconds(interval);
    }
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
    co_await engine::NextFrame();
}

void PopupController::ClosePopup(std::function<void()> callback) {
    engine::StopRoutine(typing);
    scaleTween.Kill();
    const auto* config = Config();
    DefaultTween disappear = config ? config->Tweens.DefaultDisppearTween : DefaultTween{};
    Handle<engine::Node> node(GetNode());
    scaleTween = Tween::ScaleTo(node, glm::vec3(0), disappear.Duration)
                     .SetEase(disappear.Ease)
                     .OnComplete([node, callback = std::move(callback)] {
                         // The callback runs while the node is still active and might destroy it,
                         // so the handle is tested afterwards.
                         if (callback) callback();
                         if (node) node->SetActive(false);
                     });
}

void PopupController::UpdateText() { SetLabel(_message); }

void PopupController::SetLabel(const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(text);
}
