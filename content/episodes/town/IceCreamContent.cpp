/*
 * Builds the ice cream shop from small tables and checks the result for the links the steps rely
 * on. The cup, the spatula and the toppings are made by builders of their own and handed to the
 * environment script, which holds them for the episode. The spatula's animation ties them
 * together: its scrape clip fires one event per scoop, and the scoops wait transparent in the cup.
 * Node names, clip paths, trigger names and list positions must agree across these parts, and a
 * mismatch would mostly show as something that silently does not move.
 */
#include "content/episodes/town/IceCreamContent.h"

#include <memory>

#include "content/autoplay/episodes/AutoplayIceCream.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/EpisodeKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/icecream/EnvironmentIceCream.h"
#include "environments/icecream/IceCreamBucket.h"
#include "environments/icecream/IceCreamCandyStick.h"
#include "environments/icecream/IceCreamIngredient.h"
#include "environments/icecream/IceCreamSpatula.h"

using engine::Node;
using EnvironmentKit::Bubble;
using namespace EpisodeKit;

namespace IceCreamContent {

namespace {

// ---------------------------------------------------------------------------------------------------
// The tables

const std::vector<Bubble> BeforeEmily = {{"艾米丽，我给你做一个冰淇淋吧！"}, {"太好了！我要一个大大的！"}};
const std::vector<Bubble> EmilyThanks = {{"哇，看起来真好吃！"}, {"谢谢你，这是最棒的冰淇淋！", true}};

constexpr glm::vec3 EmilyPos{3.7f, -0.6f, -0.4f};
constexpr glm::vec3 CupRest{3.5f, -3.4f, -0.6f};
constexpr glm::vec3 CupRestScale{0.85f};
constexpr glm::vec3 CupWork{2.6f, -4.0f, -0.7f};
constexpr glm::vec3 PlatePos{0.6f, -4.0f, -0.6f};
constexpr glm::vec3 SpatulaPos{0.6f, -3.0f, -0.8f};
constexpr glm::vec3 CrusherRest{-0.5f, 0, 0};
constexpr glm::vec3 ScraperRest{0.5f, 0, 0};
// Clips move the scraper in the spatula's space, so the spatula's place is taken off the cup's
// work spot: (2.6, -4.0) minus (0.6, -3.0), plus 0.6 upwards, gives (2.0, -0.4). Moving the cup or
// the spatula in the table moves this stop along.
constexpr glm::vec3 OverTheCup = CupWork - SpatulaPos + glm::vec3(0, 0.6f, 0);  // the scraper's local stop

// Read by scoop index up to IceCreamBucket::ScoopCount, so a higher count needs more names here.
const char* const ScoopSprites[] = {"IceCreamScoopPink", "IceCreamScoopWhite", "IceCreamScoopBrown"};
// In the order of the work: whole, crushed, spread. The spatula's list of looks takes over this
// order.
const char* const PlateLooks[] = {"IceCreamBlock", "IceCreamCrushed", "IceCreamSpread"};

// One row makes the tappable topping and the pieces that land in the cup. Places needs at least
// PieceCounter entries for each tap offered.
struct Topping {
    const char* Name;
    const char* Sprite;
    glm::vec3 Position;
    int PieceCounter;
    bool HasSecondTap;
    std::vector<glm::vec3> Places;  // of the pieces in the cup, from the cup's work spot
};

// The sprinkles are tapped twice, two pieces a tap.
const std::vector<Topping> Toppings = {
    {"Cherries", "Cherry", {1.2f, 2.0f, -0.6f}, 1, false, {{0, 1.5f, -0.3f}}},
    {"Sprinkles",
     "Sprinkle",
     {2.4f, 2.0f, -0.6f},
     2,
     true,
     {{-0.35f, 1.2f, -0.25f}, {0.35f, 1.2f, -0.25f}, {-0.2f, 1.0f, -0.25f}, {0.2f, 1.0f, -0.25f}}},
    {"Chocolate", "ChocolateChip", {3.6f, 2.0f, -0.6f}, 1, false, {{0.3f, 1.35f, -0.28f}}},
};
const Topping CandyStick = {"Candy Stick", "CandyStick", {4.6f, 2.0f, -0.6f}, 1, false, {{-0.3f, 1.6f, -0.32f}}};
constexpr float SprinkleReOpen = 0.6f;

// ---------------------------------------------------------------------------------------------------
// The spatula's clips: the tools rest at their places; the crash chops, the spread sweeps, and the
// scrape carries a scoop from the plate over the cup three times, one event each.

constexpr float ScrapeLeg = 0.6f;  // seconds of one carry

// Builds the clips and the state machine in code. The paths are the names of the tool nodes that
// AddSpatula creates under the animator's node; rename them in both places or the clips find
// nothing to move.
std::shared_ptr<const engine::AnimatorController> SpatulaController() {
    const std::string crusher = "Spatula Crusher";
    const std::string scraper = "Spatula Scraper";
    // A single key per tool holds it at its rest place. Both tools are in the clip, so going back
    // to Idle settles whichever one was used.
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.0f, true);
    idle->Position(crusher, {{0, CrusherRest}}).Position(scraper, {{0, ScraperRest}});
    auto crash = std::make_shared<engine::AnimationClip>("Crash", 0.4f, false);
    // Down by 0.7 within 0.15 s and back up by 0.4 s, so the chop is quicker than the lift.
    crash->Position(crusher, {{0, CrusherRest}, {0.15f, CrusherRest + glm::vec3(0, -0.7f, 0)}, {0.4f, CrusherRest}});
    auto spread = std::make_shared<engine::AnimationClip>("Spread", 0.6f, false);
    spread->Position(crusher, {{0, CrusherRest},
                               {0.2f, CrusherRest + glm::vec3(-0.4f, -0.6f, 0)},
                               {0.4f, CrusherRest + glm::vec3(0.6f, -0.6f, 0)},
                               {0.6f, CrusherRest}});
    // The length must cover all the legs: three scoops at 0.6 s make 1.8 s.
    auto scrape = std::make_shared<engine::AnimationClip>("Scrape", ScrapeLeg * IceCreamBucket::ScoopCount, false);
    std::vector<engine::Vec3Key> keys;
    // Each leg starts low at the plate and reaches the cup after 80 percent of its time, which
    // leaves 0.12 s for the way back. For three scoops the events fall at 0.48, 1.08 and 1.68 s,
    // at the moment the scraper is over the cup and before the clip ends. The keys are added in
    // rising time.
    for (int i = 0; i < IceCreamBucket::ScoopCount; ++i) {
        float t = ScrapeLeg * static_cast<float>(i);
        keys.push_back({t, ScraperRest + glm::vec3(0, -0.6f, 0)});
        keys.push_back({t + ScrapeLeg * 0.8f, OverTheCup});
        scrape->AddEvent(t + ScrapeLeg * 0.8f, "IceCreamAddingStarted");
    }
    // Ends on the rest place, so the change to Idle causes no jump.
    keys.push_back({ScrapeLeg * IceCreamBucket::ScoopCount, ScraperRest});
    scrape->Position(scraper, keys);
    // A rest state of its own before the first "Idle": a trigger into the state that already plays is
    // never consumed, and would pull the next step's clip straight back.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Rest", idle)
        .AddState("Idle", idle)
        .AddState("Crash", crash)
        .AddState("Spread", spread)
        .AddState("Scrape", scrape);
    // The trigger and its state share one name, so a step can be started from any state by setting
    // the trigger named after it.
    for (const char* trigger : {"Idle", "Crash", "Spread", "Scrape"}) {
        controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        controller->AddAnyStateTransition({trigger, {{engine::AnimatorConditionMode::If, trigger, 0}}, false, 1});
    }
    // No condition here: a step returns to Idle by itself once its clip has played through.
    for (const char* step : {"Crash", "Spread", "Scrape"}) controller->AddTransition(step, {"Idle", {}, true, 1});
    return controller;
}

// ---------------------------------------------------------------------------------------------------
// Builders

IceCreamBucket* AddCup(Node* root) {
    auto* cup = EnvironmentKit::AddTapProp<IceCreamBucket>(root, "Emily Cup", "IceCreamCup", 1.4f, CupRest);
    // Connected, so the episode start does not arm the cup; the same holds for the spatula and the
    // toppings below.
    cup->IsConnected = true;
    cup->GetNode()->SetLocalScale(CupRestScale);
    Node* rest = AddPose(root, "Cup Initial Pos", CupRest);
    // The pose carries the scale as well as the place, so it describes the resting cup in full.
    // The work pose keeps the default scale of 1, a little larger than the 0.85 at rest.
    rest->SetLocalScale(CupRestScale);
    cup->_initialPos = rest;
    cup->_iceCreamTargetPos = AddPose(root, "Cup Work Pos", CupWork);
    // The scoops stack upwards at y 0.5, 0.8 and 1.1, each slightly nearer and one sorting step
    // higher than the one below it. They are children of the cup and travel with it.
    for (int i = 0; i < IceCreamBucket::ScoopCount; ++i) {
        float f = static_cast<float>(i);
        auto* scoop = EnvironmentKit::AddSprite(cup->GetNode(), "Scoop " + std::to_string(i), ScoopSprites[i], 1.1f,
                                                EnvironmentKit::PropOrder + 1 + i, {0, 0.5f + 0.3f * f, -0.05f * f});
        scoop->SetColor({1, 1, 1, 0});
        cup->_iceCreams.emplace_back(scoop);
    }
    return cup;
}

IceCreamSpatula* AddSpatula(Node* root) {
    // The plate is a child of the root and not of the spatula, so it stays put whatever happens to
    // the spatula's node.
    Node* plate =
        EnvironmentKit::AddSprite(root, "Plate", "IceCreamPlate", 2.4f, EnvironmentKit::PropOrder, PlatePos)->GetNode();
    Node* node = Node::Create("Spatula", root);
    node->SetLocalPosition(SpatulaPos);
    auto* spatula = node->AddComponent<IceCreamSpatula>();
    spatula->IsConnected = true;
    // The tap area belongs to the spatula's own node, because the tools under it start inactive
    // and could not take a tap.
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize({2.2f, 1.6f, 0.4f});
    spatula->SelfCollider = box;
    spatula->TutorialHand = EnvironmentKit::AddSprite(node, "Tutorial Hand", "TutorialHand", 0.8f,
                                                      EnvironmentKit::HandOrder, {0.5f, -0.5f, -0.2f})
                                ->GetNode();
    // The places are the same constants the clips use, so the tools do not jump when the animator
    // takes over. The crusher comes first in _spatulas, the scraper second.
    for (auto [name, at] : {std::pair{"Spatula Crusher", CrusherRest}, std::pair{"Spatula Scraper", ScraperRest}}) {
        Node* tool =
            EnvironmentKit::AddSprite(node, name, "Spatula", 1.2f, EnvironmentKit::PropOrder + 6, at)->GetNode();
        // Hidden twice, by scale and by being inactive: a tool has to be switched on and scaled up
        // before it can be seen.
        tool->SetLocalScale(glm::vec3(0));
        tool->SetActive(false);
        spatula->_spatulas.emplace_back(tool);
    }
    // The looks lie on the same spot with rising sorting orders, so a later look covers an earlier
    // one while both are visible.
    for (int i = 0; i < 3; ++i) {
        auto* look = EnvironmentKit::AddSprite(plate, std::string("Plate ") + PlateLooks[i], PlateLooks[i], 1.6f,
                                               EnvironmentKit::PropOrder + 1 + i, {0, 0.2f, -0.05f});
        look->SetColor({1, 1, 1, 0});
        spatula->_iceCreams.emplace_back(look);
    }
    auto* animator = node->AddComponent<engine::Animator>();
    // The animator sits on the node of the spatula script, which puts the tools below it for the
    // clip paths and lets the clip events reach the script.
    animator->SetController(SpatulaController());
    spatula->_spatulaAnimator = animator;
    return spatula;
}

// Used for the toppings and for the candy stick. The pieces start hidden at the topping's own
// place, as children of the root, so they can move to the cup independently of the topping that
// was tapped.
IceCreamIngredient* AddTopping(Node* root, const Topping& row) {
    auto* topping = EnvironmentKit::AddTapProp<IceCreamIngredient>(root, row.Name, row.Sprite, 1.0f, row.Position);
    topping->IsConnected = true;
    topping->_pieceCounter = row.PieceCounter;
    topping->HasSecondTap = row.HasSecondTap;
    topping->ReOpenDelay = SprinkleReOpen;
    for (size_t i = 0; i < row.Places.size(); ++i) {
        std::string index = std::to_string(i);
        Node* piece = EnvironmentKit::AddSprite(root, std::string(row.Name) + " Piece " + index, row.Sprite, 0.45f,
                                                EnvironmentKit::PropOrder + 8, row.Position)
                          ->GetNode();
        piece->SetLocalScale(glm::vec3(0));
        piece->SetActive(false);
        // Jumper and TargetPos are filled in pairs: piece i belongs to place i.
        topping->Jumper.emplace_back(piece);
        // The place is worked out from the cup's work spot and does not follow the cup: the cherry
        // lands at (2.6, -2.5, -1.0), which fits while the cup stands there. Pieces lean by turns,
        // -12 degrees for even and 12 for odd numbers, so the four sprinkles do not lie parallel.
        topping->TargetPos.emplace_back(AddPose(root, std::string(row.Name) + " Place " + index,
                                                CupWork + row.Places[i], {0, 0, 12.0f * (i % 2 ? 1.0f : -1.0f)}));
    }
    return topping;
}

Node* BuildIceCream(Node* parent) {
    auto* env = Root<EnvironmentIceCream>(parent, "EnvironmentIceCream", "IceCreamShopBG");
    Node* root = env->GetNode();
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    EnvironmentKit::AddSprite(root, "Emily", "Emily", 3.8f, EnvironmentKit::PropOrder - 2, EmilyPos);
    env->_emilyBucket = AddCup(root);
    env->IceCreamSpatula = AddSpatula(root);
    for (const auto& row : Toppings) env->_ingredients.emplace_back(AddTopping(root, row));
    // Kept out of _ingredients, so it does not count as one of the toppings; the environment holds
    // it in a handle of its own.
    auto* stick = AddTopping(root, CandyStick);
    stick->GetNode()->AddComponent<IceCreamCandyStick>();
    env->_candyStick = stick;

    Node* hint = EnvironmentKit::AddSprite(root, "Topping Hint", "ToppingHint", 1.6f, EnvironmentKit::BubbleOrder,
                                           {2.4f, 3.2f, -1.0f})
                     ->GetNode();
    hint->SetActive(false);
    env->_ingredientHint = hint;
    // The script has a node of its own that stays active, while the hand below it is switched off
    // until it is needed.
    Node* hintsNode = Node::Create("Topping Hints", root);
    auto* hints = hintsNode->AddComponent<MultipleTapTutorial>();
    hints->_movingHint =
        EnvironmentKit::AddSprite(hintsNode, "Hint Hand", "TutorialHand", 0.8f, EnvironmentKit::HandOrder)->GetNode();
    hints->_movingHint->SetActive(false);
    env->_multipleTapTutorial = hints;

    env->_beforeEmilyPopups = EnvironmentKit::AddBubbles(root, "Before Emily Bubbles", BeforeEmily, BubblesPos);
    env->_emilyPopups = EnvironmentKit::AddBubbles(root, "Emily Bubbles", EmilyThanks, BubblesPos);
    return root;
}

// ---------------------------------------------------------------------------------------------------
// The check

int EventsIn(const engine::Animator* animator, const std::string& state, const std::string& eventName) {
    // A missing animator or controller counts as no events, so the caller reports it as a wrong
    // count and needs no test of its own.
    if (!animator || !animator->Controller()) return 0;
    int count = 0;
    for (const auto& def : animator->Controller()->States())
        if (def.name == state && def.clip)
            for (const auto& event : def.clip->Events()) count += event.functionName == eventName ? 1 : 0;
    return count;
}

// Asks for the exact number, so a surplus entry fails just like a missing or unset one.
template <class T>
bool AllSet(const std::vector<engine::Handle<T>>& handles, size_t count) {
    if (handles.size() != count) return false;
    for (const auto& h : handles)
        if (!h) return false;
    return true;
}

void CheckTopping(const IceCreamIngredient* topping, const std::string& what, std::vector<std::string>& faults) {
    if (!topping) {
        faults.push_back("EnvironmentIceCream: a " + what + " is missing");
        return;
    }
    const std::string name = "EnvironmentIceCream: " + what + " \"" + topping->GetNode()->Name() + "\"";
    if (!topping->IsConnected) faults.push_back(name + " would be armed by the episode start");
    // Taps times pieces per tap: the sprinkles with 2 taps of 2 pieces need 4 pieces and 4 places.
    // Having more is accepted.
    auto needed = static_cast<size_t>(topping->TapsOffered() * topping->_pieceCounter);
    // The counter is tested by itself, because at 0 the needed number would be 0 as well and the
    // size tests would pass.
    if (topping->_pieceCounter < 1 || topping->Jumper.size() < needed || topping->TargetPos.size() < needed)
        faults.push_back(name + " needs " + std::to_string(needed) + " pieces and places for its taps");
}

}  // namespace

