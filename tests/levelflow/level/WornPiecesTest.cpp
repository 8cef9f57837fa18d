// The worn-piece lists of the level manager: conflicts, layering by the removal table, hair and
// skateboard, and when each environment lets the girl's dressing be passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/boy/BoyClothPiece.h"
#include "stages/dressing/boy/DressingBookController.h"
#include "stages/dressing/extragirl/ExtraGirlClothPiece.h"
#include "stages/dressing/extragirl/ExtraGirlDressingBook.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "tests/support/GameHarness.h"

using engine::Node;
using T = eClothTypes;

namespace {

// Loads the main scene for each test and counts the girl's ready-to-pass events. Pieces are
// created in code and handed straight to the LevelManager, so no dragging is involved. The
// configuration is cleared before and after a test because DropRemovalEntry edits the shared
// instance.
class WornPieces : public ::testing::Test {
protected:
    void SetUp() override {
        TulvoSDK::GameConfig::ClearForTests();
        harness.LoadScene("Main");
        level = LevelManager::Instance();
        ASSERT_NE(level, nullptr);
        ready = LevelManager::OnStageReadyToPass.Subscribe([this] { ++readyCount; });
    }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }

    // Takes one type out of the removal table, so a test can see the plain same-slot rule for that
    // type. Call it after SetUp, which clears the configuration first.
    static void DropRemovalEntry(eClothTypes type) {
        TulvoSDK::GameConfig::Instance()->Assets.ClothTypeToRemoveDict.erase(type);
    }

    // Puts each piece on a node of its own, numbered by the running counter so names stay
    // distinct. The requires test is settled at compile time: for a piece type without
    // HasFaceCover the assignment is dropped and the argument has no effect.
    template <class Piece>
    Piece* Make(eClothTypes type, bool faceCover = false) {
        Node* n = Node::Create("Piece" + std::to_string(made++));
        auto* piece = n->AddComponent<Piece>();
        piece->_clothType = type;
        if constexpr (requires { piece->HasFaceCover; }) piece->HasFaceCover = faceCover;
        return piece;
    }
    // Lands and settles a girl piece the way a piece does; returns what IsClothTypeFilled said.
    bool Place(ClothPiece* piece) {
        // The question comes before the placement, while the list does not yet hold the new piece.
        // Asked afterwards, the piece could meet itself in its own slot.
        bool filled = level->IsClothTypeFilled(piece);
        level->ClothPlaced(piece);
        return filled;
    }
    // Keeps the order of the worn list. The tests compare whole vectors, so a wrong order fails
    // just as a missing piece does.
    std::vector<T> WornTypes() const {
        std::vector<T> out;
        for (auto& p : level->WornClothes()) out.push_back(p->SlotType());
        return out;
    }

    GameHarness harness;
    LevelManager* level = nullptr;
    int readyCount = 0;
    int made = 0;
    // Declared last and therefore destroyed first, while the counter that its callback writes to
    // still exists.
    engine::Subscription ready;
};

// With no table entry for Top, the second top makes the query answer true and clears IsUnique. The
// first top is reset once but stays enabled, and only the newcomer is left in the list.
TEST_F(WornPieces, SameSlotWithoutRemovalEntryIsReportedAndSentBack) {
    DropRemovalEntry(T::Top);
    ClothPiece* first = Make<ClothPiece>(T::Top);
    ClothPiece* second = Make<ClothPiece>(T::Top);
    EXPECT_FALSE(Place(first));
    EXPECT_TRUE(level->IsUnique);
    EXPECT_TRUE(Place(second));
    EXPECT_FALSE(level->IsUnique);
    EXPECT_EQ(first->ResetCount(), 1);
    EXPECT_TRUE(first->Enabled());
    EXPECT_EQ(WornTypes(), std::vector<T>{T::Top});
    EXPECT_EQ(level->WornClothes().front().Get(), second);
}

