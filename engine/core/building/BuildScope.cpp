/*
 * Counts nested scopes in one plain integer; closing the outermost flushes the waiting Awakes.
 */
#include "engine/core/building/BuildScope.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
int depth = 0;
}

BuildScope::BuildScope() { ++depth; }

BuildScope::~BuildScope() {
    if (--depth == 0) Engine::FlushAwake();
}

bool BuildScope::IsOpen() { return depth > 0; }

}  // namespace engine
