/*
 * Frees or hands over the coroutine frame a Routine owns, and logs an exception that escapes a
 * routine's body.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/common/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    std::string where = owner ? owner->Name() : std::string("a destroyed object");
    try {
        // Rethrown here only so that the handlers below can read its type and message.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine on '" + where + "' threw: " + e.what() + "; it ends there");
    } catch (...) {
        Log::Error("Routine on '" + where + "' threw a non-standard exception; it ends there");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Without this the frame already held would leak.
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

}  // namespace engine