// The list grows to Top, Bottom, Shoe; the first dress then sends top and bottom back, which
// leaves Shoe, FullBody. The second dress replaces the first, so the types look the same and only
// the identity of the last entry shows the change.
TEST_F(WornPieces, RemovalEntrySendsBackListedSlotsButNeverReportsThem) {
    ClothPiece* top = Make<ClothPiece>(T::Top);
    ClothPiece* bottom = Make<ClothPiece>(T::Bottom);
    ClothPiece* shoe = Make<ClothPiece>(T::Shoe);
    ClothPiece* dress = Make<ClothPiece>(T::FullBody);
    ClothPiece* dress2 = Make<ClothPiece>(T::FullBody);
    for (auto* p : {top, bottom, shoe, dress}) Place(p);
    EXPECT_EQ(WornTypes(), (std::vector<T>{T::Shoe, T::FullBody}));
    EXPECT_FALSE(Place(dress2));  // its own slot was worn, yet the entry keeps the answer false
    EXPECT_TRUE(level->IsUnique);
    EXPECT_EQ(WornTypes(), (std::vector<T>{T::Shoe, T::FullBody}));
    EXPECT_EQ(level->WornClothes().back().Get(), dress2);
    // The sum of 3 stands for one reset each: top and bottom when the first dress lands, and that
    // dress when the second one does.
    EXPECT_EQ(top->ResetCount() + bottom->ResetCount() + dress->ResetCount(), 3);
    EXPECT_EQ(shoe->ResetCount(), 0);
}

TEST_F(WornPieces, ReadinessPerEnvironment) {
    struct Case {
        eEnvironments environment;
        std::vector<T> pieces;
        // Counted per placement, not summed over the row, since the counter is set to 0 before
        // each piece. A 2 means that a single placement raised the event twice.
        std::vector<int> readyAfterEach;  // ready events raised by each placement
    };
    // In College, top and bottom raise nothing and the shoe brings the first event, while a
    // full-body piece is enough alone. In Skiing, top, bottom and shoe stay silent until the
    // skateboard lands; with the board placed first, the bottom completes the set without a shoe.
    const Case cases[] = {
        {eEnvironments::College, {T::Top, T::Bottom, T::Shoe, T::Bag}, {0, 0, 1, 1}},
        {eEnvironments::College, {T::FullBody}, {1}},
        {eEnvironments::Surfing, {T::Top, T::Bottom, T::Shoe}, {1, 1, 1}},
        {eEnvironments::Park2, {T::Top, T::Bottom, T::Shoe}, {1, 1, 2}},
        {eEnvironments::IceCream, {T::Top, T::Bottom, T::Shoe, T::FullBody}, {1, 1, 2, 2}},  // the dress sends two back
        {eEnvironments::Skiing, {T::Top, T::Bottom, T::Shoe, T::Skateboard}, {0, 0, 0, 1}},
        {eEnvironments::Skiing, {T::Skateboard, T::Top, T::Bottom}, {0, 0, 1}},
    };
    // The rows share one LevelManager, so the list is emptied before each row; leftover pieces
    // would otherwise count towards the next one. Removing the front piece ends the loop because
    // the front is also the first of its slot.
    for (const auto& c : cases) {
        while (!level->WornClothes().empty()) level->RemoveCloth(level->WornClothes().front().Get());
        level->ActiveEnvironmentType = c.environment;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            readyCount = 0;
            Place(Make<ClothPiece>(c.pieces[i]));
            EXPECT_EQ(readyCount, c.readyAfterEach[i]) << EnumName(c.environment) << " piece " << i;
        }
    }
}

TEST_F(WornPieces, SkateboardIsRememberedAndPlacementUnlocksInput) {
    ClothPiece* board = Make<ClothPiece>(T::Skateboard);
    // Locked by hand first, so the unlocked state at the end has to come from the placement.
    level->LockInput();
    Place(board);
    EXPECT_EQ(level->SkateBoard.Get(), board);
    EXPECT_FALSE(level->IsInputLocked);
}

TEST_F(WornPieces, HairIsAnnouncedBeforeTheOldHairGoesBack) {
    ClothPiece* oldHair = Make<ClothPiece>(T::Hair);
    Place(oldHair);
    size_t wornAtAnnouncement = 0;
    // Samples the list at the moment of the event. A size of 1 is the old hair still listed and
    // the new one not yet added; the variable starts at 0, so an event that never comes fails too.
    auto sub = LevelManager::OnHairPlaced.Subscribe([&] { wornAtAnnouncement = level->WornClothes().size(); });
    Place(Make<ClothPiece>(T::Hair));
    EXPECT_EQ(wornAtAnnouncement, 1u);
    EXPECT_EQ(oldHair->ResetCount(), 1);
}

