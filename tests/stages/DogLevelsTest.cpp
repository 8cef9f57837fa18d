// The three dog levels played from start to end through the harness: their stage order, the dog's
// move before the next stage, where the dog ends and the events on the way; and the check of the stage
// lists that keeps a dog stage from meeting a doll selection or a second carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dressing/DogContent.h"
#include "content/moves/DressingMoves.h"
#include "content/moves/Finger.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/cameras/Camera.h"
#include "environments/EnvironmentBase.h"
#include "environments/park/EnvironmentParkDogWalk.h"
#include "environments/vet/EnvironmentVet.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/dressing/dog/DogClothPiece.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "stages/dressing/girl/WardrobeBookController.h"
#include "stages/selection/DogSelectItem.h"
#include "stages/selection/DressingDog.h"
#include "stages/selection/StageDogSelection.h"
#include "tests/support/DogPlay.h"
#include "tests/support/PlayMoves.h"

using engine::Node;

namespace {

struct Events {
    std::vector<std::string> log;
    std::vector<engine::Subscription> subs;
    Events() {
        auto add = [this](std::string what) { log.push_back(std::move(what)); };
        subs.push_back(LevelManager::OnStageActivated.Subscribe([add](eStages k) { add("activated " + EnumName(k)); }));
        subs.push_back(LevelManager::OnDogMove.Subscribe([add] { add("dog move"); }));
        subs.push_back(LevelManager::OnDogMoved.Subscribe([add] { add("dog moved"); }));
        subs.push_back(LevelManager::OnDogClothPlaced.Subscribe([add](DogClothPiece*) { add("dog cloth"); }));
        subs.push_back(StageDogSelection::OnDogSelected.Subscribe([add](DogSelectItem*) { add("dog selected"); }));
        subs.push_back(DollMoveToEnvironment::OnDollMovedToEnvironment.Subscribe(
            [add](bool second) { add(second ? "moved in second" : "moved in"); }));
    }
    std::vector<std::string> Without(const std::string& what) const {
        std::vector<std::string> out;
        for (auto& e : log)
            if (e != what) out.push_back(e);
        return out;
    }
};

enum class DogEnd { EnvironmentPlace, Walk, Vet };

// Where the dog hangs once the level is over.
bool DogIsAt(DogEnd end, Node* dog) {
    auto* level = LevelManager::Instance();
    EnvironmentBase* environment = level->ActiveEnvironment();
    if (!dog || !environment) return false;
    switch (end) {
        case DogEnd::EnvironmentPlace:
            return dog->Parent() == environment->DollTargetPos.Get();
        case DogEnd::Walk: {  // the park's walk took it from the doll at the episode start
            auto* walk = environment->GetNode()->GetComponentInChildren<EnvironmentParkDogWalk>();
            return walk && walk->_rotator && dog->Parent() == walk->_rotator->GetNode();
        }
        case DogEnd::Vet: {
            auto* vet = dynamic_cast<EnvironmentVet*>(environment);
            return vet && dog->Parent() == vet->_dogTargetPos.Get() && dog->Parent() == level->DogPosOnVet.Get();
        }
    }
    return false;
}

TEST(DogLevels, EachDogLevelPlaysItsStagesAndPutsTheDogInItsPlace) {
    struct Case {
        eEnvironments environment;
        std::vector<std::string> events;  // without the dog cloth placements
        DogEnd end;
    };
    const Case cases[] = {
        {eEnvironments::Shelter, {"dog selected", "activated Environment", "moved in"}, DogEnd::EnvironmentPlace},
        {eEnvironments::Park, {"dog move", "activated Dressing", "activated Environment", "moved in"}, DogEnd::Walk},
        {eEnvironments::Vet, {"dog move", "activated Environment", "dog moved"}, DogEnd::Vet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.environment));
        DogPlay play;
        Events events;
        ASSERT_TRUE(play.Start(c.environment, 2));
        Node* dog = nullptr;
        if (c.environment == eEnvironments::Shelter) {
            ASSERT_TRUE(play.WaitForArmedDogs());
            auto* item = play.Selection()->_dogSelectItems[2].Get();
            play.h.TapAt(play.h.ScreenPointOf(*item->GetNode()));
            dog = item->_dog.Get();
        } else {
            ASSERT_TRUE(play.WaitForBook());
            auto* head = play.Piece(play.PieceName(2, eDogWardrobes::Casual1, eDogClothTypes::Head));
            auto* extra = play.Piece(play.PieceName(2, eDogWardrobes::Casual2, eDogClothTypes::Extra1));
            ASSERT_TRUE(play.Wear(*head));
            ASSERT_TRUE(play.Wear(*extra));
            dog = LevelManager::Instance()->ActiveDogBase();
            ASSERT_TRUE(play.TapNextButton());
        }
        ASSERT_TRUE(play.PlayToCompletion()) << "stuck at " << EnumName(LevelManager::Instance()->ActiveStage);
        EXPECT_EQ(events.Without("dog cloth"), c.events);
        EXPECT_TRUE(DogIsAt(c.end, dog));
        if (c.environment != eEnvironments::Shelter) {
            EXPECT_EQ(dog->GetComponent<DressingDog>()->ShownDog(), 2);
        }
        EXPECT_FALSE(play.h.LogContains("[DogContent]")) << "the configuration's stage lists pass the check";
    }
}

