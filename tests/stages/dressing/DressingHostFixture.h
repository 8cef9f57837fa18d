/*
 * Passes the game's dressing events on to one ExtraDressingHost: a tap opens the stage, a complete
 * button closes it, and the worn pieces go to the dressed figure. Boy and girl friend events are
 * both subscribed, and the girlFriend flag decides at each event which of them count.
 * Subscriptions live from OnEnable to OnDisable, the stage at most until the component is
 * destroyed.
 */
#pragma once
// Stands in for an environment that hosts the boy's or the girl friend's dressing: it listens to the
// tap on the figure, the worn pieces and the stage's complete button, as the home and the prom do.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "environments/ExtraDressingHost.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/prom/PromDressedBoy.h"
#include "environments/prom/PromSharonTapInteraction.h"
#include "stages/dressing/boy/BoyDressingCompleteButton.h"
#include "stages/dressing/boy/DressingBookController.h"
#include "stages/dressing/extragirl/ExtraGirlDressingBook.h"
#include "stages/dressing/extragirl/ExtraGirlDressingNextButton.h"

class DressingHostFixture final : public engine::Behaviour {
public:
    ExtraDressingHost host;
    engine::Handle<PromDressedBoy> dressed;
    bool girlFriend = false;

protected:
    void OnEnable() override {
        // The handlers hold this handle instead of a raw pointer and test it first, so one that
        // runs after the component is gone does nothing.
        engine::Handle<DressingHostFixture> self(this);
        subs.push_back(PromBoyTapInteraction::OnTapToBoy.Subscribe([self](engine::Node* n) {
            if (self && !self->girlFriend) self->host.Open(n);
        }));
        subs.push_back(PromSharonTapInteraction::OnTapToSharon.Subscribe([self](engine::Node* n) {
            if (self && self->girlFriend) self->host.Open(n);
        }));
        subs.push_back(BoyDressingCompleteButton::OnBoyDressingCompleted.Subscribe([self] {
            if (self && !self->girlFriend) self->host.Close();
        }));
        subs.push_back(ExtraGirlDressingNextButton::OnGirlDressingCompleted.Subscribe([self] {
            if (self && self->girlFriend) self->host.Close();
        }));
        subs.push_back(DressingBookController::OnClothesWorn.Subscribe(
            [self](const std::vector<engine::Handle<BoyClothPiece>>& worn) {
                // A worn list counts only while this host has a stage and a figure is set;
                // otherwise it is dropped.
                if (self && !self->girlFriend && self->host.Stage() && self->dressed)
                    self->dressed->OnClothesWorn(worn);
            }));
        subs.push_back(ExtraGirlDressingBook::OnClothesWorn.Subscribe(
            [self](const std::vector<engine::Handle<ExtraGirlClothPiece>>& worn) {
                if (self && self->girlFriend && self->host.Stage() && self->dressed) self->dressed->OnClothesWorn(worn);
            }));
    }
    // OnEnable appends, so without this a second enable would handle each event twice.
    void OnDisable() override { subs.clear(); }
    void OnDestroy() override { host.DestroyStage(); }

private:
    std::vector<engine::Subscription> subs;
};
