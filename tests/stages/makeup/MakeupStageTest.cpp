// The makeup stage played through the game harness as a player would: the zoom and the tray, the sponge,
// swatches and brushes, swipes that turn the book, readiness, the wipe, locked pages and the reveals.
#include <gtest/gtest.h>

#include <functional>

#include "content/moves/SalonMoves.h"
#include "content/salon/MakeupContent.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "meta/UnlockScreen.h"
#include "meta/Unlocker.h"
#include "stages/makeup/GlitterPageController.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"
#include "stages/makeup/substages/EyeshadowSubstage.h"
#include "stages/makeup/swatches/ColorHolder.h"
#include "stages/makeup/tools/EyeshadowBrushController.h"
#include "stages/makeup/tools/FoundationController.h"
#include "stages/makeup/tools/MakeupBrushObject.h"
#include "stages/makeup/tools/MakeupDraggableObject.h"
#include "tests/stages/MakeupTestRig.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayMoves.h"

using engine::Node;
using Substage = StageMakeup::eSubstages;

namespace {

// The rig starts the stage in a chosen environment and save state, and the tests act through taps,
// swipes and played moves, then read the stage, the face and the save. Time moves only when a test
// advances it or a helper does, so checks made right after an event see its immediate effect, and
// later ones see the end of a tween. Ready signals are counted in readyCount, which tests compare
// with an exact number or with a value noted earlier.
class MakeupStage : public MakeupTestRig::MakeupFixture {};

// The distance covers alpha as well as the three colour channels, so a right colour at a wrong
// opacity is not near: a difference of 0.03 in alpha alone fails.
bool Near(engine::Color a, engine::Color b) { return glm::length(a - b) < 0.02f; }

// ---------------------------------------------------------------------------------------------------

TEST_F(MakeupStage, PlaysFromTheZoomThroughPaintingTurningAndWiping) {
    // The subscription comes before the start because the event is raised while the stage starts;
    // a later one would count 0.
    int zooms = 0;
    auto zoom = StageMakeup::OnMakeupStage.Subscribe([&] { ++zooms; });
    StartMakeup(eEnvironments::Cinema);
    EXPECT_EQ(zooms, 1);
    EXPECT_TRUE(Stage()->IsActive());
    ASSERT_NE(Face(), nullptr);
    EXPECT_TRUE(Face()->GetNode()->ActiveInHierarchy());

    // The tray rises after the zoom and the makeup camera cuts in.
    Node* tray = engine::SceneManager::FindIncludingInactive("Bottom Part");
    EXPECT_FALSE(tray->ActiveInHierarchy());
    // The wait adds up the steps that run one after another: the pause, the zoom's own delay and
    // length, then the tray's rise, with 0.1 s to spare.
    harness.Advance(Vars().DelayAfterDollZoom + Vars().DollZoomTween.Tween.Duration + Vars().DollZoomTween.Delay +
                    Vars().BottomAlignTween.Duration + 0.1);
    EXPECT_TRUE(tray->ActiveInHierarchy());
    EXPECT_NEAR(tray->Position().y, engine::SceneManager::FindIncludingInactive("Bottom InGame Pos")->Position().y,
                0.01);
    EXPECT_TRUE(CameraManager::Instance()->GetCamera(CameraManager::eCameras::MakeupCamera)->Enabled());
    harness.Advance(TulvoSDK::GameConfig::Instance()->Tweens.DefaultFadeTween.Duration);
    for (auto& freckle : Face()->_freckles) EXPECT_GT(freckle->GetAlpha(), 0.9f);

    // The book stays closed to swipes until the freckles are gone.
    SwipeBy(-(SwipeNeeded() + 50));
    // The swipe was 50 px longer than needed, so an index still at 0 comes from the freckles and
    // not from a short swipe.
    EXPECT_EQ(Stage()->StageIndex(), 0);
    EXPECT_FALSE(Stage()->IsPageRotated());

    CleanFreckles();
    for (auto& freckle : Face()->_freckles) EXPECT_LT(freckle->GetAlpha(), 0.05f);
    // The cast is unchecked: it relies on the stage returning an EyeshadowSubstage for this key.
    auto* eyeshadow = static_cast<EyeshadowSubstage*>(Stage()->Substage(Substage::Eyeshadow));
    EXPECT_TRUE(eyeshadow->RightPage->ActiveInHierarchy());
    EXPECT_TRUE(eyeshadow->_eyeshadowBrushController->Enabled());
    auto* sponge = Find("Sponge")->GetComponent<FoundationController>();
    EXPECT_FALSE(sponge->Enabled());
    harness.Advance(1);
    EXPECT_NEAR(sponge->_selfImage->GetColor().a, 0.3f, 0.01);  // the used sponge stays faded

    // A swatch loads the brush; the face takes its colour at the configured alpha and counts a product.
    MakeupBrushObject* brush = eyeshadow->_eyeshadowBrushController.Get();
    engine::Color swatch = Find("Eyeshadow 1")->GetComponent<ColorHolder>()->PickedColor();
    PaintWith("Eyeshadow 1", brush);
    engine::Color painted = swatch;
    // Only the alpha differs between brush and face: the brush shows the swatch's colour as
    // picked, while the face takes the configured opacity.
    painted.a = Vars().EyelashTargetAlpha;
    EXPECT_TRUE(Near(brush->BrushColor->GetColor(), swatch));
    for (auto& target : Face()->_eyeShadowTargets) EXPECT_TRUE(Near(target->GetColor(), painted));
    EXPECT_EQ(Stage()->AppliedProductCount(), 1);
    EXPECT_EQ(Face()->SubstageStack, std::vector<Substage>{Substage::Eyeshadow});

    // A swipe of exactly the threshold does nothing; one just past it turns to the lipstick pair.
    SwipeBy(-SwipeNeeded());
    EXPECT_EQ(Stage()->StageIndex(), 0);
    SwipeBy(-(SwipeNeeded() + 0.5f));
    EXPECT_EQ(Stage()->StageIndex(), 1);
    EXPECT_EQ(Stage()->ActiveSubstage(), Substage::Lipstick);
    EXPECT_FALSE(eyeshadow->_eyeshadowBrushController->Enabled());
    EXPECT_EQ(readyCount, 0);  // one product is not enough yet

    // Two lipstick products make three: with the page already turned, the stage is ready.
    auto* lipstick = Find("Lipstick 0")->GetComponent<MakeupBrushObject>();
    for (int i = 0; i < 2; ++i) {
        // A press is ignored while the input is locked or a hand is busy, so each stroke waits for
        // the one before it to be fully over.
        ASSERT_TRUE(Until([&] { return !Level()->IsInputLocked && !Level()->IsHandBusy && !lipstick->IsResetting(); }));
        ASSERT_TRUE(PlayMove(harness, moves::ApplyBrush(*lipstick, *Face()->GetNode())));
        ASSERT_TRUE(Until([&] { return !Level()->IsHandBusy && !lipstick->IsResetting(); }));
    }
    EXPECT_EQ(Stage()->AppliedProductCount(), 3);
    EXPECT_EQ(readyCount, 1);
    // Lipstick was applied twice but is listed once: the stack records which substages have paint,
    // in order, while the product count records each stroke. That is why a single wipe clears both
    // strokes.
    EXPECT_EQ(Face()->SubstageStack, (std::vector<Substage>{Substage::Eyeshadow, Substage::Lipstick}));

    // Two wipes undo the lipstick, then the eyeshadow; a third only shakes.
    engine::SpriteRenderer* lips = Face()->_lipstickTarget->GetComponent<engine::SpriteRenderer>();
    // Checked before the wipe, so that the near-zero alpha after it proves a removal and not paint
    // that never arrived.
    EXPECT_GT(lips->GetColor().a, 0.5f);
    Wipe();
    EXPECT_LT(lips->GetColor().a, 0.01f);
    EXPECT_GT(Face()->_eyeShadowTargets[0]->GetColor().a, 0.5f);
    Wipe();
    EXPECT_LT(Face()->_eyeShadowTargets[0]->GetColor().a, 0.01f);
    EXPECT_TRUE(Face()->SubstageStack.empty());
    Wipe();
    EXPECT_TRUE(Face()->SubstageStack.empty());
    // Wiping does not take products back, so a stage that became ready does not lose its progress.
    EXPECT_EQ(Stage()->AppliedProductCount(), 3);

    // After the stage, a drag in the level turns no page and makes nothing ready.
    Level()->CompleteStage(eCompleteRequest::Internal);
    ASSERT_TRUE(Until([&] { return Level()->ActiveStage != eStages::Makeup; }));
    int readyBefore = readyCount;
    // This is a backward swipe, from index 1 towards 0, a turn that would be possible if the book
    // still listened.
    SwipeBy(SwipeNeeded() + 50);
    EXPECT_EQ(Stage()->StageIndex(), 1);
    EXPECT_EQ(readyCount, readyBefore);
}

TEST_F(MakeupStage, LockedPagesShowTheirCoversAndKeepTheirToolsAsleep) {
    StartMakeup(eEnvironments::Cinema, 0, 1);  // the blusher and lens pairs are still locked
    CleanFreckles();
    ASSERT_EQ(Stage()->StageIndex(), 0);

    // Enough products before any turn do not make the stage ready; the first turn does, at its start.
    for (int i = 0; i < Vars().RequiredMakeupToNextButton; ++i) StageMakeup::OnProductApplied.Raise();
    EXPECT_EQ(readyCount, 0);
    SwipeBy(-(SwipeNeeded() + 1));
    EXPECT_EQ(readyCount, 1);

    // Turning onto index 2: the right lock at the start, the book lock at half, both page locks at the end.
    Node* rightLock = Stage()->_rightPageLocked.Get();
    Node* leftLock = Stage()->_leftPageLocked.Get();
    Node* bookLock = Stage()->_bookLock.Get();
    glm::vec2 from{540, 700};
    // The finger is moved step by step and kept down, so the covers can be checked in the middle
    // of the turn. The index is already 2 before the release: the turn starts when the threshold
    // is passed, not when the finger lifts.
    harness.Press(from);
    harness.MoveTo(from + glm::vec2(-(SwipeNeeded() + 1), 0));
    harness.Frames(2);
    EXPECT_EQ(Stage()->StageIndex(), 2);
    EXPECT_TRUE(rightLock->ActiveSelf());
    EXPECT_FALSE(bookLock->ActiveSelf());
    // Just past the middle of the turn, 0.05 s beyond half its length, where the book lock has to
    // be showing.
    harness.Advance(Vars().PageRotationTween.Duration / 2 + 0.05);
    EXPECT_TRUE(bookLock->ActiveSelf());
    // The finger is released where it was pressed, which does not undo a turn already under way.
    harness.Release(from);
    ASSERT_TRUE(Until([&] { return !Stage()->IsRotating(); }));
    harness.Advance(0.5);
    EXPECT_TRUE(rightLock->ActiveSelf());
    EXPECT_TRUE(leftLock->ActiveSelf());
    auto* blusherBrush = Find("BlusherBrush")->GetComponent<MakeupBrushObject>();
    EXPECT_FALSE(blusherBrush->Enabled());
    EXPECT_FALSE(Find("Blusher 0")->GetComponent<engine::Collider>()->Enabled());
    // This holds in two ways: the tap finds nothing to hit, or it lands and still brings no hand.
    EXPECT_FALSE(harness.Tap("Blusher 0") && Level()->IsHandBusy);
    EXPECT_EQ(readyCount, 2);  // every later turn with enough products says so again

    // The first pair never locks; turning back there wakes its tools again and drops the covers.
    SwipeBy(SwipeNeeded() + 1);
    SwipeBy(SwipeNeeded() + 1);
    EXPECT_EQ(Stage()->StageIndex(), 0);
    EXPECT_FALSE(rightLock->ActiveSelf());
    EXPECT_FALSE(leftLock->ActiveSelf());
    EXPECT_TRUE(Find("Eyeshadow 0")->GetComponent<engine::Collider>()->Enabled());
    SwipeBy(SwipeNeeded() + 1);  // nothing before the first pair
    EXPECT_EQ(Stage()->StageIndex(), 0);
}

TEST_F(MakeupStage, ALensPieceDrawsAboveTheFaceAndSnapsOntoTheEye) {
    StartMakeup(eEnvironments::Cinema);
    CleanFreckles();
    for (int i = 0; i < 3; ++i) SwipeBy(-(SwipeNeeded() + 1));
    ASSERT_EQ(Stage()->ActiveSubstage(), Substage::Lens);
    auto* piece = Find("Lens 1")->GetComponent<MakeupDraggableObject>();
    // Noted before the piece is lifted, as the carry changes the order and the placing must
    // restore it.
    int ownOrder = piece->SpriteImage->SortingOrder();
    // The piece cannot be picked up until its collider is on, which may come later than the end of
    // the page turn.
    ASSERT_TRUE(Until([&] { return piece->SelfCollider->Enabled(); }));
    // The callback samples while the move plays and keeps the first order seen during the drag. If
    // the piece is never lifted, -1 remains and the check below fails.
    int carriedOrder = -1;
    ASSERT_TRUE(PlayMove(harness, moves::PlaceOnFace(*piece, *Face()->GetNode()), [&] {
        if (piece->IsDragged && carriedOrder < 0) carriedOrder = piece->SpriteImage->SortingOrder();
    }));
    EXPECT_EQ(carriedOrder, 150);  // above the face while carried
    ASSERT_TRUE(Until([&] { return !Level()->IsHandBusy && !piece->ImageTransform->ActiveSelf(); }));
    EXPECT_EQ(piece->SpriteImage->SortingOrder(), ownOrder);
    EXPECT_EQ(Face()->PlacedLens.Get(), piece);
    // The names count from 0 like the config list, so "Lens 1" has to show the image of entry 1,
    // the second one.
    EXPECT_EQ(Face()->_lensTarget->GetSprite()->Name(),
              TulvoSDK::GameConfig::Instance()->Assets.Makeup.LensDatas[1].LensOnEyeImage);
    EXPECT_EQ(Stage()->AppliedProductCount(), 1);
    EXPECT_FALSE(Level()->IsInputLocked);
}

TEST_F(MakeupStage, TheGlitterPageSlidesOutOnATapAndOnlyAForwardTurnSounds) {
    StartMakeup(eEnvironments::Cinema);
    CleanFreckles();
    auto* glitter = Find("GlitterPage")->GetComponent<GlitterPageController>();
    auto* swatch = Find("Glitter 0")->GetComponent<engine::Collider>();
    EXPECT_FALSE(swatch->Enabled());  // closed: no contact
    // The page works as a toggle: the first tap opens it and enables the swatch's collider, the
    // second closes it and disables the collider again. A collider left on would let a closed
    // page's swatch be picked.
    ASSERT_TRUE(harness.Tap("GlitterPage"));
    EXPECT_TRUE(glitter->IsOpen());
    EXPECT_TRUE(swatch->Enabled());
    harness.Advance(0.5);
    ASSERT_TRUE(harness.Tap("GlitterPage"));
    EXPECT_FALSE(glitter->IsOpen());
    EXPECT_FALSE(swatch->Enabled());

    const std::string clip = TulvoSDK::GameConfig::Instance()->Sound.SoundsDict.at(eSFXTypes::PageTurn).Clip;
    // A count taken first keeps sounds played earlier out of the result: the forward turn adds
    // one, and the backward turn leaves it there.
    int sounds = harness.SoundCount(clip);
    SwipeBy(-(SwipeNeeded() + 1));
    EXPECT_EQ(harness.SoundCount(clip), sounds + 1);
    SwipeBy(SwipeNeeded() + 1);
    EXPECT_EQ(harness.SoundCount(clip), sounds + 1);
}

// The second product arrives 2 s after the first. At 2.75 s the first 2.5 s wait would have ended,
// but the hint is still hidden; 2 s later the second wait, 2.75 s old by then, has shown it.
// Stacked waits would bring the hint up too early.
TEST_F(MakeupStage, ADelayedPageHintIsReplacedNotStacked) {
    StartMakeup(eEnvironments::Cinema);
    CleanFreckles();
    Node* hint = Stage()->_pageHint.Get();
    StageMakeup::OnProductApplied.Raise();
    harness.Advance(2.5 - 0.5);
    StageMakeup::OnProductApplied.Raise();
    harness.Advance(0.75);
    EXPECT_FALSE(hint->ActiveSelf());  // the first wait was dropped with the second product
    harness.Advance(2);
    EXPECT_TRUE(hint->ActiveSelf());
    StageMakeup::OnProductSelected.Raise();
    // No time is advanced in between, so selecting a product has to hide the hint at once.
    EXPECT_FALSE(hint->ActiveSelf());
}

// Without a book there is nothing to play, so activating the stage reports it ready straight away;
// otherwise the player would be stuck here with no next button.
TEST_F(MakeupStage, AStageWithoutItsBookSaysSoAndCanBePassed) {
    StartMakeup(eEnvironments::Cinema);
    Node* bare = Node::Create("Bare Makeup Stage");
    auto* stage = bare->AddComponent<StageMakeup>();
    EXPECT_FALSE(stage->IsWired());
    EXPECT_TRUE(harness.LogContains("[StageMakeup] wiring: StageOrder is empty"));
    int before = readyCount;
    stage->ActivateStage();
    EXPECT_EQ(readyCount, before + 1);
    EXPECT_TRUE(harness.LogContains("[StageMakeup] the stage is not wired"));
}

TEST_F(MakeupStage, PromNightOnAFreshSaveUnlocksTheFirstPagesWithTwoReveals) {
    StartMakeup(eEnvironments::PromNight, 0, 0);
    ASSERT_TRUE(Until([&] { return engine::SceneManager::FindObjectOfType<UnlockScreen>() != nullptr; }));
    // The save is already written when the reveal screen first exists, so the unlock does not
    // depend on the player watching the reveal to its end.
    EXPECT_EQ(harness.PrefInt("IsFirstPagesUnlocked"), 1);
    EXPECT_EQ(harness.PrefInt("IsSecondsPagesUnlocked"), 0);
    std::vector<std::string> texts;
    auto done = Unlocker::OnUnlockscreenDone.Subscribe([&] {
        auto* screen = engine::SceneManager::FindObjectOfType<UnlockScreen>();
        // The text is read at the moment of the event, while the screen is still there; "?" would
        // mark an event that came with no screen.
        texts.push_back(screen ? screen->_unlockedText->GetText() : "?");
    });
    for (int reveal = 0; reveal < 2; ++reveal) {
        UnlockScreen* screen = nullptr;
        ASSERT_TRUE(Until([&] {
            // The screen of the first reveal can still be in the scene when the second is awaited,
            // so the search asks for the right order and for one not yet opened.
            for (auto* s : engine::SceneManager::FindObjectsOfType<UnlockScreen>())
                if (s->IsSecond() == (reveal == 1) && !s->IsOpened()) screen = s;
            return screen != nullptr;
        }));
        EXPECT_TRUE(Level()->IsInputLocked);
        harness.TapAt({540, 960});  // during the fade-in: ignored
        EXPECT_FALSE(screen->IsOpened());
        ASSERT_TRUE(Until([&] { return screen->IsWaitingForPress(); }));
        harness.TapAt({540, 960});
        EXPECT_TRUE(screen->IsOpened());
        // The lock is held through the reveal: 5.4 s after the opening tap it is still on, and 0.3
        // s later, 5.7 s in all, the second reveal has let it go, as checked after the loop.
        harness.Advance(5.4);
        EXPECT_TRUE(Level()->IsInputLocked);
        harness.Advance(0.3);
    }
    // The texts say that the blusher and then the lenses are unlocked; the vector comparison fixes
    // the order as well as the number.
    EXPECT_EQ(texts, (std::vector<std::string>{"腮红解锁", "美瞳解锁"}));
    EXPECT_FALSE(Level()->IsInputLocked);
    EXPECT_EQ(Unlocker::Instance()->RevealsShown(), 2);
}

// The environment decides which pages open: with both groups locked, Cinema saves the second group
// and leaves the first locked, where PromNight does the reverse.
TEST_F(MakeupStage, CinemaWithTheFirstPagesLockedUnlocksOnlyTheSecondWithOneReveal) {
    StartMakeup(eEnvironments::Cinema, 0, 0);
    // A handle, not a plain pointer, because the screen is destroyed during the test: it then
    // reads as null, which the check after the fade-out needs, while a pointer would dangle.
    engine::Handle<UnlockScreen> screen;
    // The predicate stores what it finds as well as testing it, so the handle is set once the wait
    // succeeds.
    ASSERT_TRUE(Until([&] { return (screen = engine::SceneManager::FindObjectOfType<UnlockScreen>()) != nullptr; }));
    EXPECT_EQ(harness.PrefInt("IsFirstPagesUnlocked"), 0);
    EXPECT_EQ(harness.PrefInt("IsSecondsPagesUnlocked"), 1);
    std::vector<std::string> texts;
    auto done = Unlocker::OnUnlockscreenDone.Subscribe(
        [&] { texts.push_back(screen ? screen->_unlockedText->GetText() : "?"); });
    ASSERT_TRUE(Until([&] { return screen->IsWaitingForPress(); }));
    harness.TapAt({540, 960});
    // Long enough for the reveal and for the fade-out after it, at whose end the screen is
    // removed.
    harness.Advance(7);
    EXPECT_EQ(texts, std::vector<std::string>{"美睫解锁"});
    EXPECT_FALSE(screen);  // gone after its fade-out
    EXPECT_FALSE(Level()->IsInputLocked);
    EXPECT_EQ(Unlocker::Instance()->RevealsShown(), 1);
}

}  // namespace
