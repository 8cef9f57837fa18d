/*
 * Builds four episode environments as node trees and hands their parts to the environment scripts,
 * which play the scenes. Each builder starts with the root and its script, then adds the next
 * button, characters, props, poses, particles and bubble spawners, and stores the pieces in the
 * script's fields. Poses are bare nodes that mark where something should move to. Dialogue lives
 * in the tables at the top, one table for each spawner, so a scene's phases can be reworded
 * without touching its builder. Register() ties the builders to their template names, and they run
 * when a template is instantiated.
 */
#include "content/episodes/DateEpisodes.h"

#include <string>
#include <vector>

#include "content/autoplay/episodes/AutoplayLateEpisodes.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/EpisodeKit.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "environments/DollMover.h"
#include "environments/dinner/EnvironmentRomanticDate.h"
#include "environments/dinner/RomanticDateCandle.h"
#include "environments/fortune/EnvironmentFortuneTeller.h"
#include "environments/fortune/EnvironmentMarriageProposal.h"
#include "environments/fortune/MagicSphere.h"
#include "environments/pub2/EnvironmentPub2.h"
#include "environments/pub2/Pub2SharonKiss.h"
#include "stages/selection/DogWof.h"

using engine::Node;
using EnvironmentKit::Bubble;
using namespace EpisodeKit;

