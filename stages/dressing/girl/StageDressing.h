#pragma once
// The girl's dressing stage: makes the target sprites of every wardrobe of the level on the doll, plays
// the environment's speech bubbles when it has some, opens the wardrobe book and shows the
// environment's dressing hint. Its next button completes the stage.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "framework/config/GameEnums.h"
#include "framework/config/SerializedDictionary.h"
#include "levelflow/level/StageBase.h"
#include "levelflow/level/StageEvents.h"

class WardrobeBookController;

struct EnvironmentHintData {
    std::string Message;
    std::string Emoji;  // sprite
};
using EnvironmentHintDictionary = SerializedDictionary<eEnvironments, EnvironmentHintData>;
using PopupsDictionary = SerializedDictionary<eEnvironments, engine::Handle<engine::Node>>;  // the spawner's node

class StageDressing final : public StageBase {
public:
    static inline engine::Event<>& OnDressingStage = StageEvents::OnDressingStage;  // the stage has activated
    static inline engine::Event<> OnDressingStageCompleted;                         // the stage has deactivated

    static constexpr float BubblesDelay = 1.5f;  // seconds before the bubbles, and before the hint
    static constexpr float BookLeaveDepth = -5;  // local z the book leaves to

    // Scene wiring
    engine::Handle<WardrobeBookController> _wardrobeBookController;  // inactive until opened
    engine::Handle<engine::Node> _targetPosContainer;
    engine::Handle<engine::Node> _environmentHint;
    engine::Handle<engine::Text> _hintText;
    engine::Handle<engine::SpriteRenderer> _emojiSprite;
    EnvironmentHintDictionary HintsDict;
    PopupsDictionary PopupsDict;

    // StageBase
    void ActivateStage() override;
    void DeactivateStage() override;
    void OnNextStageButton() override;

    // Queries
    bool IsWardrobeOpen() const { return wardrobeOpened; }

private:
    void OpenWardrobe();

    bool wardrobeOpened = false;
};
