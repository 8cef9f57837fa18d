// The environment's small helpers: the reference fill of a template, the arming pulse of a tap prop,
// the dog skin for every saved choice, and the sound that waits for the second place.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/DogSkinSwitcher.h"
#include "environments/InteractionZone.h"
#include "environments/SecondEnvironmentAudio.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EnvironmentTestScene.h"

using engine::Node;

namespace {

// Builds a complete environment, empties its references and expects SetRef to find them again
// among the nodes.
TEST_F(EnvironmentTest, TheReferenceFillFindsTheNamedNodesAndEveryZone) {
    auto* env = Build([](TestEnvironment& e, Node* root) {
        EnvironmentKit::AddZone(e, root, "Zone A", "", {}, {1, 1, 1}, {});
        EnvironmentKit::AddZone(e, root, "Zone B", "", {}, {1, 1, 1}, {});
    });
    // Kept before the reference is cleared, so the check below proves that the same button node is
    // found, not merely one of that kind.
    Node* next = env->NextButton.Get();
    env->NextButton = nullptr;
    env->DollTargetPos = nullptr;
    env->VCam = nullptr;
    env->VCamMovement = nullptr;
    env->InteractionZones.clear();
    env->SetRef();
    EXPECT_EQ(env->NextButton.Get(), next);
    EXPECT_EQ(env->DollTargetPos->Name(), "Doll Target Pos");
    EXPECT_EQ(env->VCam->GetNode()->Name(), "VCam");
    EXPECT_EQ(env->VCamMovement->GetNode()->Name(), "VCam Movement");
    EXPECT_EQ(env->InteractionZones.size(), 2u);
}

// The two props differ only in IsConnected, so the start event must pulse the free one alone,
// while the connected one waits for ActivateInteraction.
TEST_F(EnvironmentTest, APopupPropPulsesWhenArmedAndAConnectedOneOnlyWhenItsTurnComes) {
    TapInteraction* free = nullptr;
    TapInteraction* connected = nullptr;
    Build([&](TestEnvironment&, Node* root) {
        free = EnvironmentKit::AddTapProp(root, "Gift", "Gift", 1.5f, {-2, 0, 0});
        connected = EnvironmentKit::AddTapProp(root, "Cake", "Cake", 1.5f, {2, 0, 0});
        free->IsPopup = connected->IsPopup = true;
        connected->IsConnected = true;
    });
    h.Frames(1);
    EnvironmentBase::OnEnvironmentActions.Raise();
    // Read 0.01 s after the top of the rise, while the scale is being held.
    h.Advance(0.26);  // Game.Interactables: up in 0.25 s to 1.15, hold 0.6 s, down in 0.2 s
    EXPECT_NEAR(free->GetNode()->LocalScale().x, 1.15f, 0.01f);
    EXPECT_FLOAT_EQ(connected->GetNode()->LocalScale().x, 1);
    // Brings the total to 1.11 s, past the 0.25 + 0.6 + 0.2 = 1.05 s of the whole pulse, so the
    // scale must be exactly 1 again.
    h.Advance(0.85);
    EXPECT_FLOAT_EQ(free->GetNode()->LocalScale().x, 1);
    connected->ActivateInteraction();
    h.Advance(0.26);
    EXPECT_NEAR(connected->GetNode()->LocalScale().x, 1.15f, 0.01f);
}

TEST_F(EnvironmentTest, TheDogSkinFollowsTheSavedDogAndFallsBackToTheFirst) {
    const auto& skins = Config().Assets.DogSkins;
    ASSERT_GE(skins.size(), 2u);
    // Each pair is a saved choice and the skin index expected for it: 1 is used as it is, while -1
    // and 99 lie outside the list and both give 0.
    for (auto [dog, skin] : {std::pair{1, 1}, std::pair{-1, 0}, std::pair{99, 0}}) {
        // Written before the build, so the value is in place by the time the switcher reads it.
        engine::Prefs::SetInt("SelectedDog", dog);
        engine::SpriteRenderer* sprite = nullptr;
        Build([&](TestEnvironment&, Node* root) {
            sprite = EnvironmentKit::AddSprite(root, "Dog", "", 1);
            sprite->GetNode()->AddComponent<DogSkinSwitcher>()->_dogSprite = sprite;
        });
        ASSERT_TRUE(sprite->GetSprite()) << dog;
        EXPECT_EQ(sprite->GetSprite()->Name(), skins[static_cast<size_t>(skin)]) << dog;
    }
}

TEST_F(EnvironmentTest, TheSecondPlaceSoundWaitsForTheSecondPlace) {
    engine::AudioSource* source = nullptr;
    Build([&](TestEnvironment&, Node* root) {
        Node* node = Node::Create("Crowd", root);
        source = node->AddComponent<engine::AudioSource>();
        // Switched off by hand first, so that only the second-place event can account for it being
        // on at the end.
        source->SetEnabled(false);
        node->AddComponent<SecondEnvironmentAudio>()->_sourceToActivate = source;
    });
    // A frame runs before the check, which shows that the helper's own start does not enable the
    // source.
    h.Frames(1);
    EXPECT_FALSE(source->Enabled());
    LevelManager::OnEnvironmentStageSecond.Raise();
    EXPECT_TRUE(source->Enabled());
}

}  // namespace
