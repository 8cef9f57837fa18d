/*
 * Enables one audio source when the level manager announces the second environment stage,
 * listening only while this component is itself enabled.
 */
#include "environments/SecondEnvironmentAudio.h"

#include "levelflow/level/LevelManager.h"

void SecondEnvironmentAudio::OnEnable() {
    engine::Handle<SecondEnvironmentAudio> self(this);
    second = LevelManager::OnEnvironmentStageSecond.Subscribe([self] {
        if (self)
            if (auto* source = self->_sourceToActivate.Get()) source->SetEnabled(true);
    });
}

void SecondEnvironmentAudio::OnDisable() { second = {}; }
