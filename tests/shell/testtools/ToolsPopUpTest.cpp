#include <vector>

#include "content/scenes/LodingScene.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "shell/config/GameTest.h"
#include "shell/testtools/ToolsPopUp.h"
#include "tests/shell/ShellFixture.h"

using Assets::Scripts::MyScripts::ToolsPopUp;

class ToolsPopUpTest : public ShellTest {
protected:
    void TearDown() override {
        ToolsPopUp::levelComplete = nullptr;
        ShellTest::TearDown();
    }
    ToolsPopUp* Build() {
        auto* root = engine::Node::Create("Tools");
        auto* panel = root->AddComponent<ToolsPopUp>();
        panel->_btnAd = engine::Node::Create("BtnAd", root)->AddComponent<engine::Button>();
        panel->_textLevel = engine::Node::Create("TextLevel", root)->AddComponent<engine::Text>();
        return panel;
    }
};

TEST_F(ToolsPopUpTest, OnlyAWholeNumberAboveZeroCompletesThatStageAndRestarts) {
    engine::SceneManager::Register("LodingScene", [] { engine::Node::Create("LoadingMarker"); });
    std::vector<int> completed;
    ToolsPopUp::levelComplete = [&](int n) { completed.push_back(n); };
    auto* panel = Build();
    for (const char* text : {"", "0", "-3", "abc", "5"}) {
        panel->_textLevel->SetText(text);
        panel->OnClickLevel();
    }
    EXPECT_EQ(completed, std::vector<int>{5});
    EXPECT_NE(engine::SceneManager::Find("LoadingMarker"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("_textLevel.text=>abc"));
}

TEST_F(ToolsPopUpTest, ControlsShowOnlyWithTheTestTools) {
    for (bool tools : {false, true}) {
        Kesh::GameTest::isEnabled = tools;
        auto* panel = Build();
        Frames(1);
        EXPECT_EQ(panel->_btnAd->GetNode()->ActiveSelf(), tools);
        EXPECT_EQ(panel->_textLevel->GetNode()->ActiveSelf(), tools);
    }
}
