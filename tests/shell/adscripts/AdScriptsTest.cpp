/*
 * Checks how two scene components drive ads when their nodes are switched on and off. A panel
 * opens, moves or closes the load message through AD and can ask for an interstitial, while the
 * audit switch picks which of its child nodes to show. The set-up puts a high and a low anchor in
 * the scene, and AD's static flags tell which one is in use.
 */
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/ad/AD.h"
#include "shell/ad/AdLoadMsgH.h"
#include "shell/ad/AdLoadMsgL.h"
#include "shell/adscripts/MyAdAuditSwitch.h"
#include "shell/adscripts/MyPanelSetAdsStatus.h"
#include "shell/config/GameTest.h"
#include "tests/shell/ShellFixture.h"

using Kesh::AD;

namespace {
// A canvas with both load-message anchors.
void BuildAnchors() {
    auto* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* high = engine::Node::Create("High", canvas);
    engine::RectTransform::Of(high)->SetSizeDelta({600, 200});
    high->AddComponent<Assets::Scripts::MyScripts::AdLoadMsgH>();
    auto* low = engine::Node::Create("Low", canvas);
    engine::RectTransform::Of(low)->SetSizeDelta({600, 100});
    low->AddComponent<Assets::Scripts::MyScripts::AdLoadMsgL>();
}
}  // namespace

class AdScriptsTest : public ShellTest {
protected:
    // The ad must be ready and the anchors present before a panel is shown, because a load message
    // without an anchor does not open.
    void SetUp() override {
        ShellTest::SetUp();
        java->SetAdReady("load_msg", true);
        BuildAnchors();
    }
    engine::Node* Panel(bool low, bool showPlaque = false, std::string name = "") {
        auto* node = engine::Node::Create("Panel");
        // The node stays inactive while the fields are filled in. The panel acts when it is shown,
        // so it has to find its settings complete by then.
        node->SetActive(false);
        auto* panel = node->AddComponent<MyPanelSetAdsStatus>();
        panel->showLoadMsg = true;
        panel->showLoadMsgLow = low;
        panel->showPlaque = showPlaque;
        panel->plaqueNameStr = std::move(name);
        return node;
    }
};

TEST_F(AdScriptsTest, APanelMovesTheLoadMessageLowAndBackHigh) {
    AD::ShowLoadMsgH();
    auto* panel = Panel(true);
    panel->SetActive(true);
    EXPECT_TRUE(AD::isLoadMsgOpened);
    // The message was already open at the high place, so the panel moves it down instead of
    // opening a second one.
    EXPECT_FALSE(AD::isShowingH);
    panel->SetActive(false);
    EXPECT_TRUE(AD::isLoadMsgOpened);
    EXPECT_TRUE(AD::isShowingH);
    // Each move closes the open ad and opens it at the other anchor: one close on the way down,
    // one on the way back.
    EXPECT_EQ(java->CallsTo("closeAd").size(), 2u);
}

TEST_F(AdScriptsTest, APanelOpensTheLoadMessageWhenNoneShowsAndClosesItOnHide) {
    auto* panel = Panel(false);
    panel->SetActive(true);
    EXPECT_TRUE(AD::isLoadMsgOpened);
    EXPECT_TRUE(AD::isShowingH);
    panel->SetActive(false);
    // No message was open before the panel, so there is nothing to return to and hiding closes it,
    // unlike in the test above.
    EXPECT_FALSE(AD::isLoadMsgOpened);
}

TEST_F(AdScriptsTest, APanelWithoutAPlacementNameLogsAndOpensNoInterstitial) {
    auto* panel = Panel(false, true, "");
    panel->SetActive(true);
    // Leaves room for an interstitial that is asked for some frames after the panel appears.
    Frames(2);
    EXPECT_TRUE(engine::Log::Contains("广告名称为空"));
    EXPECT_TRUE(java->CallsTo("openAd").empty());
}

TEST_F(AdScriptsTest, AuditSwitchWithAReadyVideoAndTheIconOffShowsTheClaimText) {
    java->SetAdReady("skin", true);
    // The reply "0" turns the video icon off, the case in which the claim text takes its place.
    java->SetHandler("getCustomSwitch", [](const Zeph::JavaCall&) -> Zeph::JavaResult { return std::string("0"); });
    auto* root = engine::Node::Create("Offer");
    root->SetActive(false);
    auto* sw = root->AddComponent<MyAdAuditSwitch>();
    sw->videoAdName = "skin";
    sw->rvIcon = engine::Node::Create("Icon", root);
    sw->weijiesuoText = engine::Node::Create("Locked", root);
    sw->lingquText = engine::Node::Create("Claim", root);
    // Starts hidden, so finding it active later proves that the component turned it on.
    sw->lingquText->SetActive(false);
    root->SetActive(true);
    // The nodes' own flags are read, which do not depend on whether their parent is active.
    EXPECT_FALSE(sw->rvIcon->ActiveSelf());
    EXPECT_FALSE(sw->weijiesuoText->ActiveSelf());
    EXPECT_TRUE(sw->lingquText->ActiveSelf());
    EXPECT_TRUE(engine::Log::Contains("=======> CustomEvent ad_video_ready - ad_pos:skin"));
}
