/*
 * Keeps an engine update hook for as long as the object lives, and the hook's first call marks the
 * run finished.
 */
#include "content/Autoplayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

Autoplayer::Autoplayer(int levels) : levelsToPlay(levels) {
    // The callback captures this object, so the destructor has to remove the hook.
    hookId = engine::Engine::AddHook(engine::EnginePhase::Update, [this] { Tick(); }, 1000);
}
Autoplayer::~Autoplayer() { engine::Engine::RemoveHook(hookId); }
bool Autoplayer::Finished() const { return finished; }
bool Autoplayer::Succeeded() const { return !stuck; }
void Autoplayer::Tick() { finished = true; }
