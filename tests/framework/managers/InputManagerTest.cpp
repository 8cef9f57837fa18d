/*
 * Follows a press from the HUD's button to the InputManager and its static drag events, and the
 * level number from the game's transitions to the HUD label. The fixture builds managers and HUD
 * in one BuildScope, so the HUD's fields are set before it wakes. A press needs two calls: one
 * injects the pointer position into Input, the other tells the button it is down.
 */
#include "engine/ui/graphics/Text.h"
#include "framework/managers/GameManager.h"
#include "framework/managers/HUDManager.h"
#include "framework/managers/InputManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class InputManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        BuildScope scope;
        m = FrameworkScene::AddManagers(Node::Create("Root"));
        Node* hudNode = Node::Create("HUD");
        hud = hudNode->AddComponent<HUDManager>();
        hud->_levelText = Node::Create("Level", hudNode)->AddComponent<Text>();
        hud->_inputButton = Node::Create("Input", hudNode)->AddComponent<ExtendedButton>();
    }
    void Hold(glm::vec2 at) {
        Input::InjectPointerMove(at);
        // The injected position is taken up by a step, so one follows at once.
        Engine::Step();
    }
    FrameworkManagers m;
    HUDManager* hud = nullptr;
};

TEST_F(InputManagerTest, DragIsRaisedEachPhysicsStepWhileHeldAndDeltaOnlyWhileMoving) {
    std::vector<glm::vec2> drags, deltas;
    int downs = 0, ups = 0;
    // Declared after the lists and counters they write to, so the subscriptions are destroyed
    // first and no static event keeps a callback to a dead local.
    auto s1 = InputManager::OnDrag.Subscribe([&](glm::vec2 d) { drags.push_back(d); });
    auto s2 = InputManager::OnDragDelta.Subscribe([&](glm::vec2 d) { deltas.push_back(d); });
    auto s3 = InputManager::OnInputDown.Subscribe([&](glm::vec2) { ++downs; });
    auto s4 = InputManager::OnInputUp.Subscribe([&] { ++ups; });

    Input::InjectPointerDown({100, 100});
    Engine::Step();
    PointerEventData data;
    hud->_inputButton->OnPointerDown(data);  // the HUD's button forwards the press
    Engine::Advance(0.1);
    EXPECT_TRUE(drags.empty());  // a press without movement drags nothing

    Hold({130, 90});
    // Drops what the move itself raised, so the counts below come from holding still.
    drags.clear();
    deltas.clear();
    Engine::Advance(0.1);  // held still after moving: five physics steps
    // Five calls in 0.1 s means one physics step each 0.02 s.
    EXPECT_EQ(drags.size(), 5u);
    // Measured from the point of the press: (130, 90) less (100, 100).
    EXPECT_EQ(drags.back(), glm::vec2(30, -10));
    EXPECT_TRUE(deltas.empty());

    // Sensitivity works on each axis: 30 times 2 is 60, and -10 times 1 stays -10.
    m.inputManager->_inputVars.DragSensitivity = {2, 1};
    EXPECT_EQ(m.inputManager->Drag(), glm::vec2(60, -10));
    hud->_inputButton->OnPointerUp(data);
    EXPECT_FALSE(m.inputManager->IsInputDown());
    EXPECT_EQ(m.inputManager->Drag(), glm::vec2(0));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(InputManagerTest, TheLevelLabelShowsTheLevelAndHidesFromCompletionToTheReset) {
    m.playerPrefManager->SetCurrentLevel(7);
    // The label is expected to show 7 once the reset has run, not straight after the level is set.
    m.gameManager->ResetGame();
    EXPECT_EQ(hud->_levelText->GetText(), "关卡 7");
    m.gameManager->LevelCompleted();  // the level moves on to 8
    EXPECT_FALSE(hud->_levelText->GetNode()->ActiveSelf());
    m.gameManager->ResetGame();
    EXPECT_TRUE(hud->_levelText->GetNode()->ActiveSelf());
    EXPECT_EQ(hud->_levelText->GetText(), "关卡 8");
}

}  // namespace
