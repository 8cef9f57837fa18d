/*
 * Starts the movers and a delayed call in one go; the popups' callback then sets done before it
 * raises the park's static event.
 */
#include "environments/amusementpark/AmusementParkCarouselStage.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "environments/amusementpark/EnvironmentAmusementPark.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;

void AmusementParkCarouselStage::Activate() {
    for (auto& horse : _horses)
        if (auto* mover = horse.Get()) mover->StartAnimation();
    // A repeated Activate within the delay replaces the pending call, so the bubbles are not
    // started twice.
    bubbles.Kill();
    bubbles = engine::CallAfter(*this, BubblesDelay, [](AmusementParkCarouselStage& self) {
        PopupSpawner::Play(self._popupSpawner.Get(), engine::Bind(&self, &AmusementParkCarouselStage::OnPopupsDone));
    });
}

void AmusementParkCarouselStage::OnPopupsDone() {
    done = true;
    EnvironmentAmusementPark::OnMinistageCompleted.Raise();
}