TEST_F(WornPieces, RemoveClothTakesTheFirstPieceOfThatSlot) {
    ClothPiece* top = Make<ClothPiece>(T::Top);
    ClothPiece* shoe = Make<ClothPiece>(T::Shoe);
    Place(top);
    Place(shoe);
    // This top was never placed, yet the worn one leaves the list.
    level->RemoveCloth(Make<ClothPiece>(T::Top));  // by slot, not by identity
    EXPECT_EQ(WornTypes(), std::vector<T>{T::Shoe});
    level->RemoveCloth(Make<ClothPiece>(T::Bag));  // nothing of that slot: nothing happens
    EXPECT_EQ(WornTypes(), std::vector<T>{T::Shoe});
}

TEST_F(WornPieces, BoyOpensHisBookFromTheThirdPieceAndLosesHisHairAfterTheScan) {
    int boyReady = 0;
    auto sub = DressingBookController::OnStageReadyToPass.Subscribe([&] { ++boyReady; });
    bool hairAtScan = false;
    BoyClothPiece* hair = Make<BoyClothPiece>(T::Hair);
    EXPECT_FALSE(level->IsClothTypeFilled(hair));
    // Read between the two calls: the default hair must already be gone after the query, before
    // ClothPlaced has run.
    hairAtScan = level->BoyHasDefaultHair;
    level->ClothPlaced(hair);
    EXPECT_FALSE(hairAtScan);
    for (T t : {T::Top, T::Bottom}) {
        auto* p = Make<BoyClothPiece>(t);
        level->IsClothTypeFilled(p);
        level->ClothPlaced(p);
    }
    // One event in total for hair, top and bottom, so the book does not announce itself for each
    // piece.
    EXPECT_EQ(boyReady, 1);
}

// Guards the scan against skipping an entry while it erases. Once Top is taken out, Bottom moves
// into its place, and a loop that stepped on regardless would leave it worn.
TEST_F(WornPieces, TwoConsecutiveConflictingBoyPiecesBothGoBack) {
    auto* top = Make<BoyClothPiece>(T::Top);
    auto* bottom = Make<BoyClothPiece>(T::Bottom);
    auto* shoe = Make<BoyClothPiece>(T::Shoe);
    // ClothPlaced alone fills the list here. The full-body piece below is only asked about and not
    // placed, so the shoe remains as the single entry.
    for (auto* p : {top, bottom, shoe}) level->ClothPlaced(p);
    level->IsClothTypeFilled(Make<BoyClothPiece>(T::FullBody));
    EXPECT_EQ(top->ResetCount(), 1);
    EXPECT_EQ(bottom->ResetCount(), 1);
    ASSERT_EQ(level->WornClothesBoy().size(), 1u);
    EXPECT_EQ(level->WornClothesBoy().front().Get(), shoe);
}

TEST_F(WornPieces, SecondGirlOpensHerBookWithEveryPiece) {
    int girlReady = 0;
    auto sub = ExtraGirlDressingBook::OnStageReadyToPass.Subscribe([&] { ++girlReady; });
    // A single top is enough here, whereas the boy's three pieces raise one event between them.
    level->ClothPlaced(Make<ExtraGirlClothPiece>(T::Top));
    EXPECT_EQ(girlReady, 1);
    EXPECT_EQ(level->WornClothesGirl().size(), 1u);
}

TEST(WornPiecesConfig, ASkateboardRemovalEntryIsRejected) {
    TulvoSDK::GameConfig config;
    std::vector<std::string> errors;
    TulvoSDK::GameConfig::CheckReferences(config, false, errors);
    // Looks only for the skateboard entry, so other messages about a default-built configuration
    // do not affect the result.
    auto mentions = [&] {
        for (auto& e : errors)
            if (e.find("ClothTypeToRemoveDict.Skateboard") != std::string::npos) return true;
        return false;
    };
    EXPECT_FALSE(mentions());
    // The list is empty on purpose: the presence of the key is what must be reported, whatever it
    // holds.
    config.Assets.ClothTypeToRemoveDict[eClothTypes::Skateboard] = {};
    errors.clear();
    TulvoSDK::GameConfig::CheckReferences(config, false, errors);
    EXPECT_TRUE(mentions());
}

TEST(WornPiecesConfig, ThePackagedConfigurationGivesSkateboardNoRemovalEntry) {
    auto errors = TulvoSDK::GameConfig::CheckFile(std::string(GAME_SOURCE_ASSETS) + "/GameConfig.json", false);
    // Only messages that name Skateboard fail the test; other errors found in the file pass
    // through here.
    for (auto& e : errors) EXPECT_EQ(e.find("Skateboard"), std::string::npos) << e;
}

}  // namespace
