/*
 * Numbers each object and clears its handles' shared cell on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : cell(std::make_shared<Object*>(this)), instanceId(nextInstanceId++) {}

Object::~Object() { *cell = nullptr; }

}  // namespace engine