namespace DateEpisodes {

namespace {

// ---------------------------------------------------------------------------------------------------
// The tables

const std::vector<Bubble> DinnerBeforeStar = {{"烛光晚餐真浪漫。"}, {"今晚的你真美。"}};
// In these tables the flag is set on a last line and never on a first one.
const std::vector<Bubble> DinnerAfterStar = {{"快看，流星！"}, {"我许了一个愿望。", true}};

// One line is enough, but a table must not be empty: the environment check reports a spawner
// without a bubble, because it would never call back.
const std::vector<Bubble> FortuneCome = {{"听说这里的占卜师很灵验。"}};
const std::vector<Bubble> FortuneBefore = {{"欢迎，孩子。"}, {"摸一摸水晶球吧。"}};
const std::vector<Bubble> FortuneAfter = {{"我看到了……爱情！"}, {"你很快会遇到真爱。", true}};
// The rotation is about z alone, so the crow tilts within the picture plane.
constexpr glm::vec3 CrowStrength{0, 0, 15};
constexpr glm::vec2 CrowPause{1.0f, 2.5f};

// The proposal talks in three steps, before the fireworks, the question and the answer, each with
// its own spawner so that the script can act between them.
const std::vector<Bubble> ProposalBefore = {{"今晚的星星真亮。"}, {"詹姆斯好像有话要说……"}};
const std::vector<Bubble> ProposalAsk = {{"你愿意嫁给我吗？"}};
const std::vector<Bubble> ProposalAnswer = {{"我愿意！"}, {"这是我最幸福的一天！", true}};

// Three steps again: on arrival, after the kiss and after the run.
const std::vector<Bubble> Pub2Opening = {{"今晚的酒吧好热闹。"}, {"那不是莎伦吗？"}};
const std::vector<Bubble> Pub2AfterKiss = {{"什么？！她亲了詹姆斯！"}, {"我要问个清楚！", true}};
const std::vector<Bubble> Pub2AfterRun = {{"别跑！"}, {"詹姆斯，你给我回来！"}};

// ---------------------------------------------------------------------------------------------------
// Builders

Node* BuildDinner(Node* parent) {
    // The root has the same name as the template, and the script sits on it. Root() must come
    // first, since the later lines use the script's node and its DollTargetPos.
    auto* env = Root<EnvironmentRomanticDate>(parent, "EnvironmentRomanticDinner", "RomanticDinnerBG");
    Node* root = env->GetNode();
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    auto* candle = EnvironmentKit::AddTapProp<RomanticDateCandle>(root, "Candle", "Candle", 1.2f, {0.2f, -3, -0.6f});
    // Parented to the candle, so the flame stays above the wick if the candle is moved.
    candle->_candleParticle = AddParticles(candle->GetNode(), "Candle Flame", "Flame", {0, 0.7f, -0.1f}, 6);
    env->_boy = EnvironmentKit::AddSprite(root, "Boy", "James", 4.2f, EnvironmentKit::PropOrder, {2.2f, -0.6f, -0.4f})
                    ->GetNode();
    // No girl is drawn here: the doll's target node takes her part, so a doll placed under it
    // moves with it.
    env->_girl = env->DollTargetPos;
    // The two kiss poses tilt in opposite directions, 8 and -8 degrees. The boy's is 0.2 to the
    // left of where he stands (2.2 to 2), while the girl's keeps the doll's usual place.
    env->_boyKiss = AddPose(root, "Boy Kiss", {2, -0.6f, -0.4f}, {0, 0, 8});
    env->_girlKiss = AddPose(root, "Girl Kiss", DollPos, {0, 0, -8});
    env->_starTrail = AddParticles(root, "Star Trail", "Star", {-3, 5, -0.8f}, 25);
    env->_hearts = AddParticles(root, "Hearts", "Heart", {0.4f, 1.8f, -0.8f}, 15);
    // Separate spawners for the talk before and after the shooting star.
    env->_popupBeforeStar =
        EnvironmentKit::AddBubbles(root, "Dinner Before Star Bubbles", DinnerBeforeStar, BubblesPos);
    env->_popupAfterStar = EnvironmentKit::AddBubbles(root, "Dinner After Star Bubbles", DinnerAfterStar, BubblesPos);
    return root;
}

Node* BuildFortuneTeller(Node* parent) {
    auto* env = Root<EnvironmentFortuneTeller>(parent, "EnvironmentFortuneTeller", "FortuneTellerBG");
    Node* root = env->GetNode();
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    env->_dollMover = env->DollTargetPos->AddComponent<DollMover>();  // the carried doll becomes its first child
    // An offset from DollPos, so the walk stays 1.6 long to the right if the doll's place changes.
    env->_dollTargetPos = AddPose(root, "Doll Walk Target", DollPos + glm::vec3(1.6f, 0, 0));
    auto* sphere =
        EnvironmentKit::AddTapProp<MagicSphere>(root, "Magic Sphere", "MagicSphere", 1.4f, {2.2f, -3, -0.6f});
    sphere->IsConnected = true;
    // A child of the sphere, with its position relative to it.
    sphere->_magicParticles = AddParticles(sphere->GetNode(), "Magic Particles", "Sparkle", {0, 0.4f, -0.1f});
    env->_sphereInteraction = sphere;
    env->_crow =
        EnvironmentKit::AddSprite(root, "Crow", "Crow", 1.2f, EnvironmentKit::PropOrder, {3.4f, 3.2f, 0.2f})->GetNode();
    // The third value is the strength of the turn, which the plain move tween of the proposal
    // leaves out.
    env->_crowRotateTween = {0.25f, engine::Ease::InOutSine, CrowStrength};
    env->_crowDelay = CrowPause;
    env->_sphereActivationDelay = 1;
    // The three spawners follow the visit: arriving, the invitation to touch the sphere, and the
    // prediction after it.
    env->_come = EnvironmentKit::AddBubbles(root, "Fortune Come Bubbles", FortuneCome, BubblesPos);
    env->_beforeSphere = EnvironmentKit::AddBubbles(root, "Fortune Before Sphere Bubbles", FortuneBefore, BubblesPos);
    env->_afterSphere = EnvironmentKit::AddBubbles(root, "Fortune After Sphere Bubbles", FortuneAfter, BubblesPos);
    return root;
}

Node* BuildProposal(Node* parent) {
    auto* env = Root<EnvironmentMarriageProposal>(parent, "EnvironmentMarriageProposal", "MarriageProposalBG");
    Node* root = env->GetNode();
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    // James starts at the right edge of his path, x 3.6; the two poses below bring him to 1.4 to
    // kneel and then to 0.4 for the kiss.
    env->_james =
        EnvironmentKit::AddSprite(root, "James", "James", 4.2f, EnvironmentKit::PropOrder, {3.6f, -0.6f, -0.4f})
            ->GetNode();
    // Kneeling is shown with the same sprite, 0.8 lower (-0.6 to -1.4) and tilted by 6 degrees.
    env->_jamesKneelPos = AddPose(root, "James Kneel Pos", {1.4f, -1.4f, -0.4f}, {0, 0, -6});
    env->_jamesKissPos = AddPose(root, "James Kiss Pos", {0.4f, -0.6f, -0.4f});
    env->_jamesMoveTween = {1.2f, engine::Ease::InOutSine};
    // Two orders above James's sprite, so the ring is drawn over him where they overlap.
    Node* ring =
        EnvironmentKit::AddSprite(root, "Ring", "Ring", 0.6f, EnvironmentKit::PropOrder + 2, {1.0f, -0.6f, -0.6f})
            ->GetNode();
    // Hidden until the script shows it, so it does not float in the scene before the question.
    ring->SetActive(false);
    env->_ring = ring;
    // Placed under the doll's target rather than the root, so the offset is relative to the doll
    // and follows her.
    env->_ringTargetPos = AddPose(env->DollTargetPos.Get(), "Ring Target Pos", {0.5f, -0.2f, -0.2f});
    env->_fireworks = AddParticles(root, "Fireworks", "Firework", {0, 5, 0.6f}, 40);
    env->_hearts = AddParticles(root, "Hearts", "Heart", {-0.4f, 1.8f, -0.8f}, 15);
    env->_fireworkDelay = 0.5f;
    env->_zoomPos = AddPose(root, "Zoom Pos", {0, -0.5f, 0});
    Node* yes = AddPose(root, "Yes Texts", {-0.6f, 1.6f, -0.9f});
    // The barking-text component of the selection stage is reused to pop up the words, with its
    // mute flag set.
    auto* wof = yes->AddComponent<DogWof>();
    wof->_isMuted = true;
    wof->_rangeX = {-1.6f, 1.6f};
    // The words share one picture and start hidden; the component gets the list and picks from
    // there, so a different count needs no other change here.
    for (int i = 0; i < 3; ++i) {
        auto* word =
            EnvironmentKit::AddSprite(yes, "Yes " + std::to_string(i), "YesText", 1.0f, EnvironmentKit::BubbleOrder);
        word->GetNode()->SetActive(false);
        wof->_wofTexts.emplace_back(word->GetNode());
    }
    env->_yesTexts = wof;
    env->_beforeFireworks = EnvironmentKit::AddBubbles(root, "Proposal Before Bubbles", ProposalBefore, BubblesPos);
    // The question stands 3 units right of the other bubbles, on the side James comes from.
    env->_proposal = EnvironmentKit::AddBubbles(root, "Proposal Bubbles", ProposalAsk, BubblesPos + glm::vec3(3, 0, 0));
    env->_proposalSecondPhase = EnvironmentKit::AddBubbles(root, "Proposal Answer Bubbles", ProposalAnswer, BubblesPos);
    return root;
}

Node* BuildPub2(Node* parent) {
    auto* env = Root<EnvironmentPub2>(parent, "EnvironmentPubSharon", "PubSharonBG");
    Node* root = env->GetNode();
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    env->_doll = env->DollTargetPos->AddComponent<DollMover>();  // the carried doll becomes its first child
    // Both chase poses lie to the left: the doll goes 2.5 from her place, and James runs from 2.4
    // to -3.4.
    env->_dollChasePos = AddPose(root, "Doll Chase Pos", DollPos + glm::vec3(-2.5f, 0, 0));
    env->_james = EnvironmentKit::AddWalker(root, "James", "James", 4.2f, {2.4f, -0.6f, -0.4f});
    env->_jamesChasePos = AddPose(root, "James Chase Pos", {-3.4f, -0.6f, -0.4f});
    // The kiss has its own component and node, but Sharon, her poses and the hearts hang under the
    // root, so their coordinates compare directly with James's.
    Node* kissNode = Node::Create("Sharon Kiss", root);
    auto* kiss = kissNode->AddComponent<Pub2SharonKiss>();
    // Must match the position Sharon's sprite is created at below, x 4.2, or she would jump when
    // the kiss starts.
    kiss->_initialPos = AddPose(root, "Sharon Initial Pos", {4.2f, -0.6f, -0.3f});
    kiss->_targetPos = AddPose(root, "Sharon Kiss Pos", {3.2f, -0.6f, -0.3f}, {0, 0, 10});
    kiss->_sharon =
        EnvironmentKit::AddSprite(root, "Sharon", "Sharon", 4.2f, EnvironmentKit::PropOrder, {4.2f, -0.6f, -0.3f})
            ->GetNode();
    // Halfway between James at 2.4 and Sharon's kiss pose at 3.2.
    kiss->_hearts = AddParticles(root, "Kiss Hearts", "Heart", {2.8f, 1.8f, -0.8f}, 12);
    env->_pub2SharonKiss = kiss;
    env->_popupSpawner = EnvironmentKit::AddBubbles(root, "Pub2 Opening Bubbles", Pub2Opening, BubblesPos);
    env->_popupSpawnerAfterKiss =
        EnvironmentKit::AddBubbles(root, "Pub2 After Kiss Bubbles", Pub2AfterKiss, BubblesPos);
    env->_popupSpawnerAfterRun = EnvironmentKit::AddBubbles(root, "Pub2 After Run Bubbles", Pub2AfterRun, BubblesPos);
    return root;
}

}  // namespace

// The names must agree with the environment records of the configuration, since that is how the
// templates are looked up.
void Register() {
    engine::Templates::Register("EnvironmentRomanticDinner", BuildDinner);
    engine::Templates::Register("EnvironmentFortuneTeller", BuildFortuneTeller);
    engine::Templates::Register("EnvironmentMarriageProposal", BuildProposal);
    engine::Templates::Register("EnvironmentPubSharon", BuildPub2);
    // A new environment has to be added here as well as above, or it gets no autoplay moves from
    // this file.
    for (auto e : {eEnvironments::RomanticDinner, eEnvironments::FortuneTeller, eEnvironments::MarriageProposal,
                   eEnvironments::PubSharon})
        AutoplayLateEpisodes::Register(e);
}

}  // namespace DateEpisodes
