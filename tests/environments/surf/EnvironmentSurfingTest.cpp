// Surfing played through the harness: the beach outfit and the rented board from keys saved before the
// boot (names missing, doubled or none; boards 2, -1 and 7), the joystick 5 s after the bubbles, the
// ride's travel per held frame (centred adds nothing, half 0.5, full 1: the ride ends at 100), the
// doll's drift and stay, the next button, and no joystick left after the debug key or without one.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Joystick.h"
#include "environments/surf/BeachClothSetter.h"
#include "environments/surf/EnvironmentSurfing.h"
#include "environments/surf/SurfboardSkinChanger.h"
#include "environments/surf/SurferTween.h"
#include "framework/managers/HUDManager.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

std::vector<std::string> Shown(const BeachClothSetter& setter) {
    std::vector<std::string> on;
    for (const auto& cloth : setter._clothes)
        if (cloth && cloth->ActiveSelf()) on.push_back(cloth->Name());
    return on;
}

struct Ride {
    EpisodePlay p;
    EnvironmentSurfing* surfing = nullptr;
    double bubblesClosed = -1;

    bool Start() {
        if (!p.Start(eEnvironments::Surfing) || !p.PlayToEpisode()) return false;
        surfing = p.As<EnvironmentSurfing>();
        if (!surfing) return false;
        return p.h.AdvanceUntil(
            [&] {
                if (surfing->_animator->Enabled()) bubblesClosed = Now();
                return bubblesClosed >= 0;
            },
            20);
    }
    engine::Joystick* Stick() const { return TulvoSDK::HUDManager::Instance()->Joystick(); }
    Node* Hint() const { return TulvoSDK::HUDManager::Instance()->_joystickHint.Get(); }
    bool StickShown() const { return Stick()->GetNode()->ActiveInHierarchy(); }
    // The stick's centre, and a point `fraction` of its radius to the right.
    glm::vec2 At(float fraction) const {
        auto r = engine::RectTransform::Of(Stick()->GetNode())->ScreenRect();
        return {r.x + r.width / 2 + fraction * r.width / 2, r.y + r.height / 2};
    }
};

}  // namespace

TEST(EnvironmentSurfing, WearsTheSavedOutfitAndRidesTheSavedBoard) {
    struct Case {
        const char* saved;  // "DollBeachClothes", null: never saved
        int board;
        std::vector<std::string> shown;
        const char* sprite;
        bool logged;  // the board index is outside Surfboards
    };
    const Case cases[] = {
        {R"({"ClothIDs":["Wardrobe24_Hair0","NoSuchPiece"]})", 2, {"Wardrobe24_Hair0"}, "Surfboard_2", false},
        {R"({"ClothIDs":["Wardrobe24_Bag0","Wardrobe24_Bag0","Wardrobe24_Bottom3"]})",
         -1,
         {"Wardrobe24_Bottom3", "Wardrobe24_Bag0"},
         "Surfboard_0",
         true},
        {nullptr, 7, {}, "Surfboard_0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        EpisodePlay p;
        if (c.saved) engine::Prefs::SetString("DollBeachClothes", c.saved);
        engine::Prefs::SetInt("SelectedSurfboard", c.board);
        ASSERT_TRUE(p.Start(eEnvironments::Surfing));
        p.h.Advance(0.5);
        auto* setter = engine::SceneManager::FindObjectOfType<BeachClothSetter>(true);
        ASSERT_NE(setter, nullptr);
        Node* doll = LevelManager::Instance()->ActiveDollBase();
        ASSERT_NE(doll, nullptr);
        EXPECT_EQ(setter->GetNode()->Parent(), doll->Child(0));
        auto shown = Shown(*setter);
        std::sort(shown.begin(), shown.end());
        auto expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);

        ASSERT_TRUE(p.PlayToEpisode());
        auto* board = p.Environment()->GetNode()->GetComponentInChildren<SurfboardSkinChanger>();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->_spriteRenderer->GetSprite()->Name(), c.sprite);
        EXPECT_EQ(p.h.LogContains("board 0 is shown"), c.logged);
    }
}

