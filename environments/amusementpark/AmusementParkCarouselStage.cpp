#include "environments/amusementpark/AmusementParkCarouselStage.h"

#include "engine/core/Bind.h"
#include "environments/amusementpark/EnvironmentAmusementPark.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;

void AmusementParkCarouselStage::Activate() {
    for (auto& horse : _horses)
        if (auto* mover = horse.Get()) mover->StartAnimation();
    Handle<AmusementParkCarouselStage> self(this);
    bubbles.Kill();
    bubbles = engine::Tween::DelayedCall(BubblesDelay, [self] {
                  if (!self) return;
                  PopupSpawner::Play(self->_popupSpawner.Get(),
                                     engine::Bind(self, &AmusementParkCarouselStage::OnPopupsDone));
              }).SetTarget(this);
}

void AmusementParkCarouselStage::OnPopupsDone() {
    done = true;
    EnvironmentAmusementPark::OnMinistageCompleted.Raise();
}
