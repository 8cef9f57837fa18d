#pragma once
// A diary memory: one per environment, its index in the diary the environment's number, two a page.
// It shows the environment's reference picture while closed, the saved snapshot once the environment
// has been finished, its number, a memory text typed letter by letter at the pace of the memory's
// voice clip, an unlock animation with a percentage and a "new" tag. Making it active starts its
// environment. Slots take no taps of their own.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/graphics/Text.h"
#include "framework/config/GameEnums.h"
#include "framework/motion/Scaler.h"

class EnvironmentSaver;

class MemoryContainer : public engine::Behaviour {
public:
    static constexpr float TypingShare = 1.35f;       // the typing takes 1/1.35 of the clip
    static constexpr float UnlockHoldDelay = 0.5f;    // full mask to the percentage's exit
    static constexpr float UnlockPunchScale = 1.05f;  // the slot's pop at the end of the unlock
    static constexpr float UnlockPunchPause = 0.5f;
    static constexpr int NewTagUpTo = 9;  // the "new" tag shows while "UnlockedEnvironments" is at most this

    // Scene wiring
    engine::Handle<engine::Node> MemoryImagePos;           // pictures land here; the memory camera follows it
    engine::Handle<engine::SpriteRenderer> _dummyInner;    // placeholder: the reference picture
    engine::Handle<engine::SpriteRenderer> _innerColored;  // the reference picture under the unlock mask
    engine::Handle<engine::Node> _innerMask;               // y scale runs to 1 during the unlock
    engine::Handle<TulvoSDK::Scaler> _newTag;
    engine::Handle<engine::Text> _memoryText;
    engine::Handle<engine::Text> _IDText;          // environment value + 1
    engine::Handle<engine::Text> _percentageText;  // "0%" to "100%" during the unlock
    engine::Handle<engine::ParticleSystem> _starPof;
    engine::Handle<engine::ParticleSystem> _unlockParticle;
    eEnvironments environmentType = eEnvironments::College;

    // Commands
    void SetMemoryClosed(eEnvironments env, bool isForce);  // isForce also empties the text and re-arms the unlock
    void InitMemory(int index);                             // the saved snapshot and the whole text
    engine::Node* GetMemoryTargetAndDestroyPrev();          // the anchor, emptied of earlier pictures
    void SpawnText(std::function<void()> callback);         // types the text, then calls back
    // The unlock animation, then the callback. A slot already unlocked in this run only plays its
    // particle; it still calls back once after each force close (a replay), so the diary goes on.
    void Unlock(std::function<void()> callback);
    void SetMemoryAsActive();  // starts the environment; ignored while a level is playing

    // Queries
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsTyping() const { return typing; }
    EnvironmentSaver* SavedEnvironment() const;
    // Seconds a character: the clip's length / (characters x 1.35); `fallback` without a clip or text.
    static float TypingStep(const std::string& text, const std::vector<std::string>& clips, int selectedDoll,
                            float fallback);
    static std::vector<std::string> Characters(const std::string& utf8);  // one entry a code point
    static std::string PercentText(float maskScaleY);                     // "46%" for 0.456

protected:
    void OnEnable() override;  // the "new" tag hides

private:
    static engine::Routine TypeText(engine::Handle<MemoryContainer> self, std::function<void()> callback);
    void UnlockFilled(std::function<void()> callback);
    std::string DiaryText() const;

    engine::Handle<EnvironmentSaver> _savedEnvironment;  // the picture InitMemory made
    bool _isUnlocked = false;                            // set by the first unlock; kept for the whole run
    bool _unlockAnswered = false;  // an unlock request has been (or is being) answered since the last force close
    bool typing = false;
};
