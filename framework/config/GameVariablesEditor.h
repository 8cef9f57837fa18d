/*
 * Holds the tuning values of the Game section as plain structs, one for each stage or effect,
 * gathered as members of GameVariablesEditor. Each struct with a Fields method passes its members
 * to a reader by key, and nested structs are handed over the same way, which gives paths such as
 * Game.DressingStage.DressingDoll. A member is filled only if Fields names it; otherwise it keeps
 * the default written beside it. Adding a value therefore takes two edits, the member and its line
 * in Fields.
 */
#pragma once
// Section Game of the configuration asset: level rewards, colours, and the tuning of every stage.
// Templates and sprites are names (engine::Templates, Sprite::Get).
#include <string>
#include <vector>

#include "engine/core/common/Color.h"
#include "framework/motion/DefaultTween.h"

// Has no Fields method of its own; GameVariablesEditor reads the inherited member in its own
// Fields.
struct GameVariablesEditorBase {
    int MaxContinueAmount = 1;
};

struct InteractableVars {
    DefaultTweenFloat ScaleUpTween;
    float StayDuration = 1;
    DefaultTween ScaleDownTween;
    // R can be any type that is callable with a key and a member. Members are passed by reference
    // so that the reader can write into them.
    template <class R>
    void Fields(R& r) {
        r("ScaleUpTween", ScaleUpTween);
        r("StayDuration", StayDuration);
        r("ScaleDownTween", ScaleDownTween);
    }
};

// Same shape as FlashVars but with different key names, so a JSON block for one does not fit the
// other.
struct TransitionVars {
    DefaultTweenFloat TransitionFadeInTween;
    DefaultTweenDelay TransitionFadeOutTween;
    template <class R>
    void Fields(R& r) {
        r("TransitionFadeInTween", TransitionFadeInTween);
        r("TransitionFadeOutTween", TransitionFadeOutTween);
    }
};

struct FlashVars {
    DefaultTweenFloat FlashFadeInTween;
    DefaultTweenDelay FlashFadeOutTween;
    template <class R>
    void Fields(R& r) {
        r("FlashFadeInTween", FlashFadeInTween);
        r("FlashFadeOutTween", FlashFadeOutTween);
    }
};

struct CheerVars {
    // Starts empty, so the texts come from the configuration alone.
    std::vector<std::string> CheerTexts;
    float MoveUpAmount = 1;
    DefaultTweenDelay MoveUpTween;
    DefaultTweenDelay FadeOutTween;
    template <class R>
    void Fields(R& r) {
        r("CheerTexts", CheerTexts);
        r("MoveUpAmount", MoveUpAmount);
        r("MoveUpTween", MoveUpTween);
        r("FadeOutTween", FadeOutTween);
    }
};

struct DiaryVars {
    float DelayToSpawnText = 0.5f;
    float TextSpawnLoop = 0.01f;
    float MemoryUnlockDuration = 1.5f;
    float DelayAfterTextSpawned = 0.5f;
    template <class R>
    void Fields(R& r) {
        r("DelayToSpawnText", DelayToSpawnText);
        // This key and the next go through the reader's Optional call, so a type used as R here
        // must offer that method besides the plain call.
        r.Optional("TextSpawnLoop", TextSpawnLoop);
        r.Optional("MemoryUnlockDuration", MemoryUnlockDuration);
        r("DelayAfterTextSpawned", DelayAfterTextSpawned);
    }
};

struct ObjectDraggingVars {
    // The defaults in this struct are what remains when the reader reports a field as faulty: a
    // bad DelayToOpenReset leaves 0.5 in place while the other fields are still read.
    float DelayToOpenReset = 0.5f;
    float CollisionDelay = 0.1f;
    DefaultTween PositionResetTween;
    template <class R>
    void Fields(R& r) {
        r("DelayToOpenReset", DelayToOpenReset);
        r("CollisionDelay", CollisionDelay);
        r("PositionResetTween", PositionResetTween);
    }
};

