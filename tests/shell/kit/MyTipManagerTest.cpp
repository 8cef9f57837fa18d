#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "shell/kit/MyTipManager.h"
#include "tests/shell/ShellFixture.h"

using Kesh::MyTipManager;

using MyTipManagerTest = ShellTest;

TEST_F(MyTipManagerTest, ATipStaysTwoSecondsAfterTheLastShow) {
    auto* tip = engine::Node::Create("Tip");
    auto* label = tip->AddComponent<engine::Text>();
    tip->SetActive(false);
    auto* manager = MyTipManager::inst();
    manager->tipGo = tip;
    manager->tipText = label;

    manager->ShowTip("one");
    EXPECT_TRUE(tip->ActiveSelf());
    engine::Engine::Advance(1.0);
    manager->ShowTip("two");
    EXPECT_EQ(label->GetText(), "two");
    engine::Engine::Advance(1.5);  // 2.5 s after the first tip
    EXPECT_TRUE(tip->ActiveSelf());
    engine::Engine::Advance(0.6);
    EXPECT_FALSE(tip->ActiveSelf());
}
