// The girl friend's dressing from the prom's tap on her to her return: her book opens by itself, swipes
// ask for no ad, her next button is ready after the first piece, placed pieces sit under her body at
// their target's pose, and her dressed figure shows what she wore.
#include <gtest/gtest.h>

#include "content/dressing/GirlFriendDressingContent.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/cameras/Camera.h"
#include "environments/prom/PromSharonTapInteraction.h"
#include "stages/dressing/extragirl/ExtraGirlClothPiece.h"
#include "stages/dressing/extragirl/ExtraGirlDressingBook.h"
#include "stages/dressing/extragirl/ExtraGirlDressingNextButton.h"
#include "stages/dressing/extragirl/StageExtraGirlDressing.h"
#include "tests/stages/dressing/DressingHostFixture.h"
#include "tests/support/SnapPiecePlay.h"

using engine::Node;

namespace {

// Builds a small prom by hand in place of the real environment: a tappable girl, a host that opens
// her dressing, and a dressed figure that receives the result. The tests drive it through taps and
// swipes only, then read the host, the stage and the figure.
class GirlFriendDressing : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the scene is loaded, so anything that reads the level during loading
        // already finds 2.
        engine::Prefs::SetInt("HighScoreLevel", 2);
        harness.LoadScene("Main");
        GirlFriendDressingContent::Register();
        glm::vec3 c = engine::Camera::Main()->GetNode()->Position();
        Node* root = Node::Create("Fixture Prom");
        // Centred on the main camera in x and y, so that the girl is in view and her screen point
        // can be tapped.
        root->SetPosition({c.x, c.y, 0});
        scene = Node::Create("Scene", root);
        Node* sharon = Node::Create("Standing Sharon", scene);
        sharon->SetLocalPosition({0, 0, -0.5f});
        tap = sharon->AddComponent<PromSharonTapInteraction>();
        auto* box = sharon->AddComponent<engine::BoxCollider>();
        box->SetSize({3, 5, 0.4f});
        tap->SelfCollider = box;
        figure = Node::Create("Dressed Sharon", scene);
        auto* dressed = figure->AddComponent<PromDressedBoy>();
        // The figure gets one hidden child for each row of the content table, under the row's own
        // name. A child found active later was therefore switched on by the dressing and not by
        // this setup.
        for (const auto& row : GirlFriendDressingContent::Pieces()) {
            Node* piece = Node::Create(row.name, figure);
            piece->SetActive(false);
            dressed->_clothes.emplace_back(piece);
        }
        // The listener sits on the root, beside Scene and not under it, so switching Scene off
        // does not deactivate it.
        auto* listener = root->AddComponent<DressingHostFixture>();
        listener->girlFriend = true;
        listener->dressed = dressed;
        // Points at a member of the listener component, so it is valid only as long as that
        // component lives.
        host = &listener->host;
        host->_stageTemplate = GirlFriendDressingContent::TemplateName;
        host->_sceneRoot = scene;
        // Activated only after the collider, the host's template and its scene root are set, so a
        // tap finds everything wired.
        tap->ActivateInteraction();
        completedSub = ExtraGirlDressingNextButton::OnGirlDressingCompleted.Subscribe([this] { ++completed; });
    }
    // Walks the whole stage and keeps the first node that has both the name and a T; a node with
    // the right name but no T does not end the search. The stage must already be open. A miss is
    // reported as a failure and returned as null.
    template <class T>
    T* Component(const std::string& name) const {
        T* found = nullptr;
        host->Stage()->ForEachInSubtree([&](Node& n) {
            if (!found && n.Name() == name) found = n.GetComponent<T>();
        });
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The two log fragments are counted together, so a total of zero means that neither has
    // appeared since the log began.
    int AdRequests() const { return harness.LogCount("OpenPlaque adName:") + harness.LogCount("RQ---"); }

    GameHarness harness;
    Node* scene = nullptr;
    Node* figure = nullptr;
    PromSharonTapInteraction* tap = nullptr;
    ExtraDressingHost* host = nullptr;
    int completed = 0;
    // Declared after the counter it increments, so it is destroyed first and the callback never
    // outlives the count.
    engine::Subscription completedSub;
};

TEST_F(GirlFriendDressing, ReadyAfterHerFirstPieceAndShownOnHerFigure) {
    harness.TapAt(harness.ScreenPointOf(*tap->GetNode()));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return host->Stage() != nullptr; }, 3));
    auto* stage = host->Stage()->GetComponent<StageExtraGirlDressing>();
    EXPECT_TRUE(stage->IsActive());
    auto* book = host->Stage()->GetComponentInChildren<ExtraGirlDressingBook>();
    // Both conditions are needed, as the index alone does not tell whether the page is still
    // turning. No swipe has been made yet, so reaching spread 1 is the book's own doing.
    ASSERT_TRUE(harness.AdvanceUntil([&] { return book->WardrobeIndex() == 1 && !book->IsRotating(); }, 4));

    SnapPiecePlay::SwipeHorizontal(harness, 400);  // back to the cover spread
    harness.Advance(1.5);
    EXPECT_EQ(book->WardrobeIndex(), 0);
    // The sign gives the direction: 400 went from spread 1 back to 0, and -400 goes forward to 1
    // again.
    SnapPiecePlay::SwipeHorizontal(harness, -400);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return book->WardrobeIndex() == 1 && !book->IsRotating(); }, 4));
    // Checked after a swipe each way, so both directions are covered by the one count.
    EXPECT_EQ(AdRequests(), 0);

    auto* button = Component<ExtraGirlDressingNextButton>("Sharon Next Button");
    EXPECT_FALSE(button->IsOpen());
    auto* skirt = Component<ExtraGirlClothPiece>("Sharon Skirt 1");
    ASSERT_TRUE(SnapPiecePlay::Wear(harness, *skirt));
    // No time is advanced between the wear and this check, so the button has to be open by the
    // time Wear returns.
    EXPECT_TRUE(button->IsOpen());
    EXPECT_EQ(skirt->GetNode()->Parent(), stage->TargetGirl.Get());
    glm::vec3 d = skirt->GetNode()->Position() - skirt->_targetPos->GetNode()->Position();
    EXPECT_LT(glm::length(d), 1e-3f);

    // Tapped off, it goes back to its page at its initial scale; worn again, the girl is handed back.
    SnapPiecePlay::TapOff(harness, *skirt);
    EXPECT_EQ(skirt->GetNode()->Parent(), skirt->_initialParent.Get());
    // Compared exactly, without a tolerance: the stored scale must be put back as it was, not
    // merely approached.
    EXPECT_EQ(skirt->GetNode()->LocalScale(), skirt->_initialScale);
    ASSERT_TRUE(SnapPiecePlay::Wear(harness, *skirt));

    harness.TapAt(harness.ScreenPointOf(*button->GetNode()));
    // The event is expected straight from the tap, while the host is given up to four seconds to
    // close afterwards.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(figure->FindChild("Sharon Skirt 1")->ActiveSelf());
    // The top was never worn, so its staying hidden shows that the figure gets the worn pieces and
    // not the full set.
    EXPECT_FALSE(figure->FindChild("Sharon Top 1")->ActiveSelf());
    ASSERT_TRUE(harness.AdvanceUntil([&] { return !host->IsOpen(); }, 4));
    EXPECT_TRUE(scene->ActiveSelf());
}

}  // namespace