void Register() {
    engine::Templates::Register("EnvironmentIceCream", BuildIceCream);
    AutoplayIceCream::Register();
}

// Goes through the template registry, so Register must have run first. Without a root or its
// script the check ends at once, since there is nothing further to read; later faults are
// collected together.
std::vector<std::string> Check() {
    std::vector<std::string> faults;
    EnvironmentKit::CheckHolder holder("Ice Cream Check");
    Node* root = engine::Templates::Instantiate("EnvironmentIceCream", holder.Get());
    auto* env = root ? root->GetComponent<EnvironmentIceCream>() : nullptr;
    if (!env) {
        faults.push_back("EnvironmentIceCream: no ice cream script");
        return faults;
    }
    const std::string where = "EnvironmentIceCream: ";
    if (IceCreamBucket* cup = env->_emilyBucket.Get()) {
        if (!AllSet(cup->_iceCreams, IceCreamBucket::ScoopCount)) faults.push_back(where + "the cup needs 3 scoops");
        if (!cup->_initialPos || !cup->_iceCreamTargetPos)
            faults.push_back(where + "the cup needs its rest place and its work spot");
        if (!cup->IsConnected) faults.push_back(where + "the cup would be armed by the episode start");
    } else {
        faults.push_back(where + "no cup");
    }
    if (IceCreamSpatula* spatula = env->IceCreamSpatula.Get()) {
        if (!AllSet(spatula->_iceCreams, 3)) faults.push_back(where + "the plate needs 3 looks");
        if (!AllSet(spatula->_spatulas, 2)) faults.push_back(where + "the spatula needs 2 tools");
        if (!spatula->IsConnected) faults.push_back(where + "the spatula would be armed by the episode start");
        auto* animator = spatula->_spatulaAnimator.Get();
        // Being present is not enough: the animator has to be on the very node of the spatula
        // script.
        if (!animator || animator->GetNode() != spatula->GetNode())
            faults.push_back(where + "the spatula's animator must sit on the spatula, or its events go nowhere");
        // One event adds one scoop, so the count must equal the number of scoops in the cup.
        if (EventsIn(animator, "Scrape", "IceCreamAddingStarted") != IceCreamBucket::ScoopCount)
            faults.push_back(where + "the scrape clip must call IceCreamAddingStarted 3 times");
    } else {
        faults.push_back(where + "no spatula");
    }
    // A lower limit: extra toppings are allowed, and the loop after this checks them too.
    if (env->_ingredients.size() < EnvironmentIceCream::ToppingCount) faults.push_back(where + "fewer than 3 toppings");
    for (const auto& topping : env->_ingredients) CheckTopping(topping.Get(), "topping", faults);
    CheckTopping(env->_candyStick.Get(), "candy stick", faults);
    // A missing candy stick has already been reported by CheckTopping, so this looks at the extra
    // script only when the stick exists.
    if (env->_candyStick && !env->_candyStick->GetNode()->GetComponent<IceCreamCandyStick>())
        faults.push_back(where + "the candy stick carries no IceCreamCandyStick");
    return faults;
}

}  // namespace IceCreamContent
