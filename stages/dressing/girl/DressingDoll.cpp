/*
 * Dresses the doll in the selected character's sprites when enabled and then reacts to events of
 * the level and the stages. The first placed hair moves the doll's own hair sprite to the
 * wardrobe, the makeup stage swaps in the high-resolution picture and zooms the doll, and the
 * outline is refreshed with each placed piece until the dressing ends. All subscriptions sit in
 * one list.
 */
#include "stages/dressing/girl/DressingDoll.h"

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "environments/StageEnvironments.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "stages/dressing/girl/DefaultHairController.h"
#include "stages/dressing/girl/StageDressing.h"
#include "stages/makeup/StageMakeup.h"
#include "stages/selection/DollAssets.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void DressingDoll::OnEnable() {
    const DollData* doll = DollAssets::SelectedDoll();
    // Without a selected doll the sprites stay as they were wired.
    if (doll) {
        if (_doll) _doll->SetSprite(doll->Doll);
        if (_dollHires) _dollHires->SetSprite(doll->DollHiRes);
        if (auto* hair = _defaultHairController.Get(); hair && hair->HairSprite)
            hair->HairSprite->SetSprite(doll->DollHair);
    }
    if (auto* cameras = CameraManager::Instance()) cameras->SetDollTarget(GetNode());
    Handle<DressingDoll> self(this);
    listeners.push_back(LevelManager::OnHairPlaced.Subscribe(engine::Bind(self, &DressingDoll::HairHandOver)));
    listeners.push_back(StageMakeup::OnMakeupStage.Subscribe(engine::Bind(self, &DressingDoll::MakeupZoom)));
    listeners.push_back(StageEnvironments::OnEnvironmentStage.Subscribe([self] {
        if (self && self->_sortingGroup) self->_sortingGroup->SetEnabled(true);
    }));
    listeners.push_back(LevelManager::OnClothPlaced.Subscribe([self] {
        if (self && self->_outlineEffect) self->_outlineEffect->Refresh();
    }));
    listeners.push_back(StageDressing::OnDressingStageCompleted.Subscribe([self] {
        if (self && self->_outlineEffect) self->_outlineEffect->SetOutlineEnabled(false);
    }));
}

// Clearing the list drops every subscription; OnEnable adds them all again, so leftovers would
// make each event run twice.
void DressingDoll::OnDisable() { listeners.clear(); }

void DressingDoll::MakeupZoom() {
    auto* config = TulvoSDK::GameConfig::Instance();
    auto* level = LevelManager::Instance();
    if (!config || !level) return;
    float fade = config->Tweens.DefaultFadeTween.Duration;
    if (auto* hires = _dollHires.Get()) {
        hires->GetNode()->SetActive(true);
        // Alpha starts at 0 so that the picture does not flash at full strength before its fade.
        // The normal picture begins to fade only after NormalFadeDelay, which gives this one a
        // head start.
        hires->SetColor({1, 1, 1, 0});
        Tween::FadeTo(hires, 1.0f, fade).SetEase(engine::Ease::Linear);
    }
    if (auto* normal = _doll.Get())
        Tween::FadeTo(normal, 0.0f, fade).SetEase(engine::Ease::Linear).SetDelay(NormalFadeDelay);
    if (Node* pose = level->MakeupDollPos.Get()) {
        Node* self = GetNode();
        const DefaultTweenDelay& zoom = config->Game.MakeupStage.DollZoomTween;
        // The doll leaves its old parent for the level node before the tweens start, so that
        // parent no longer moves it during the zoom.
        self->SetParent(level->GetNode(), true);
        Tween::MoveTo(self, pose->Position(), zoom.Tween.Duration).SetEase(zoom.Tween.Ease).SetDelay(zoom.Delay);
        // The world scale counts the pose's parents too: a pose of scale 2 under a parent of 1.5
        // gives 3.
        Tween::ScaleTo(self, BraloExtensions::GetWorldScale(pose), zoom.Tween.Duration)
            .SetEase(zoom.Tween.Ease)
            .SetDelay(zoom.Delay);
    }
    if (Node* targets = _makeupTargets.Get()) targets->SetActive(true);
}

// Works once: the handle is emptied at the end, so later hair placements return at the first test.
// The doll's own hair is destroyed even when no wardrobe piece has registered to take its sprite.
void DressingDoll::HairHandOver() {
    DefaultHairController* own = _defaultHairController.Get();
    if (!own) return;
    auto* level = LevelManager::Instance();
    if (ClothPiece* piece = level ? level->DefaultHairOnWardrobe.Get() : nullptr) {
        if (auto* sprite = piece->ClothSprite(); sprite && own->HairSprite)
            sprite->SetSprite(own->HairSprite->GetSprite());
        // Switching the piece on runs ClothPiece::Init, which makes the back copy, so the sprite
        // is handed over before this.
        piece->GetNode()->SetActive(true);
    }
    engine::Engine::Destroy(own->GetNode());
    _defaultHairController.Reset();
}
