/*
 * Calls the engine's Advance once with 1, then returns 0.
 */
#include "engine/core/Engine.h"
int main() { engine::Engine::Advance(1); return 0; }