// Two cloth objects of one name: only the first is shown.
TEST(EnvironmentSurfing, ADoubledClothObjectShowsOnce) {
    EpisodePlay p;
    engine::Prefs::SetString("DollBeachClothes", R"({"ClothIDs":["Top"]})");
    ASSERT_TRUE(p.Start(eEnvironments::Surfing));
    p.h.Advance(0.5);
    Node* holder = Node::Create("Holder");
    holder->SetActive(false);
    Node* root = Node::Create("Beach", holder);
    auto* setter = root->AddComponent<BeachClothSetter>();
    for (int i = 0; i < 2; ++i) {
        Node* cloth = Node::Create("Top", root);
        cloth->SetActive(false);
        setter->_clothes.emplace_back(cloth);
    }
    holder->SetActive(true);
    EXPECT_TRUE(setter->_clothes[0]->ActiveSelf());
    EXPECT_FALSE(setter->_clothes[1]->ActiveSelf());
    engine::Engine::Destroy(root);  // it has moved under the doll
    engine::Engine::Destroy(holder);
}

TEST(EnvironmentSurfing, TheRideCountsTheStickPerHeldFrame) {
    Ride r;
    ASSERT_TRUE(r.Start());
    auto& h = r.p.h;
    auto* surfing = r.surfing;
    EXPECT_TRUE(surfing->GetNode()->GetComponentInChildren<SurferTween>()->IsBobbing());

    // The joystick and its hint, 5 s after the bubbles have closed.
    h.Advance(4.9 - (Now() - r.bubblesClosed));
    EXPECT_FALSE(r.StickShown());
    h.Advance(0.12);
    ASSERT_TRUE(r.StickShown());
    EXPECT_TRUE(r.Hint()->ActiveSelf());

    // Centred: the hint goes at the first held frame, the travel stays 0.
    const glm::vec3 rest = surfing->_doll->LocalPosition();
    h.Press(r.At(0));
    EXPECT_FALSE(r.Hint()->ActiveSelf());
    h.Frames(119);
    h.Release(r.At(0));
    EXPECT_FLOAT_EQ(surfing->_totalDragAmount, 0);
    EXPECT_FALSE(surfing->IsRideDone());

    // Half deflection: 0.5 a frame; the doll drifts a twelfth of the way to 0.3 right, and stays
    // when the stick is released.
    h.Press(r.At(0.5f));
    EXPECT_NEAR(surfing->_doll->LocalPosition().x - rest.x, 0.025f, 1e-4f);
    EXPECT_NEAR(surfing->_doll->LocalPosition().y, rest.y, 1e-4f);
    h.Frames(99);
    EXPECT_FLOAT_EQ(surfing->_totalDragAmount, 50);
    h.Release(r.At(0.5f));
    const glm::vec3 left = surfing->_doll->LocalPosition();
    h.Frames(30);
    EXPECT_EQ(surfing->_doll->LocalPosition(), left);

    // Full deflection: 1 a frame; 99 more leave it one short, the 100th ends the ride.
    h.Press(r.At(1));
    h.Frames(48);
    EXPECT_FLOAT_EQ(surfing->_totalDragAmount, 99);
    EXPECT_TRUE(r.StickShown());
    h.Frames(1);
    EXPECT_TRUE(surfing->IsRideDone());
    EXPECT_FALSE(r.StickShown());
    EXPECT_FALSE(r.Hint()->ActiveSelf());
    h.Release(r.At(1));
    EXPECT_TRUE(h.AdvanceUntil([&] { return r.p.NextButtonOpen(); }, 1.2));
    EXPECT_TRUE(r.p.FinishThroughNextButton());
}

// The debug key before the joystick shows drops it; after, it takes it away; either way it does not
// come back. Without a HUD joystick the ride is skipped and the next button follows.
TEST(EnvironmentSurfing, NoJoystickOutlivesTheRide) {
    for (double keyAt : {2.0, 5.5}) {
        SCOPED_TRACE(keyAt);
        Ride r;
        ASSERT_TRUE(r.Start());
        r.p.h.Advance(keyAt - (Now() - r.bubblesClosed));
        r.p.h.Key(engine::KeyCode::T);
        r.p.h.Frames(2);
        EXPECT_FALSE(r.StickShown());
        r.p.h.Advance(6);
        EXPECT_FALSE(r.StickShown());
        EXPECT_FALSE(r.Hint()->ActiveSelf());
    }
    Ride r;
    ASSERT_TRUE(r.Start());
    TulvoSDK::HUDManager::Instance()->_joystick.Reset();
    r.p.h.Advance(5.1);
    EXPECT_TRUE(r.p.h.LogContains("no HUD joystick"));
    EXPECT_TRUE(r.p.h.AdvanceUntil([&] { return r.p.NextButtonOpen(); }, 1.2));
}
