/*
 * Drives one memory slot of the diary: its pictures, its typed text, its unlock animation and the
 * start of its level. SetMemoryClosed gives the slot its environment, which the other methods then
 * use, so it comes first. A finished memory is filled by InitMemory, or by clearing the slot with
 * GetMemoryTargetAndDestroyPrev for a carried picture and typing the text with SpawnText. Unlock
 * fills the mask and hands over to UnlockFilled for the closing effects, and SetMemoryAsActive
 * starts the level. Config lookups fall back to defaults or empty values.
 */
#include "meta/MemoryContainer.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "meta/EnvironmentSaver.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }

const EnvironmentDatas* Data(eEnvironments env) {
    auto* config = Config();
    if (!config) return nullptr;
    // find and not operator[], which would add an empty entry to the shared config for an
    // environment it does not hold.
    auto it = config->Assets.Environments.find(env);
    return it == config->Assets.Environments.end() ? nullptr : &it->second;
}

const DiaryVars& Diary() {
    // Static because a reference is returned: it must outlive the call when there is no config.
    static const DiaryVars fallback;
    auto* config = Config();
    return config ? config->Game.Diary : fallback;
}

const TweenVariablesEditor& Tweens() {
    static const TweenVariablesEditor fallback;
    auto* config = Config();
    return config ? config->Tweens : fallback;
}

}  // namespace

void MemoryContainer::OnEnable() {
    // Hidden at each enable; UnlockFilled is what shows it, so a slot that is switched off and on
    // again comes back without the tag.
    if (auto* tag = _newTag.Get()) tag->GetNode()->SetActive(false);
}

EnvironmentSaver* MemoryContainer::SavedEnvironment() const { return _savedEnvironment.Get(); }

std::string MemoryContainer::DiaryText() const {
    const EnvironmentDatas* data = Data(environmentType);
    return data ? data->DiaryText : std::string();
}

// ---------------------------------------------------------------------------------------------------
// Closed and filled

void MemoryContainer::SetMemoryClosed(eEnvironments env, bool isForce) {
    environmentType = env;
    const EnvironmentDatas* data = Data(env);
    std::string reference = data ? data->RefImage : std::string();
    if (auto* inner = _dummyInner.Get()) inner->SetSprite(reference);
    if (auto* inner = _innerColored.Get()) inner->SetSprite(reference);
    // Players see numbers from 1: environment value 0 reads "1".
    if (auto* id = _IDText.Get()) id->SetText(std::to_string(static_cast<int>(env) + 1));
    // Only a forced close wipes the text and lets the next Unlock answer its callback again;
    // otherwise both are kept.
    if (isForce) {
        if (auto* text = _memoryText.Get()) text->SetText("");
        _unlockAnswered = false;
    }
}

// The argument is unused: the environment is the one set earlier by SetMemoryClosed.
void MemoryContainer::InitMemory(int) {
    auto* config = Config();
    Node* anchor = MemoryImagePos ? MemoryImagePos.Get() : GetNode();
    Node* made = config ? engine::Templates::Instantiate(config->Assets.EnvironmentSave, anchor) : nullptr;
    auto* saver = made ? made->GetComponentInChildren<EnvironmentSaver>(true) : nullptr;
    if (!saver) {
        // A copy without the saver component is of no use and would stay behind in the slot.
        if (made) engine::Engine::Destroy(made);
        engine::Log::Error("[MemoryContainer] no snapshot template with an EnvironmentSaver: " +
                           EnumName(environmentType) + " shows its reference picture");
    } else {
        // The old picture goes only once a usable new one exists, so a failed copy leaves the
        // slot's picture in place.
        if (auto* old = _savedEnvironment.Get(); old && old != saver) engine::Engine::Destroy(old->GetNode());
        _savedEnvironment = saver;
        made->SetLocalPosition(glm::vec3(0));
        made->SetLocalScale(glm::vec3(1));
        made->SetLocalEulerAngles({-90, 0, 0});
        saver->LoadEnvironmentData(environmentType);
    }
    if (auto* text = _memoryText.Get()) text->SetText(DiaryText());
}

Node* MemoryContainer::GetMemoryTargetAndDestroyPrev() {
    // The reference picture makes room for the snapshot about to arrive.
    if (auto* inner = _dummyInner.Get()) inner->GetNode()->SetActive(false);
    // The anchor may be the slot's own node, which is why the loop below spares the anchor itself
    // and destroys only nodes under it.
    Node* anchor = MemoryImagePos ? MemoryImagePos.Get() : GetNode();
    // Every picture already in the slot goes (the start-up one and any carried in earlier this run),
    // so a slot never holds more than the picture now on its way.
    for (auto* saver : anchor->GetComponentsInChildren<EnvironmentSaver>(true))
        if (saver->GetNode() != anchor) engine::Engine::Destroy(saver->GetNode());
    _savedEnvironment.Reset();
    return anchor;
}

