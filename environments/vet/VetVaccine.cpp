/*
 * A tap starts two tweens side by side with the same duration and ease, one for the plunger and
 * one for the liquid. Only the liquid's tween carries the completion, so OnVaccineDone does not
 * depend on the plunger being there.
 */
#include "environments/vet/VetVaccine.h"

#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Tween;

void VetVaccine::ActivateInteraction() {
    TapInteraction::ActivateInteraction();
    if (engine::Node* base = _base.Get()) base->SetActive(true);
}

void VetVaccine::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTween tween = config ? config->Environments.Vet.VaccineTween : DefaultTween{};
    if (_vaccineBack)
        Tween::LocalMoveAxisTo(_vaccineBack, engine::Axis::Z, PlungerZ, tween.Duration).SetEase(tween.Ease);
    Handle<VetVaccine> self(this);
    // The event is static and is raised even if the vaccine was destroyed meanwhile; the handle is
    // tested after it, since a listener may destroy the vaccine too.
    auto done = [self] {
        OnVaccineDone.Raise();
        if (!self) return;
        Tween::DelayedCall(HideDelay, [self] {
            if (self && self->_base) BraloExtensions::ScaleDown(self->_base.Get());
        }).SetTarget(self.Get());
    };
    if (engine::Node* mask = _vaccineMask.Get()) {
        glm::vec3 s = mask->LocalScale();
        Tween::ScaleTo(_vaccineMask, glm::vec3(s.x, 0, s.z), tween.Duration).SetEase(tween.Ease).OnComplete(done);
    } else {
        // Without a liquid node a plain delay of the same length still ends the shot for the
        // listeners.
        Tween::DelayedCall(tween.Duration, done).SetTarget(this);
    }
}
