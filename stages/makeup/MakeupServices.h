#pragma once
// What the makeup stage and its tools ask of their neighbours, in one place: the configuration records
// they read (with code defaults when the asset is missing), the makeup camera, haptics, sounds and the
// gesture hints. Every call is safe when the neighbour is not in the scene.
#include <cstdint>

#include "engine/core/Node.h"
#include "framework/audio/HapticTypes.h"
#include "framework/audio/SoundTypes.h"
#include "framework/config/AssetVariablesEditor.h"
#include "framework/config/ConfigSections.h"
#include "framework/config/GameVariablesEditor.h"

class MakeupServices final {
public:
    // Configuration
    static const MakeupVars& Vars();              // Game.MakeupStage
    static const ObjectDraggingVars& Dragging();  // Game.ObjectDraggings
    static const DressingStageVars& Dressing();   // Game.DressingStage
    static const TweenVariablesEditor& Tweens();  // Tweens
    static const MakeupData& Data();              // Assets.Makeup
    static uint32_t DragLayerMask();              // Game.DragLayer
    static int DragLayer();                       // the lowest layer in the mask, for drag planes

    // Neighbours
    static void MakeupCamera(bool instant);  // switch to the makeup camera
    static void PlayerCamera(bool instant);
    static void Haptic(eHaptics kind);
    static void Sound(eSFXTypes kind);
    static void TapHint(const engine::Node* at);  // a tap hint at the node's screen position
    static void DragHint(const engine::Node* from, const engine::Node* to);
    static void CloseHint();
    static void LockInput();
    static void UnlockInput();
    static bool IsInputLocked();
    static bool IsHandBusy();

    // Shared motions
    static void Punch(engine::Node* node);  // scale 1, then Game.DressingStage.ClothPiecePunchTween
};
