// The face's undo stack and the pieces it takes: what each product and each wipe leaves on the targets.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "stages/makeup/swatches/EyelashController.h"
#include "stages/makeup/swatches/LensController.h"
#include "stages/makeup/tools/MakeupDraggableObject.h"
#include "tests/stages/MakeupTestRig.h"

namespace {

using engine::Node;
using MakeupTestRig::Substage;

// Checks what the face shows after makeup is applied in a live Cinema stage. Each test first makes
// a substage active, because the face's targets and its handling of a product depend on it. Colour
// products are then imitated by writing to the targets directly, while lashes and lenses go
// through the OnObjectPlaced event. Results are read back from the target renderers, the substage
// stack and the placed-piece references.
class MakeupTargetsTest : public MakeupTestRig::MakeupFixture {
protected:
    void SetUp() override {
        MakeupFixture::SetUp();
        StartMakeup(eEnvironments::Cinema);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // Face() without checking it.
        ASSERT_NE(Face(), nullptr);
    }
    // Length of one full shake: the duration of a single loop times the number of loops. The wipe
    // test scales its waits from this, so they follow the configured values.
    float Shake() const { return Vars().ShakeTween.Duration * static_cast<float>(Vars().ShakeLoopAmount); }
    // A piece as the page builds it, with the controller the face reads its picture from.
    template <class C>
    MakeupDraggableObject* Piece(const char* name, C*& controller) {
        // The controller goes back through the reference parameter, and its pointer type selects
        // C, so callers need no explicit template argument.
        Node* node = Node::Create(name);
        auto* piece = node->AddComponent<MakeupDraggableObject>();
        controller = node->AddComponent<C>();
        return piece;
    }
    void Place(MakeupDraggableObject* piece, Substage substage) {
        // The substage has to be active before the event is raised, since the piece is handled
        // during Raise.
        Stage()->SetActiveSubstage(substage);
        StageMakeup::OnObjectPlaced.Raise(piece);
    }
};

TEST_F(MakeupTargetsTest, EachSubstageStandsOnceAndTheWipeUndoesTheNewestFirst) {
    int products = 0;
    auto counted = StageMakeup::OnProductApplied.Subscribe([&] { ++products; });
    // The stack goes [Eyeshadow], unchanged, [Eyeshadow, Blusher], then [Blusher, Eyeshadow]: a
    // repeated substage moves to the end instead of being added twice. Each pass still counts as
    // one product, hence 4.
    for (Substage s : {Substage::Eyeshadow, Substage::Eyeshadow, Substage::Blusher, Substage::Eyeshadow}) {
        Stage()->SetActiveSubstage(s);
        for (Node* target : Face()->GetTarget()) target->GetComponent<engine::SpriteRenderer>()->SetColor({1, 0, 0, 1});
    }
    EXPECT_EQ(products, 4);
    EXPECT_EQ(Face()->SubstageStack, (std::vector<Substage>{Substage::Blusher, Substage::Eyeshadow}));

    Face()->StartToClean();
    // Long enough for one wipe to finish fading. The blusher must still be opaque here, which
    // shows that one wipe takes one substage.
    harness.Advance(Shake() * 1.9f + 0.05f);
    EXPECT_LT(Face()->_eyeShadowTargets[0]->GetColor().a, 0.01f);
    EXPECT_GT(Face()->_blusherTargets[0]->GetColor().a, 0.99f);
    Face()->StartToClean();
    harness.Advance(Shake() * 1.9f + 0.05f);
    EXPECT_LT(Face()->_blusherTargets[0]->GetColor().a, 0.01f);
    Face()->StartToClean();  // nothing left: nothing happens
    EXPECT_TRUE(Face()->SubstageStack.empty());
}

TEST_F(MakeupTargetsTest, AnEyelashOfTypeOneAfterOneOfTypeZeroClearsTargetZero) {
    EyelashController* first = nullptr;
    EyelashController* second = nullptr;
    auto* typeZero = Piece("Lash A", first);
    auto* typeOne = Piece("Lash B", second);
    first->_eyelash = typeZero->GetNode()->AddComponent<engine::SpriteRenderer>();
    first->_eyelash->SetSprite("Lash_A");
    second->_eyelash = typeOne->GetNode()->AddComponent<engine::SpriteRenderer>();
    second->_eyelash->SetSprite("Lash_B");
    // The piece above keeps the default type, which selects target 0; this one selects target 1.
    second->TypeIndex = 1;
    second->InitColors(2);
    auto& targets = Face()->_eyelashTarget;

    Place(typeZero, Substage::Eyelash);
    EXPECT_EQ(targets[0]->GetSprite(), first->_eyelash->GetSprite());
    // The target that the placed lash does not use falls back to the default lash in opaque black.
    EXPECT_EQ(targets[1]->GetSprite()->Name(), Face()->_defaultEyelash);
    EXPECT_EQ(targets[1]->GetColor(), engine::Color(0, 0, 0, 1));

    Place(typeOne, Substage::Eyelash);
    EXPECT_EQ(targets[0]->GetSprite(), nullptr);
    EXPECT_EQ(targets[1]->GetSprite(), second->_eyelash->GetSprite());
    EXPECT_EQ(targets[1]->GetColor(), second->Data().EyelashColor);
    EXPECT_EQ(Face()->PlacedEyelash.Get(), typeOne);
}

TEST_F(MakeupTargetsTest, ASecondLensWithinASecondOfTheLastIsIgnored) {
    LensController* a = nullptr;
    LensController* b = nullptr;
    auto* lensA = Piece("Lens A", a);
    auto* lensB = Piece("Lens B", b);
    a->InitColors(0);
    b->InitColors(1);
    Place(lensA, Substage::Lens);
    EXPECT_EQ(Face()->_lensTarget->GetSprite()->Name(), a->Data().LensOnEyeImage);
    // Half a second is still inside the lock, so lens B must change neither the picture nor the
    // placed piece.
    harness.Advance(0.5);
    Place(lensB, Substage::Lens);
    EXPECT_EQ(Face()->_lensTarget->GetSprite()->Name(), a->Data().LensOnEyeImage);
    EXPECT_EQ(Face()->PlacedLens.Get(), lensA);
    harness.Advance(1);  // the lock lasts 1 s from the first lens
    Place(lensB, Substage::Lens);
    EXPECT_EQ(Face()->_lensTarget->GetSprite()->Name(), b->Data().LensOnEyeImage);
    EXPECT_EQ(Face()->PlacedLens.Get(), lensB);
}

}  // namespace
