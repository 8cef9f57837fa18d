// The environment base: the next button with its ad layout and the capture's undoing, the second place's
// ending, the tap-to-place groups and their completion check, and the content check of the groups.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/physics/Collider.h"
#include "environments/DraggableObject.h"
#include "environments/InteractionZone.h"
#include "framework/managers/PoolManager.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/StageEvents.h"
#include "tests/environments/EnvironmentTestScene.h"

using engine::Node;

namespace {

// Counts the completion effects now showing. No pool, or no entry for the type, gives 0, and empty
// or hidden entries are skipped. The tests compare it with a count taken beforehand, so effects
// already in the scene do not matter.
int ActiveParticles() {
    auto* pool = TulvoSDK::PoolManager::Instance();
    if (!pool) return 0;
    auto it = pool->ActiveObjects.find(ePoolType::CompleteParticles);
    if (it == pool->ActiveObjects.end()) return 0;
    int n = 0;
    for (auto& node : it->second.List)
        if (node && node->ActiveInHierarchy()) ++n;
    return n;
}

TEST_F(EnvironmentTest, TheNextButtonShowsWithTheAdLayoutAndTheCaptureUndoesIt) {
    // Two children at different depths, so the layout can be seen to shift each from its own place
    // and not set both to one value.
    auto* env = Build([](TestEnvironment& e, Node*) {
        Node* place = e.CameraTargetPos.Get();
        Node::Create("Backdrop", place)->SetLocalPosition({0, 0, 0});
        Node::Create("Figure", place)->SetLocalPosition({1, 2, -0.5f});
    });
    Node* place = env->CameraTargetPos.Get();
    Node* backdrop = place->FindChild("Backdrop");
    Node* figure = place->FindChild("Figure");
    int particles = ActiveParticles();

    env->ActivateNextButton();
    h.Frames(1);
    EXPECT_TRUE(env->NextButton->ActiveInHierarchy());
    EXPECT_TRUE(env->MyAdGo->ActiveInHierarchy());
    EXPECT_TRUE(env->NextButton->GetComponent<NextStageButton>()->IsOpen());
    EXPECT_EQ(ActiveParticles(), particles + 1);
    EXPECT_TRUE(h.LogContains("NextButton==001显示False"));
    // The ad layout shrinks the place to 0.7 and adds 2.3 to each child's local z: the backdrop
    // goes from 0 to 2.3, the figure from -0.5 to 1.8.
    EXPECT_EQ(place->LocalScale(), glm::vec3(0.7f));
    EXPECT_EQ(backdrop->LocalPosition(), glm::vec3(0, 0, 2.3f));
    EXPECT_EQ(figure->LocalPosition(), glm::vec3(1, 2, 1.8f));  // each child keeps its own place
    // Were the shift applied twice, the figure would end at 4.1.
    env->SetSuccMove(true);                                     // a second time changes nothing
    EXPECT_EQ(figure->LocalPosition(), glm::vec3(1, 2, 1.8f));

    // The capture takes the layout back: scale 1 and the old child positions. The next button is
    // hidden by a zero scale, which is what is checked here, not its active flag.
    NextStageButton::OnCaptureClick.Raise();
    EXPECT_FALSE(env->MyAdGo->ActiveInHierarchy());
    EXPECT_EQ(env->NextButton->LocalScale(), glm::vec3(0));
    EXPECT_EQ(place->LocalScale(), glm::vec3(1));
    EXPECT_EQ(backdrop->LocalPosition(), glm::vec3(0));
    EXPECT_EQ(figure->LocalPosition(), glm::vec3(1, 2, -0.5f));
    EXPECT_TRUE(h.LogContains("设置居中完成"));

    // After the undo the layout can be applied afresh, and the other capture event must take it
    // back in the same way.
    env->SetSuccMove(true);
    StageEvents::OnClaimCaptureClick.Raise();  // the stage-end claim's capture
    EXPECT_EQ(place->LocalScale(), glm::vec3(1));
    EXPECT_EQ(figure->LocalPosition(), glm::vec3(1, 2, -0.5f));
}

TEST_F(EnvironmentTest, TheSecondPlaceEndsBesideItsCameraStandWithTheEffectThere) {
    auto* env = Build([](TestEnvironment& e, Node*) {
        EnvironmentKit::AddSecondPlace(e, {8, -1, 0}, {8, 0, 0});
        // With a second place to come, showing the first button is not the ending, so the
        // completion effect is held back until ActivateNextButtonOnSecond.
        e.NextButton->GetComponent<NextStageButton>()->_hasSecond = true;
        auto* sprite = EnvironmentKit::AddSprite(e.CameraTargetPosSecond.Get(), "Second Decor", "Decor", 1);
        // The decor starts inactive; the second place's action has to switch it on at alpha 0
        // before fading it in.
        sprite->GetNode()->SetActive(false);
        e._secondPlaceSprites.emplace_back(sprite);
    });
    int particles = ActiveParticles();
    env->ActivateNextButton();
    EXPECT_EQ(ActiveParticles(), particles);  // the first place's button has no effect
    // Hidden by hand, so that the second place has to show the button itself.
    env->NextButton->SetActive(false);

    env->OnSecondEnvironmentAction();
    auto* decor = env->_secondPlaceSprites[0].Get();
    EXPECT_TRUE(decor->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(decor->GetColor().a, 0);
    h.Advance(0.3);  // Tweens.DefaultFadeTween 0.25 s
    EXPECT_FLOAT_EQ(decor->GetColor().a, 1);

    env->ActivateNextButtonOnSecond();
    EXPECT_EQ(ActiveParticles(), particles + 1);
    EXPECT_FLOAT_EQ(env->NextButton->Position().x, 8);
    EXPECT_FLOAT_EQ(env->NextButton->LocalPosition().z, -0.36f);
    EXPECT_TRUE(env->MyAdGo->ActiveInHierarchy());
    EXPECT_EQ(env->CameraTargetPosSecond->LocalScale(), glm::vec3(0.7f));  // the layout is the second place's
    EXPECT_EQ(env->CameraTargetPos->LocalScale(), glm::vec3(1));
}

// Two groups: zone 0 offers two props for group 0, zone 1 one prop for group 1.
class TapToPlaceTest : public EnvironmentTest {
protected:
    // The base SetUp loads the scene first, as the environment is built into it. The environment
    // action comes last, after a frame, and leaves the zones armed for the tests.
    void SetUp() override {
        EnvironmentTest::SetUp();
        env = Build([](TestEnvironment& e, Node* root) {
            e.HasInteraction = true;
            EnvironmentKit::AddGroup(e, root, "Table Slots", {{-2, 3, 0}});
            EnvironmentKit::AddGroup(e, root, "Shelf Slots", {{2, 3, 0}});
            // The last two numbers of a prop are its group and slot. Cup and Mug both aim at group
            // 0, slot 0, so choosing one pushes out the other.
            EnvironmentKit::AddZone(
                e, root, "Zone 0", "Table", {-2.5f, -3, 0}, {2, 2, 0.5f},
                {{"Cup", "Cup", {-0.6f, 0.4f, -0.2f}, 0, 0}, {"Mug", "Mug", {0.6f, 0.4f, -0.2f}, 0, 0}});
            EnvironmentKit::AddZone(e, root, "Zone 1", "Shelf", {2.5f, -3, 0}, {2, 2, 0.5f},
                                    {{"Vase", "Vase", {0, 0.4f, -0.2f}, 1, 0}});
        });
        h.Frames(1);
        env->OnEnvironmentAction();
    }
    // Looks among inactive nodes too, as a prop may be hidden. The name must belong to a built
    // prop, because the result is used without a check.
    DraggableObject* Prop(const char* name) { return h.FindIncludingInactive(name)->GetComponent<DraggableObject>(); }
    // Plays the full choice: tap the zone, give it 0.1 s to open, then tap the prop. False means
    // that a tap failed or the prop was not choosable; true says only that it was tapped, not that
    // it has landed.
    bool Choose(const char* zone, const char* prop) {
        if (!h.Tap(zone)) return false;
        h.Advance(0.1);
        if (!Prop(prop)->IsChoosable()) return false;
        return h.Tap(prop);
    }
    TestEnvironment* env = nullptr;
};

TEST_F(TapToPlaceTest, APropJumpsIntoItsSlotAndANewerOneSendsItBack) {
    ASSERT_TRUE(env->InteractionZones[0]->IsArmed());
    ASSERT_TRUE(h.Tap("Zone 0"));
    EXPECT_TRUE(env->IsFocused());
    EXPECT_TRUE(Prop("Cup")->IsChoosable());
    EXPECT_FALSE(env->InteractionZones[1]->IsArmed());  // the focus closes every zone

    h.Advance(0.1);
    ASSERT_TRUE(h.Tap("Cup"));
    EXPECT_FALSE(Prop("Mug")->IsChoosable());  // choosing closes the zone's other props
    h.Advance(0.55);                           // JumpTween 0.5 s
    Node* slot = h.FindIncludingInactive("Table Slots")->FindChild("Slot 0");
    EXPECT_TRUE(Prop("Cup")->IsPlaced());
    EXPECT_EQ(Prop("Cup")->GetNode()->Parent(), slot);
    EXPECT_EQ(Prop("Cup")->GetNode()->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 150);
    EXPECT_FALSE(Prop("Cup")->IsChoosable());
    EXPECT_TRUE(env->InteractionZones[0]->IsArmed());  // the mug is still to choose
    EXPECT_EQ(env->InteractionPositions[0].LockedObject.Get(), Prop("Cup"));

    // The cup's offset from SetUp, added to its zone's position, is the spot it must fly back to.
    glm::vec3 cupStart = h.FindIncludingInactive("Zone 0")->Position() + glm::vec3(-0.6f, 0.4f, -0.2f);
    ASSERT_TRUE(Choose("Zone 0", "Mug"));
    // The mug is still in the air, and the cup keeps the slot until it lands.
    EXPECT_TRUE(Prop("Cup")->IsPlaced());
    h.Advance(0.5 + 0.55);  // one jump, then the 0.5 s flight back
    EXPECT_FALSE(Prop("Cup")->IsPlaced());
    EXPECT_TRUE(Prop("Cup")->IsChoosable());  // choosable again without reopening its zone
    EXPECT_NEAR(glm::distance(Prop("Cup")->GetNode()->Position(), cupStart), 0, 1e-3);
    EXPECT_EQ(env->InteractionPositions[0].LockedObject.Get(), Prop("Mug"));
    EXPECT_FALSE(env->NextButton->ActiveSelf());  // the shelf is still empty
}

TEST_F(TapToPlaceTest, TheNextButtonFollowsOneAndAHalfSecondsAfterThePlacementThatFillsEveryGroup) {
    ASSERT_TRUE(Choose("Zone 0", "Cup"));
    // Longer than the 1.5 s delay, so a button set off by the first group alone would already be
    // showing.
    h.Advance(1.6);
    EXPECT_FALSE(env->NextButton->ActiveSelf());
    ASSERT_TRUE(Choose("Zone 1", "Vase"));
    // Taken right after the tap on the vase, so the 1.5 s include its 0.5 s jump and do not start
    // at the landing.
    double placedAt = Now();
    ASSERT_TRUE(h.AdvanceUntil([&] { return env->NextButton->ActiveSelf(); }, 3));
    EXPECT_NEAR(Now() - placedAt, 1.5, 2 * Frame);
    EXPECT_EQ(env->NextButton->LocalPosition(), glm::vec3(0, 0, -2.4f));
    EXPECT_FALSE(env->MyAdGo->ActiveSelf());
    EXPECT_EQ(env->CameraTargetPos->LocalScale(), glm::vec3(1));  // no ad layout after a placement ending
    EXPECT_FALSE(env->my_isAllPlaced);
}

TEST_F(EnvironmentTest, TheContentCheckNamesGroupsAndSlotsThatDoNotExist) {
    struct Case {
        const char* what;
        int groups;
        int zones;
        int group;
        int slot;
        size_t errors;
    };
    // Each zone holds one prop that points at the given group and slot. Every group has a single
    // slot, so slot 2 of group 0 is one error. In the last case the prop is valid, and the one
    // error comes from having two groups but one zone.
    for (const Case& c :
         {Case{"sound", 1, 1, 0, 0, 0}, Case{"no such group", 1, 1, 3, 0, 1}, Case{"negative group", 1, 1, -1, 0, 1},
          Case{"no such slot", 1, 1, 0, 2, 1}, Case{"fewer zones than groups", 2, 1, 0, 0, 1}}) {
        auto* env = Build([&](TestEnvironment& e, Node* root) {
            for (int g = 0; g < c.groups; ++g) EnvironmentKit::AddGroup(e, root, "Group", {{0, 0, 0}});
            for (int z = 0; z < c.zones; ++z)
                EnvironmentKit::AddZone(e, root, "Zone", "", {}, {1, 1, 1}, {{"Prop", "Prop", {}, c.group, c.slot}});
        });
        EXPECT_EQ(env->CheckContent().size(), c.errors) << c.what;
        // The environment is destroyed and a frame run before the next case builds its own.
        engine::Engine::Destroy(env->GetNode());
        h.Frames(1);
    }
}

}  // namespace