// ---------------------------------------------------------------------------------------------------
// Typing

std::vector<std::string> MemoryContainer::Characters(const std::string& utf8) {
    // Splits by UTF-8 character, since typing byte by byte would show broken characters: "a€" is
    // four bytes but gives two entries.
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4
        // is 0xE, so three. A byte that fits no pattern counts as one, so the loop always moves
        // on.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A character cut off at the end of the string is taken as far as it goes, which also ends
        // the loop exactly at the end.
        if (i + length > utf8.size()) length = utf8.size() - i;
        out.push_back(utf8.substr(i, length));
        i += length;
    }
    return out;
}

float MemoryContainer::TypingStep(const std::string& text, const std::vector<std::string>& clips, int selectedDoll,
                                  float fallback) {
    size_t characters = Characters(text).size();
    // Keeps the modulo and the division below from running with zero.
    if (clips.empty() || characters == 0) return fallback;
    int n = static_cast<int>(clips.size());
    // Wraps any doll number into the list, negative ones too: with 4 clips, 5 gives 1, and -1
    // gives (-1 + 4) % 4 = 3.
    int index = ((selectedDoll % n) + n) % n;
    float length = engine::AudioClip::Load(clips[static_cast<size_t>(index)])->Length();
    // Spreads the voice clip over the characters: the whole text takes the clip's length divided
    // by TypingShare, however many characters it has.
    return length / (static_cast<float>(characters) * TypingShare);
}

void MemoryContainer::SpawnText(std::function<void()> callback) {
    if (!IsActiveAndEnabled()) {  // no routine runs on a hidden slot: the text shows whole
        if (auto* text = _memoryText.Get()) text->SetText(DiaryText());
        if (callback) callback();
        return;
    }
    engine::StartRoutine(*this, TypeText(Handle<MemoryContainer>(this), std::move(callback)));
}

// Both parameters are by value, so the coroutine owns them while it waits; SpawnText passes
// temporaries that are gone by then.
engine::Routine MemoryContainer::TypeText(Handle<MemoryContainer> self, std::function<void()> callback) {
    self->typing = true;
    if (auto* text = self->_memoryText.Get()) text->SetText("");
    co_await engine::WaitForSeconds(Diary().DelayToSpawnText);
    const EnvironmentDatas* data = Data(self->environmentType);
    // A copy, so the text being typed does not depend on the config during the waits.
    std::string whole = data ? data->DiaryText : std::string();
    float step = TypingStep(whole, data ? data->TextAudios : std::vector<std::string>{},
                            TulvoSDK::PlayerPrefManagerBase::SelectedDoll(), Diary().TextSpawnLoop);
    // Each character waits for its own moment from the start, so frame rounding never adds up and the
    // text ends with the voice.
    std::string shown;
    const double begin = engine::Time::time;
    double due = begin;
    for (const std::string& character : Characters(whole)) {
        shown += character;
        if (auto* text = self->_memoryText.Get()) text->SetText(shown);
        // With a step of 0.05 s the third character is due until 0.15 s after the start; if the
        // frame showing it comes at 0.11 s, the wait is 0.04 s and not a full step.
        due += step;
        co_await engine::WaitForSeconds(static_cast<float>(due - engine::Time::time));
    }
    // Cleared before the callback, which therefore finds the slot no longer typing.
    self->typing = false;
    if (callback) callback();
}

// ---------------------------------------------------------------------------------------------------
// Unlock

std::string MemoryContainer::PercentText(float maskScaleY) {
    // Rounds to the nearest whole percent: a scale of 0.256 reads "26%".
    return std::to_string(static_cast<long>(std::lround(maskScaleY * 100.0f))) + "%";
}

