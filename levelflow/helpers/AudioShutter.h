#pragma once
// Makes an extra audio source of a scene follow the effects mute flag: volume 0 while effects are
// muted, else the volume it had when the shutter was set up.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class AudioShutter final : public engine::Behaviour {
public:
    // Adds a shutter to every audio source under `root` (itself included) that has none and is not one
    // of a sound manager's own three sources; scene and template builders call it on what they built.
    static void ShutExtraSources(engine::Node* root);

    engine::Handle<engine::AudioSource> _audioSource;  // defaults to the source on the same node
    float _lastVolume = 1;

    void Setup();  // takes the source and captures its volume (the builder calls it, or Awake does)
    void OnMusicStateChanged(bool obj);  // reads the saved flag, not the argument

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isSetUp = false;
    engine::Subscription sfxState;
};
