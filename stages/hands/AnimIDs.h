#pragma once
// The animator parameter and state ids shared by the hands, the paper-pull animators of the selection
// stages and environment props: each is Animator::StringToHash of its name, computed once on first use.
namespace AnimIDs {

int HoldSmallID();   // "HoldSmall"
int HoldID();        // "Hold": the hold trigger of every fetch and carry
int ReleaseID();     // "Release"
int AnimateID();     // "Animate": the paper-background pull
int IdleID();        // "Idle": the state the hands rest in
int SelectID();      // "Select": the tap of the tap hint and of a candidate
int SelectIdleID();  // "SelectIdle": the pointing pose
int HandGrabID();    // "HandGrab"
int GetSugarID();    // "GetSugar"
int ScrapeID();      // "Scrape"
int SpreadID();      // "Spread"
int CrashID();       // "Crash"

}  // namespace AnimIDs