struct DollSelectionStageVars {
    std::string HintDollSelect;
    DefaultTweenPunch DollSelectPunch;
    DefaultTween DollsDisappearTween;
    DefaultTweenDelay DollPullAlignTween;
    std::string HintBackgroundPull;
    float DelayAfterPullToOutfit = 0.5f;
    // Separate from RequiredSwipeToRotate in DressingStageVars, though both start at 100; changing
    // one leaves the other as it is.
    float RequiredSwipeToPull = 100;
    std::vector<std::string> PopupTexts;
    float DelayNextPopUp = 0.5f;
    float DelayAfterAllPopups = 0.5f;
    DefaultTween DollCenterAlignTween;
    template <class R>
    void Fields(R& r) {
        r("HintDollSelect", HintDollSelect);
        r("DollSelectPunch", DollSelectPunch);
        r("DollsDisappearTween", DollsDisappearTween);
        r("DollPullAlignTween", DollPullAlignTween);
        r("HintBackgroundPull", HintBackgroundPull);
        r("DelayAfterPullToOutfit", DelayAfterPullToOutfit);
        r("RequiredSwipeToPull", RequiredSwipeToPull);
        r("PopupTexts", PopupTexts);
        r("DelayNextPopUp", DelayNextPopUp);
        r("DelayAfterAllPopups", DelayAfterAllPopups);
        r("DollCenterAlignTween", DollCenterAlignTween);
    }
};

struct DressingStageVars {
    // Empty by default, and CheckReferences reports an empty name, so the configuration has to
    // supply it.
    std::string DressingDoll;  // template
    std::string HoldHint;
    std::string PlaceHint;
    DefaultTween SelectedOutfitAlignTween;
    DefaultTween PageRotationTween;
    DefaultTweenPunch ClothPiecePunchTween;
    float RequiredSwipeToRotate = 100;  // screen pixels
    DefaultTween HandMoveTween;
    float FastMovementMultiplier = 1.5f;
    DefaultTween PullRotateTween;
    // The single 0 sets all three components, so the default offset is zero on each axis.
    glm::vec3 PullRotateOffset{0};
    DefaultTweenDelay PullTween;
    glm::vec3 PullPosition{0};
    float DelayToResetOnRelease = 0.2f;
    float CameraResetDelay = 0.5f;
    // Measured in the world, unlike the swipe threshold above, which is in screen pixels and does
    // not scale with the scene.
    float MinSnapDistance = 1;  // world units
    float DelayToCheckRelease = 0.2f;
    float SwipeHintOpenPeriod = 2;
    template <class R>
    void Fields(R& r) {
        r("DressingDoll", DressingDoll);
        r("HoldHint", HoldHint);
        r("PlaceHint", PlaceHint);
        r("SelectedOutfitAlignTween", SelectedOutfitAlignTween);
        r("PageRotationTween", PageRotationTween);
        r("ClothPiecePunchTween", ClothPiecePunchTween);
        r("RequiredSwipeToRotate", RequiredSwipeToRotate);
        r("HandMoveTween", HandMoveTween);
        r("FastMovementMultiplier", FastMovementMultiplier);
        r("PullRotateTween", PullRotateTween);
        r("PullRotateOffset", PullRotateOffset);
        r("PullTween", PullTween);
        r("PullPosition", PullPosition);
        r("DelayToResetOnRelease", DelayToResetOnRelease);
        r("CameraResetDelay", CameraResetDelay);
        r("MinSnapDistance", MinSnapDistance);
        r("DelayToCheckRelease", DelayToCheckRelease);
        r.Optional("SwipeHintOpenPeriod", SwipeHintOpenPeriod);
    }
};

// The three delays and the four tweens are independent values; nothing here ties a delay to the
// length of the tween it is used with.
struct EnvironmentStageVars {
    float MoveDelayAfterHandBringed = 0.3f;
    DefaultTween MoveToEnvironmentTween;
    DefaultTweenV3 HandRotationTween;
    DefaultTween LastRotationSnapTween;
    float DelayAutoInteraction = 1;
    DefaultTweenJump JumpTween;
    float DelayToCompleteButton = 1;
    template <class R>
    void Fields(R& r) {
        r("MoveDelayAfterHandBringed", MoveDelayAfterHandBringed);
        r("MoveToEnvironmentTween", MoveToEnvironmentTween);
        r("HandRotationTween", HandRotationTween);
        r("LastRotationSnapTween", LastRotationSnapTween);
        r("DelayAutoInteraction", DelayAutoInteraction);
        r("JumpTween", JumpTween);
        r("DelayToCompleteButton", DelayToCompleteButton);
    }
};

