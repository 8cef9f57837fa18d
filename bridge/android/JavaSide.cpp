/*
 * Keeps the installed JavaSide in one function-local slot, feeds it the frame time and converts
 * its results. Current and Install register the frame and reset hooks before they touch the slot,
 * and Current fills an empty slot with a SimulatedJavaSide.
 */
#include "bridge/android/JavaSide.h"

#include "bridge/BridgeReset.h"
#include "bridge/android/SimulatedJavaSide.h"
#include "engine/core/Engine.h"
#include "engine/core/runtime/Time.h"

namespace Zeph {

namespace {

std::unique_ptr<JavaSide>& Installed() {
    static std::unique_ptr<JavaSide> side;
    return side;
}

// The frame hook outlives every installed side: it asks whichever side is current.
void EnsureFrameHook() {
    // The static initializer runs once, so repeated calls add one hook. The null test covers
    // frames between a reset and the next Current().
    static const engine::Subscription frameHook = engine::Engine::AddHook(engine::EnginePhase::FrameStart, [] {
        if (auto& side = Installed()) side->OnFrame(engine::Time::unscaledDeltaTime);
    });
}

}  // namespace

JavaSide& JavaSide::Current() {
    EnsureFrameHook();
    BridgeReset::EnsureHook();
    auto& side = Installed();
    if (!side) side = std::make_unique<SimulatedJavaSide>();
    return *side;
}

void JavaSide::Install(std::unique_ptr<JavaSide> side) {
    EnsureFrameHook();
    BridgeReset::EnsureHook();
    // Destroys the previous side, so a reference kept from an earlier Current() must not be used
    // afterwards.
    Installed() = std::move(side);
}

void JavaSide::ResetForTests() { Installed().reset(); }

// The stored type must match exactly, with no conversion between types: an Int result of 1 gives
// false here.
bool JavaSide::AsBool(const JavaResult& r) {
    if (auto* b = std::get_if<bool>(&r)) return *b;
    return false;
}

std::int32_t JavaSide::AsInt(const JavaResult& r) {
    if (auto* i = std::get_if<std::int32_t>(&r)) return *i;
    return 0;
}

std::string JavaSide::AsString(const JavaResult& r) {
    if (auto* s = std::get_if<std::string>(&r)) return *s;
    return {};
}

std::vector<std::int32_t> JavaSide::AsIntList(const JavaResult& r) {
    if (auto* l = std::get_if<std::vector<std::int32_t>>(&r)) return *l;
    return {};
}

std::vector<std::string> JavaSide::AsStringList(const JavaResult& r) {
    if (auto* l = std::get_if<std::vector<std::string>>(&r)) return *l;
    return {};
}

std::string JavaSide::Describe(const JavaArg& arg) {
    struct Visitor {
        std::string operator()(const JavaNull&) const { return "null"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        // The suffixes keep equal numbers of different Java types apart: 5 is 32-bit, 5L is 64-bit
        // and 5.000000d is a double.
        std::string operator()(std::int64_t i) const { return std::to_string(i) + "L"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return std::to_string(d) + "d"; }
        std::string operator()(const JavaMap& m) const {
            std::string out = "HashMap{";
            for (size_t i = 0; i < m.size(); ++i) out += (i ? ", " : "") + m[i].first + "=" + m[i].second;
            return out + "}";
        }
    };
    return std::visit(Visitor{}, arg);
}

}  // namespace Zeph
