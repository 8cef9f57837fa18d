/*
 * Keeps one shared list of enabled listeners: OnEnable appends and OnDisable erases, so a listener
 * is listed only between the two.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<AudioListener*>& List() {
    static std::vector<AudioListener*> list;
    return list;
}
}  // namespace

const std::vector<AudioListener*>& AudioListener::Enabled() { return List(); }

void AudioListener::OnEnable() { List().push_back(this); }

void AudioListener::OnDisable() { std::erase(List(), this); }

}  // namespace engine
