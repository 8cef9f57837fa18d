// The load checks of the foam party and the kiss meter: the shipped templates pass, and each broken
// copy (a knob frame giving k below 0, a knob without the slider, a top below the boy's rest, a machine
// the episode start would arm; a meter without blocks, an effect without its rate, a notification the
// episode start would arm, a marker in another frame) is reported by its own line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/episodes/town/FoamPartyContent.h"
#include "content/episodes/town/KissContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "environments/foamparty/EnvironmentFoamParty.h"
#include "environments/foamparty/FoamPartyFoamMachine.h"
#include "environments/kiss/EnvironmentKissRobert.h"
#include "environments/kiss/TapToKissRobert.h"
#include "tests/support/GameHarness.h"

using engine::Node;

namespace {

// Matches by substring, so a row needs only a fragment of the fault's wording; an empty list of
// faults gives false.
bool Mentions(const std::vector<std::string>& faults, const std::string& fragment) {
    for (const auto& fault : faults)
        if (fault.find(fragment) != std::string::npos) return true;
    return false;
}

// Builds one copy of a template, breaks it, and returns what the check says of it. T is named at
// each call and ties the three together: the component fetched from the copy, the argument of
// breakIt and the argument of check. An empty breakIt is skipped, which leaves the copy as the
// template built it.
template <class T>
std::vector<std::string> CheckBroken(const char* name, const std::function<void(T&)>& breakIt,
                                     std::vector<std::string> (*check)(const T&)) {
    Node* holder = Node::Create("holder");
    // Switched off before the copy is put under it, so the copy is never active in the hierarchy
    // while it is broken and checked.
    holder->SetActive(false);
    T* environment = engine::Templates::Instantiate(name, holder)->GetComponent<T>();
    if (breakIt) breakIt(*environment);
    std::vector<std::string> faults = check(*environment);
    // The faults are strings held by value, so they outlive the copy. Destroying the holder at
    // once takes the copy with it, and the next row starts without it.
    engine::Engine::DestroyImmediate(holder);
    return faults;
}

TEST(FoamKissContent, TheShippedTemplatesPass) {
    GameHarness h;
    EXPECT_EQ(FoamPartyContent::Check(), std::vector<std::string>{});
    EXPECT_EQ(KissContent::Check(), std::vector<std::string>{});
}

TEST(FoamKissContent, EachBrokenFoamPartyIsReported) {
    GameHarness h;
    struct Row {
        const char* what;
        std::function<void(EnvironmentFoamParty&)> breakIt;
    };
    // Each row's text serves twice, as the trace label and as the fragment its fault must contain,
    // so rewording a fault line in the check means rewording the row here.
    for (const Row& row : std::vector<Row>{
             {"k below 0",
              [](EnvironmentFoamParty& p) {
                  // Moves the frame that holds the knob; the knob keeps its local position and is
                  // carried along.
                  p._jackTop->Parent()->SetPosition({6.5f, 1.4f, -0.5f});
              }},
             {"carries no DJ slider", [](EnvironmentFoamParty& p) { p._jackTop = p._jack; }},
             {"above the boy's rest height", [](EnvironmentFoamParty& p) { p._startYOffset = -1; }},
             {"connected tap", [](EnvironmentFoamParty& p) { p._foamInteraction->IsConnected = false; }},
             {"emission entry", [](EnvironmentFoamParty& p) { p._initialEmissions.pop_back(); }},
         }) {
        SCOPED_TRACE(row.what);
        auto faults = CheckBroken<EnvironmentFoamParty>(FoamPartyContent::TemplateName, row.breakIt,
                                                        FoamPartyContent::CheckParty);
        EXPECT_TRUE(Mentions(faults, row.what));
        // One break must give exactly one fault: a row whose change also upsets a second rule
        // fails here, even when the expected line is present.
        EXPECT_EQ(faults.size(), 1u);
    }
}

TEST(FoamKissContent, EachBrokenKissMeterIsReported) {
    GameHarness h;
    struct Row {
        const char* what;
        std::function<void(EnvironmentKissRobert&)> breakIt;
    };
    // As with the foam party, each row breaks a copy of its own, so the emptied lists and the new
    // parent never add up.
    for (const Row& row : std::vector<Row>{
             {"at least one block", [](EnvironmentKissRobert& k) { k._tapToKissRobert->_progressBlocks.clear(); }},
             {"emission entry", [](EnvironmentKissRobert& k) { k._tapToKissRobert->_initialEmissions.clear(); }},
             {"notification must be connected",
              [](EnvironmentKissRobert& k) { k._pubPhoneNotification->IsConnected = false; }},
             {"share its character's parent",
              [](EnvironmentKissRobert& k) { k._tapToKissRobert->_boyTargetPos->SetParent(k.DollTargetPos.Get()); }},
         }) {
        SCOPED_TRACE(row.what);
        auto faults =
            CheckBroken<EnvironmentKissRobert>(KissContent::TemplateName, row.breakIt, KissContent::CheckKiss);
        EXPECT_TRUE(Mentions(faults, row.what));
        EXPECT_EQ(faults.size(), 1u);
    }
}

}  // namespace
