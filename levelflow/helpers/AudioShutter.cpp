/*
 * Remembers a source's volume once, then switches between that volume and 0 as the effects flag
 * changes.
 */
#include "levelflow/helpers/AudioShutter.h"

#include "engine/core/Node.h"
#include "framework/audio/SoundManagerBase.h"
#include "framework/prefs/PlayerPrefManagerBase.h"

void AudioShutter::ShutExtraSources(engine::Node* root) {
    if (!root) return;
    root->ForEachInSubtree([](engine::Node& node) {
        auto* source = node.GetComponent<engine::AudioSource>();
        // Nodes that already have a shutter are passed over, so calling this again on the same
        // tree adds no second one.
        if (!source || node.GetComponent<AudioShutter>()) return;
        if (auto* sound = node.GetComponentInParent<SoundManagerBase>()) {
            if (sound->MusicSource.Get() == source || sound->SFXGameAudioSource.Get() == source ||
                sound->SFXUIAudioSource.Get() == source)
                return;
        }
        node.AddComponent<AudioShutter>()->Setup();
    });
}

// Must run while the source has its unmuted volume, because whatever it reads becomes the volume
// restored later. A source assigned beforehand is kept.
void AudioShutter::Setup() {
    if (!_audioSource) _audioSource = GetNode()->GetComponent<engine::AudioSource>();
    if (auto* source = _audioSource.Get()) _lastVolume = source->Volume();
    isSetUp = true;
}

void AudioShutter::Awake() {
    // Skipped after an earlier Setup, so the captured volume is not read again.
    if (!isSetUp) Setup();
}

void AudioShutter::OnEnable() {
    sfxState = SoundManagerBase::OnSFXStateChanged.Subscribe([h = engine::Handle<AudioShutter>(this)](bool muted) {
        if (h) h->OnMusicStateChanged(muted);
    });
    // The event reports changes only, so the saved state is applied here on each enable.
    OnMusicStateChanged(TulvoSDK::PlayerPrefManagerBase::IsSFXMuted());
}

void AudioShutter::OnDisable() { sfxState = {}; }

// A source set up at 0.6 goes to 0 when muted and back to 0.6 after; a volume set elsewhere in
// between is overwritten.
void AudioShutter::OnMusicStateChanged(bool) {
    if (auto* source = _audioSource.Get())
        source->SetVolume(TulvoSDK::PlayerPrefManagerBase::IsSFXMuted() ? 0.0f : _lastVolume);
}
