/*
 * Turns each animator name into its integer id through one hash helper and keeps the result in a
 * function-local static, so the first call of a function does the hashing and later calls return
 * the stored number.
 */
#include "stages/hands/AnimIDs.h"

#include "engine/anim/Animator.h"

namespace AnimIDs {

namespace {
int Hash(const char* name) { return engine::Animator::StringToHash(name); }
}  // namespace

// The static sits inside the function, not at namespace scope, so the hash waits for a caller.
int HoldSmallID() {
    static const int id = Hash("HoldSmall");
    return id;
}
int HoldID() {
    static const int id = Hash("Hold");
    return id;
}
int ReleaseID() {
    static const int id = Hash("Release");
    return id;
}
int AnimateID() {
    static const int id = Hash("Animate");
    return id;
}
int IdleID() {
    static const int id = Hash("Idle");
    return id;
}
int SelectID() {
    static const int id = Hash("Select");
    return id;
}
int SelectIdleID() {
    static const int id = Hash("SelectIdle");
    return id;
}
int HandGrabID() {
    static const int id = Hash("HandGrab");
    return id;
}
int GetSugarID() {
    static const int id = Hash("GetSugar");
    return id;
}
int ScrapeID() {
    static const int id = Hash("Scrape");
    return id;
}
int SpreadID() {
    static const int id = Hash("Spread");
    return id;
}
int CrashID() {
    static const int id = Hash("Crash");
    return id;
}

}  // namespace AnimIDs
