#include "engine/core/Component.h"

#include "engine/core/TypeIndex.h"

namespace engine {

Component::~Component() { TypeIndex::Removed(*this); }

}  // namespace engine