TEST(DogLevels, TheDogsBookLeftBehindTakesNoPressOfTheGirlsDressing) {
    DogPlay play;
    ASSERT_TRUE(play.Start(eEnvironments::Park, 0));
    ASSERT_TRUE(play.WaitForBook());
    ASSERT_TRUE(play.Wear(*play.Piece(play.PieceName(0, eDogWardrobes::Casual1, eDogClothTypes::Head))));
    ASSERT_TRUE(play.Wear(*play.Piece(play.PieceName(0, eDogWardrobes::Casual1, eDogClothTypes::Top))));
    ASSERT_TRUE(play.TapNextButton());
    WardrobeBookController* book = nullptr;
    ASSERT_TRUE(play.h.AdvanceUntil(
        [&book] {
            book = engine::SceneManager::FindObjectOfType<WardrobeBookController>();
            return book && book->TurnCount() > 0 && !book->IsRotating() && !LevelManager::Instance()->IsInputLocked;
        },
        15));
    // The lower part of the girl's top lies on screen over a dog piece left on the dog's page, nearer
    // the camera than her book.
    DogClothPiece* under = play.Piece(play.PieceName(0, eDogWardrobes::Casual2, eDogClothTypes::Head));
    ClothPiece* top = nullptr;
    for (auto* piece : engine::SceneManager::FindObjectsOfType<ClothPiece>(false))
        if (piece->GetNode()->Name() == "Wardrobe13_Top1") top = piece;
    ASSERT_TRUE(under && top);
    glm::vec3 lower = top->GetNode()->Position() + glm::vec3(0, -0.4f, 0);
    glm::vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint(lower);
    auto finger = std::make_shared<glm::vec2>(0);
    EXPECT_TRUE(PlayMove(play.h, moves::PressUntilCarried(*top, {onScreen.x, onScreen.y}, finger, 2)))
        << "the girl's piece is held";
    EXPECT_FALSE(under->IsPulling() || under->IsDragging());
    ASSERT_TRUE(PlayMove(play.h, moves::LetGo()));
}

TEST(DogLevels, StageListsThatCannotWorkAreNamed) {
    using S = eStages;
    using E = eEnvironments;
    struct Case {
        E environment;
        std::vector<S> stages;
        int faults;
    };
    const Case cases[] = {
        {E::Shelter, {S::DogSelection, S::Environment}, 0},
        {E::Park, {S::DogDressing, S::Dressing, S::Environment}, 0},
        {E::Vet, {S::DogDressing, S::Environment}, 0},
        {E::College, {S::DollSelection, S::Dressing, S::Environment}, 0},
        {E::Shelter, {S::Dressing, S::DogSelection, S::Environment}, 1},  // two carries into the shelter
        {E::Park, {S::Dressing, S::DogDressing, S::Environment}, 2},      // no doll to ride on, and two carries
        {E::Vet, {S::DollSelection, S::DogDressing, S::Environment}, 2},  // no dressed dog is made
        {E::Shelter, {S::DogSelection, S::Dressing, S::Environment}, 1},  // no environment to carry into
    };
    for (const Case& c : cases) {
        auto faults = DogContent::CheckStageList(c.environment, c.stages);
        std::string joined;
        for (auto& f : faults) joined += f + "\n";
        EXPECT_EQ(static_cast<int>(faults.size()), c.faults) << EnumName(c.environment) << "\n" << joined;
    }
}

}  // namespace