void MemoryContainer::Unlock(std::function<void()> callback) {
    // A slot that is already unlocked replays its particles without filling again. Its callback
    // runs at once, but only if none has been accepted since the last forced close.
    if (_isUnlocked) {
        if (auto* particle = _unlockParticle.Get()) particle->Play();
        if (!_unlockAnswered) {
            _unlockAnswered = true;
            if (callback) callback();
        }
        return;
    }
    // Both flags are set before the fill starts, so a second call during the animation takes the
    // branch above: it starts no second fill and its callback is not run.
    _isUnlocked = true;
    _unlockAnswered = true;
    if (auto* percent = _percentageText.Get()) {
        percent->SetText("0%");
        percent->GetNode()->SetActive(true);
        percent->GetNode()->SetLocalScale(glm::vec3(1));
    }
    Handle<MemoryContainer> self(this);
    Node* mask = _innerMask.Get();
    // With no mask to fill, the closing effects follow at once.
    if (!mask) {
        UnlockFilled(std::move(callback));
        return;
    }
    Handle<Node> maskHandle(mask);
    // Fills from the mask's present height up to full, changing y alone. The setter and the update
    // test the handle, as the mask may be destroyed while the tween runs.
    Tween::To<float>([maskHandle] { return maskHandle ? maskHandle->LocalScale().y : 1.0f; },
                     [maskHandle](float y) {
                         if (!maskHandle) return;
                         glm::vec3 s = maskHandle->LocalScale();
                         maskHandle->SetLocalScale({s.x, y, s.z});
                     },
                     1.0f, Diary().MemoryUnlockDuration)
        .SetTarget(mask)
        .OnUpdate([self, maskHandle] {
            // The percentage is read back from the mask, so the number follows the height on
            // screen, easing included.
            if (self && maskHandle && self->_percentageText)
                self->_percentageText->SetText(PercentText(maskHandle->LocalScale().y));
        })
        .OnComplete(engine::Bind(self, &MemoryContainer::UnlockFilled, std::move(callback)));
}

void MemoryContainer::UnlockFilled(std::function<void()> callback) {
    const TweenVariablesEditor& tweens = Tweens();
    Handle<MemoryContainer> self(this);
    // Compares the stored unlock count, not this slot's own number, and the limit itself still
    // shows the tag.
    if (TulvoSDK::PlayerPrefManagerBase::UnlockedEnvironments() <= NewTagUpTo)
        if (auto* tag = _newTag.Get()) tag->GetNode()->SetActive(true);
    if (auto* percent = _percentageText.Get()) {
        Handle<Node> text(percent->GetNode());
        // The tween settings are copied, because the delayed call runs after this method has
        // returned.
        DefaultTween out = tweens.DefaultDisppearTween;
        // Runs beside the punch below and not as part of it, so the callback does not wait for the
        // percentage to vanish.
        Tween::DelayedCall(UnlockHoldDelay, [text, out] {
            if (!text) return;
            Tween::ScaleTo(text, 0.0f, out.Duration).SetEase(out.Ease).OnComplete([text] {
                if (text) text->SetActive(false);
            });
        }).SetTarget(this);
    }
    if (auto* particle = _unlockParticle.Get()) particle->Play();
    // The slot grows to the punch scale, holds it and returns to 1; only then is the caller told.
    engine::Sequence::Create()
        .Append(Tween::ScaleTo(GetNode(), UnlockPunchScale, tweens.DefaultAppearTween.Duration)
                    .SetEase(tweens.DefaultAppearTween.Ease))
        .AppendInterval(UnlockPunchPause)
        .Append(Tween::ScaleTo(GetNode(), 1.0f, tweens.DefaultDisppearTween.Duration)
                    .SetEase(tweens.DefaultDisppearTween.Ease))
        .SetTarget(this)
        .OnComplete([self, callback = std::move(callback)] {
            // The callback goes first and the handle is tested after it, since what the caller
            // does may remove the slot.
            if (callback) callback();
            if (self && self->_starPof) self->_starPof->Play();
        });
}

// ---------------------------------------------------------------------------------------------------
// Starting its level

void MemoryContainer::SetMemoryAsActive() {
    auto* game = TulvoSDK::GameManagerBase::Instance();
    // While a game is being played nothing is touched, so a second call cannot start the level
    // again or switch its environment.
    if (game && game->GameState == TulvoSDK::eGameState::Playing) return;
    if (auto* tag = _newTag.Get()) tag->GetNode()->SetActive(false);
    if (auto* particle = _unlockParticle.Get()) particle->Stop();
    auto* level = LevelManager::Instance();
    // Set before StartGame and before the level can be built, so both find the chosen environment.
    if (level) level->ActiveEnvironmentType = environmentType;
    if (game) game->StartGame();
    if (auto* tutorial = TutorialManager::Instance()) tutorial->CloseTutorial();
    TransitionController::OnTransitionStarted.Raise();
    Node* anchor = MemoryImagePos ? MemoryImagePos.Get() : GetNode();
    // With a camera manager the view is sent to the picture's anchor and the level is not built
    // within this call.
    if (auto* cameras = CameraManager::Instance())
        cameras->SetMemoryCamera(anchor);
    else if (level)
        level->Init();  // no camera to blend: the level is built at once
}