struct MakeupVars {
    DefaultTweenDelay DollZoomTween;
    float DelayAfterDollZoom = 0.3f;
    DefaultTween BottomAlignTween;
    DefaultTween BookAlignTween;
    float DelayToBookOpenAfterAlign = 0.3f;
    // One of three members with this name. Game, Game.DressingStage and Game.MakeupStage each read
    // their own copy, so a change to one page turn does not reach the others.
    DefaultTween PageRotationTween;
    glm::vec3 BrushColorPickOffset{0};
    glm::vec3 BrushPaintOffset{0};
    // Read from Game.MakeupStage, apart from the CollisionDelay in ObjectDraggings that has the
    // same default of 0.1.
    float CollisionDelay = 0.1f;
    DefaultTween PieceSnapTween;
    DefaultTween ResetTween;
    float DelayCameraResetAfterPlacement = 0.5f;
    float EyelashTargetAlpha = 1;
    DefaultTween DollResetTween;
    DefaultTween BrushPullTween;
    DefaultTweenFloat ShakeTween;
    // A whole number, like RequiredMakeupToNextButton, while the delays around it are floats.
    int ShakeLoopAmount = 4;
    int RequiredMakeupToNextButton = 3;
    template <class R>
    void Fields(R& r) {
        r("DollZoomTween", DollZoomTween);
        r("DelayAfterDollZoom", DelayAfterDollZoom);
        r("BottomAlignTween", BottomAlignTween);
        r("BookAlignTween", BookAlignTween);
        r("DelayToBookOpenAfterAlign", DelayToBookOpenAfterAlign);
        r("PageRotationTween", PageRotationTween);
        r("BrushColorPickOffset", BrushColorPickOffset);
        r("BrushPaintOffset", BrushPaintOffset);
        r("CollisionDelay", CollisionDelay);
        r("PieceSnapTween", PieceSnapTween);
        r("ResetTween", ResetTween);
        r("DelayCameraResetAfterPlacement", DelayCameraResetAfterPlacement);
        r("EyelashTargetAlpha", EyelashTargetAlpha);
        r("DollResetTween", DollResetTween);
        r("BrushPullTween", BrushPullTween);
        r("ShakeTween", ShakeTween);
        r("ShakeLoopAmount", ShakeLoopAmount);
        r("RequiredMakeupToNextButton", RequiredMakeupToNextButton);
    }
};

// Kept as a struct although it holds one tween, so its key sits one level down, at
// Game.DogSelectionStage.ShelterMoveTween.
struct DogSelectionVars {
    DefaultTween ShelterMoveTween;
    template <class R>
    void Fields(R& r) {
        r("ShelterMoveTween", ShelterMoveTween);
    }
};

// The root of the section: GameConfig passes it to the reader under the key Game. Member names,
// not type names, match the keys, so MakeupVars is found under MakeupStage and CheerVars under
// Cheering.
struct GameVariablesEditor : GameVariablesEditorBase {
    engine::Color SpriteColor{1, 1, 1, 1};
    int LevelRewardAmount = 50;
    engine::Color NextButtonClosedColor{0.6f, 0.6f, 0.6f, 1};
    // As a mask, each bit stands for one layer: the default 1 sets bit 0 alone, and bits 0 and 3
    // together would be 1 + 8 = 9. A layer's index must not be written here in place of its bit.
    int DragLayer = 1;  // physics layer mask
    DefaultTween PageRotationTween;
    // Sits directly under Game and not inside DressingStage. CheckReferences reports it when
    // empty, as it does DressingDoll.
    std::string BoyDressingStage;  // template
    InteractableVars Interactables;
    TransitionVars Transitions;
    FlashVars Flash;
    CheerVars Cheering;
    ObjectDraggingVars ObjectDraggings;
    DiaryVars Diary;
    DollSelectionStageVars DollSelectionStage;
    DressingStageVars DressingStage;
    EnvironmentStageVars EnvironmentStage;
    MakeupVars MakeupStage;
    DogSelectionVars DogSelectionStage;
    DefaultTween DollMoveTween;
    template <class R>
    void Fields(R& r) {
        // The inherited member is listed here because the base has no Fields; without this line it
        // would stay at 1 whatever the file says.
        r.Optional("MaxContinueAmount", MaxContinueAmount);
        r("SpriteColor", SpriteColor);
        r("LevelRewardAmount", LevelRewardAmount);
        r("NextButtonClosedColor", NextButtonClosedColor);
        r("DragLayer", DragLayer);
        r("PageRotationTween", PageRotationTween);
        r("BoyDressingStage", BoyDressingStage);
        r("Interactables", Interactables);
        r("Transitions", Transitions);
        r("Flash", Flash);
        r("Cheering", Cheering);
        r("ObjectDraggings", ObjectDraggings);
        r("Diary", Diary);
        r("DollSelectionStage", DollSelectionStage);
        r("DressingStage", DressingStage);
        r("EnvironmentStage", EnvironmentStage);
        r("MakeupStage", MakeupStage);
        r("DogSelectionStage", DogSelectionStage);
        r("DollMoveTween", DollMoveTween);
    }
};
