/*
 * Builds three environments from the tables below and registers each under a template name, with
 * its scripted-player moves. Each builder starts with Root, which creates the places and backdrop,
 * then adds props, figures, effects and bubbles and stores them in the environment's fields for
 * its script to drive. Things shown later are built now and switched off, made transparent or left
 * unplayed. Check instantiates the same templates and tests the links that would otherwise break
 * silently, such as event names written as strings.
 */
#include "content/episodes/LateEpisodes.h"

#include "content/autoplay/episodes/AutoplayLateEpisodes.h"
#include "content/dressing/Dolls.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/EpisodeKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "environments/DollMover.h"
#include "environments/birthday/BirthdayPartyCandle.h"
#include "environments/birthday/BirthdayPartyGiftBox.h"
#include "environments/birthday/BirthdayTextSpawner.h"
#include "environments/birthday/EnvironmentBirthdayParty.h"
#include "environments/halloween/EnvironmentHalloween.h"
#include "environments/halloween/EnvironmentHalloweenDoor.h"
#include "environments/halloween/EnvironmentHalloweenGhost.h"
#include "environments/halloween/EnvironmentHalloweenHand.h"
#include "environments/sadhome/EnvironmentHome2.h"
#include "levelflow/helpers/PopupController.h"
#include "stages/selection/PaperPullAnimationCalls.h"

using engine::Node;
using EnvironmentKit::Bubble;
using namespace EpisodeKit;

namespace LateEpisodes {

namespace {

// ---------------------------------------------------------------------------------------------------
// The tables

const std::vector<Bubble> HalloweenCreepy = {{"这栋房子看起来好吓人……"}};
// The second line carries the close flag, so the two are shown one after the other rather than
// stacked.
const std::vector<Bubble> HalloweenGhost = {{"啊！那是什么？！"}, {"一定是我看错了。", true}};
const std::vector<Bubble> HalloweenTerrifying = {{"啊啊啊！"}, {"吓死我了！", true}};
const char* const TrickText = "不给糖就捣蛋！";
const std::vector<const char*> KnockWords = {"咚", "咚", "咚"};
const std::vector<const char*> OmgWords = {"天哪！", "救命！"};
constexpr int HouseLights = 3;
constexpr float HandClipSeconds = 0.6f;

// No close flag here: the second line opens 0.9 above the first without closing it.
const std::vector<Bubble> BirthdayWish = {{"今天是我的生日！"}, {"我要许个愿……"}};
const std::vector<Bubble> BirthdayBeforePresents = {{"生日快乐！"}, {"这是给你的礼物！", true}};
const std::vector<Bubble> BirthdayAfterPresents = {{"谢谢你们！"}, {"这是最棒的生日！", true}};
const std::vector<const char*> Greetings = {"生日快乐", "Happy Birthday", "心想事成"};

const std::vector<Bubble> HomeSad = {{"我好难过……"}, {"艾米来看我了。"}};
const std::vector<Bubble> HomeAfterDressing = {{"换身衣服，心情好多了！"}, {"谢谢你，艾米。", true}};
// Wider than a backdrop, so the two places do not overlap: with 12-unit backdrops centred at 0 and
// 14, the facing edges lie at 6 and 8.
constexpr float SecondPlaceX = 14;
// Relative to the second camera place. Its z is slightly less than the backdrop's 1, so the paper
// lies in front of it.
constexpr glm::vec3 PaperAt{0, 0, 0.9f};

// ---------------------------------------------------------------------------------------------------
// Builders

std::vector<engine::Handle<Node>> Words(Node* parent, const std::string& name, const std::vector<const char*>& words,
                                        glm::vec3 from) {
    std::vector<engine::Handle<Node>> out;
    for (size_t i = 0; i < words.size(); ++i) {
        // Each word steps right and up from the one before. For the knocks, starting at (1.6,
        // 1.2), the third stands at (3.0, 1.8).
        Node* word = EnvironmentKit::AddSprite(
                         parent, name + " " + std::to_string(i), "WordBubble", 0.9f, EnvironmentKit::BubbleOrder,
                         from + glm::vec3(0.7f * static_cast<float>(i), 0.3f * static_cast<float>(i), 0))
                         ->GetNode();
        // Words start hidden; the returned list keeps the table's order, so a script can reveal
        // them in sequence.
        word->SetActive(false);
        out.emplace_back(word);
    }
    return out;
}

// The house lights hang under the camera place beside the backdrop, while the door, hand, ghost
// and bubbles hang under the root. Moving the camera place alone would therefore separate the
// lights from the door.
Node* BuildHalloween(Node* parent) {
    auto* env = Root<EnvironmentHalloween>(parent, "EnvironmentHalloween", "HalloweenBG");
    Node* root = env->GetNode();
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    Node* house = env->CameraTargetPos.Get();
    for (int i = 0; i < HouseLights; ++i) {
        // Centres three lights at x = -2.8, 0 and 2.8. The start value is tied to that count: a
        // fourth would land at 5.6, beyond the frame's half-width of about 5.4.
        auto* light = EnvironmentKit::AddSprite(house, "House Light " + std::to_string(i), "HouseLight", 1.2f,
                                                EnvironmentKit::BackdropOrder + 2,
                                                {-2.8f + 2.8f * static_cast<float>(i), 4.2f, 0.8f});
        // Alpha 0 leaves the light active but invisible, so a change of colour is enough to show
        // it.
        light->SetColor({1, 1, 1, 0});
        env->_closedLights.emplace_back(light);
    }
    env->_lightsOpenTween = {0.8f, engine::Ease::Linear};
    env->_delayAfterDoorOpened = 0.5f;

    auto* door =
        EnvironmentKit::AddTapProp<EnvironmentHalloweenDoor>(root, "Door", "DoorFrame", 2.6f, {2.4f, -0.8f, 0.4f});
    door->IsConnected = true;
    // The hinge. It sits 1.1 left of the frame's centre and the door picture 1.1 right of the
    // hinge, so the closed door is centred in the frame, yet turning the pivot swings it about its
    // left side. Change both numbers together.
    Node* pivot = AddPose(door->GetNode(), "Door Pivot", {-1.1f, 0, -0.05f});
    door->_doorPivot = pivot;
    door->_doolImage = EnvironmentKit::AddSprite(pivot, "Door Closed", "DoorClosed", 2.4f,
                                                 EnvironmentKit::PropOrder + 1, {1.1f, 0, 0});
    // A target pose, not a visible part. It repeats the pivot's position, so only the 80 degree
    // turn about y differs between closed and open.
    door->_doorTargetPos = AddPose(door->GetNode(), "Door Open Rotation", {-1.1f, 0, -0.05f}, {0, 80, 0});
    door->_doorOpenTween = {1.0f, engine::Ease::OutQuad};
    door->_knockTexts = Words(root, "Knock", KnockWords, {1.6f, 1.2f, -0.8f});
    env->_door = door;

    auto* hand = EnvironmentKit::AddTapProp<EnvironmentHalloweenHand>(root, "Halloween Hand", "MonsterHand", 1.4f,
                                                                      {1.6f, -1.2f, -0.2f});
    hand->IsConnected = true;
    hand->HasSecondTap = true;
    hand->ReOpenDelay = 1;
    auto* handAnimator = hand->GetNode()->AddComponent<engine::Animator>();
    // Read back from the node so that the clip starts exactly where the hand was placed: it goes
    // from (1.6, -1.2) to (0.8, -0.9). Moving the hand above needs no change here.
    glm::vec3 handAt = hand->GetNode()->LocalPosition();
    // The event name is matched as text, and Check looks for the same string, so rename it in both
    // places and in the component that handles it.
    handAnimator->SetController(
        TriggerClip("HandGrab", HandClipSeconds, handAt, handAt + glm::vec3(-0.8f, 0.3f, 0), "OnHandGrabbed"));
    hand->_selfAnimator = handAnimator;
    hand->_spriteRenderers.emplace_back(hand->GetNode()->GetComponent<engine::SpriteRenderer>());
    hand->_omgTexts = Words(root, "Omg", OmgWords, {-2.4f, 2.2f, -0.9f});
    // The animator sits on the doll's place, not on a doll, and shifts that place 0.8 to the
    // right. The clip starts at DollPos because Root put the place there; a different doll
    // position would need the same change here.
    auto* dollAnimator = env->DollTargetPos->AddComponent<engine::Animator>();
    dollAnimator->SetController(TriggerClip("GetSugar", 0.5f, DollPos, DollPos + glm::vec3(0.8f, 0, 0)));
    // Off from the start, so the animator does not drive the doll's place before the script wants
    // the move.
    dollAnimator->SetEnabled(false);
    hand->_dollMoveAnimator = dollAnimator;
    env->_halloweenHand = hand;

    // A single popup without a spawner, so it gets by hand what AddBubbles does per line: sprite,
    // message, switched off. It stands at (1.9, 3.0), toward the door's side and away from the
    // doll's bubbles at x = -1.5.
    Node* trickNode = EnvironmentKit::AddSprite(root, "Trick Bubble", "SpeechBubble", 1.8f, EnvironmentKit::BubbleOrder,
                                                BubblesPos + glm::vec3(3.4f, -0.6f, 0))
                          ->GetNode();
    auto* trick = trickNode->AddComponent<PopupController>();
    trick->_message = TrickText;
    trickNode->SetActive(false);
    env->_popupTrick = trick;

    // The script has its own node and the ghost's picture is a sibling, not a child. Moving or
    // hiding the picture therefore leaves the script running.
    Node* ghostNode = Node::Create("Ghost Flight", root);
    auto* ghost = ghostNode->AddComponent<EnvironmentHalloweenGhost>();
    ghost->_ghost =
        EnvironmentKit::AddSprite(root, "Ghost", "Ghost", 1.6f, EnvironmentKit::PropOrder + 3, {-5, 4.5f, -0.5f})
            ->GetNode();
    // Together with the start at x = -5, the two targets lead across the scene from left to right,
    // through a slightly higher middle point at y = 5. The "Boo" burst waits close to the second
    // target.
    ghost->_ghostTargetPos1 = AddPose(root, "Ghost Target 1", {0, 5, -0.5f});
    ghost->_ghostTargetPos2 = AddPose(root, "Ghost Target 2", {5, 4.5f, -0.5f});
    ghost->_ghostPositionChangeDuration = 2;
    ghost->_ghostMoveDelay = 0.5f;
    ghost->_booParticle = AddParticles(root, "Boo", "Boo", {4.6f, 4.5f, -0.6f}, 10);
    env->_environmentHalloweenGhost = ghost;

    // The three spawners share one position, so their bubbles would cover each other if two sets
    // were open together.
    env->_popupCreepy = EnvironmentKit::AddBubbles(root, "Halloween Creepy Bubbles", HalloweenCreepy, BubblesPos);
    env->_popupGhost = EnvironmentKit::AddBubbles(root, "Halloween Ghost Bubbles", HalloweenGhost, BubblesPos);
    env->_popupTerrifying =
        EnvironmentKit::AddBubbles(root, "Halloween Terrifying Bubbles", HalloweenTerrifying, BubblesPos);
    return root;
}

// The returned node carries no sprite. The body has to stay its first child, so add anything else
// to the figure after it.
Node* AddFriend(Node* root, const std::string& name, const std::string& sprite, glm::vec3 at) {
    Node* figure = AddPose(root, name, at);
    EnvironmentKit::AddSprite(figure, name + " Body", sprite, 4.2f, EnvironmentKit::PropOrder + 5);  // child 0
    return figure;
}

Node* BuildBirthday(Node* parent) {
    auto* env = Root<EnvironmentBirthdayParty>(parent, "EnvironmentBirthdayParty", "BirthdayPartyBG");
    Node* root = env->GetNode();
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos);
    // Both friends start with their centres at x = 7 and -7, outside the frame's half-width of
    // about 5.4. Their targets keep the same y and z, so they come in level and end on either side
    // of the doll at x = -1.5.
    env->_james = AddFriend(root, "James", "James", {7, -0.6f, -0.4f});
    env->_jamesTargetPos = AddPose(root, "James Target Pos", {2.2f, -0.6f, -0.4f});
    env->_amy = AddFriend(root, "Amy", "Amy", {-7, -0.6f, -0.4f});
    env->_amyTargetPos = AddPose(root, "Amy Target Pos", {-3.8f, -0.6f, -0.4f});

    auto* candle = EnvironmentKit::AddTapProp<BirthdayPartyCandle>(root, "Birthday Candle", "BirthdayCake", 1.6f,
                                                                   {0.2f, -3, -0.6f});
    candle->IsConnected = true;
    candle->_candleParticle = AddParticles(candle->GetNode(), "Candle Flame", "Flame", {0, 0.9f, -0.1f}, 6);
    // Overrides what AddParticles sets: the flame burns from the moment the environment wakes,
    // while the smoke below keeps the default and waits to be played.
    candle->_candleParticle->looping = true;
    candle->_candleParticle->playOnAwake = true;
    candle->_smokeParticle = AddParticles(candle->GetNode(), "Candle Smoke", "Smoke", {0, 1.1f, -0.1f}, 8);
    // The candle refers to the doll's place made by Root, not to a doll, which does not exist
    // while the template is built.
    candle->_girl = env->DollTargetPos;

    auto* box =
        EnvironmentKit::AddTapProp<BirthdayPartyGiftBox>(root, "Gift Box", "GiftTable", 3.0f, {2.4f, -4.2f, -0.6f});
    box->IsConnected = true;
    // Index i means the same gift in both lists: closed and open pictures share one position (x =
    // -0.7 for the first, 0.7 for the second), so swapping which is active opens the gift in
    // place. Fill both lists in step.
    for (int i = 0; i < BirthdayPartyGiftBox::GiftCount; ++i) {
        glm::vec3 at{-0.7f + 1.4f * static_cast<float>(i), 0.4f, -0.1f};
        box->_giftsClosed.emplace_back(EnvironmentKit::AddSprite(box->GetNode(), "Gift Closed " + std::to_string(i),
                                                                 "GiftClosed", 1.2f, EnvironmentKit::PropOrder + 1, at)
                                           ->GetNode());
        Node* open = EnvironmentKit::AddSprite(box->GetNode(), "Gift Open " + std::to_string(i), "GiftOpen", 1.2f,
                                               EnvironmentKit::PropOrder + 1, at)
                         ->GetNode();
        open->SetActive(false);
        box->_giftsOpen.emplace_back(open);
    }

    Node* texts = AddPose(root, "Greeting Texts", {-1.5f, 1.5f, -1});
    auto* spawner = texts->AddComponent<BirthdayTextSpawner>();
    // All greetings lie on the spawner's own position and start hidden, so they overlap until
    // something moves them or shows them one at a time. Order 58 keeps them under the speech
    // bubbles.
    for (size_t i = 0; i < Greetings.size(); ++i) {
        Node* text = EnvironmentKit::AddSprite(texts, "Greeting " + std::to_string(i), "GreetingText", 1.4f,
                                               EnvironmentKit::BubbleOrder - 2)
                         ->GetNode();
        text->SetActive(false);
        spawner->_texts.emplace_back(text);
    }

    env->_popupWish = EnvironmentKit::AddBubbles(root, "Birthday Wish Bubbles", BirthdayWish, BubblesPos);
    env->_popupsBeforePresents =
        EnvironmentKit::AddBubbles(root, "Birthday Before Presents Bubbles", BirthdayBeforePresents, BubblesPos);
    env->_popupsAfterPresents =
        EnvironmentKit::AddBubbles(root, "Birthday After Presents Bubbles", BirthdayAfterPresents, BubblesPos);
    return root;
}

// The dressing part happens at the second place, so the walker, paper, button and bubbles are all
// shifted by `second`, either by adding it or by hanging them under the second camera place. The
// template's name differs from its component class, EnvironmentHome2; lookups by name need the
// former.
Node* BuildSadHome(Node* parent) {
    auto* env = Root<EnvironmentHome2>(parent, "EnvironmentHomeDepression", "HomeDepressionBG");
    Node* root = env->GetNode();
    glm::vec3 second{SecondPlaceX, 0, 0};
    // Has to come before anything that uses CameraTargetPosSecond, which is the parent of the
    // bright backdrop, the paper and the hand.
    EnvironmentKit::AddSecondPlace(*env, DollPos + second, second);
    EnvironmentKit::AddSprite(env->CameraTargetPosSecond.Get(), "Backdrop Second", "HomeDepressionBrightBG",
                              BackdropSize, EnvironmentKit::BackdropOrder, {0, 0, 1});
    // The star button of the second place, which completes the level (no first-place button: the swipe is).
    EnvironmentKit::AddNextButton(*env, root, NextButtonPos + second, false);
    // With the offset of 14 added, Amy walks from x = 21 to 16.2, entering from the right of the
    // second place.
    env->_amyMover = EnvironmentKit::AddWalker(root, "Amy", "Amy", 4.2f, second + glm::vec3(7, -0.6f, -0.4f));
    env->_amyTargetPos = AddPose(root, "Amy Target Pos", second + glm::vec3(2.2f, -0.6f, -0.4f));

    Node* stand = env->CameraTargetPosSecond.Get();
    // The paper has the backdrop's size and sorts one step above it, so it hides the bright room
    // until it is pulled away. The drop of 20 is more than the frame's height of about 19.2.
    auto* paper = EnvironmentKit::AddSprite(stand, "Sad Paper", "HomeDepressionPaper", BackdropSize,
                                            EnvironmentKit::BackdropOrder + 1, PaperAt);
    auto* paperAnimator = paper->GetNode()->AddComponent<engine::Animator>();
    paperAnimator->SetController(
        Dolls::PaperPullController("SetDollToOutfit", PaperAt, PaperAt + glm::vec3(0, -20, 0)));
    // Has to be on the same node as the paper's animator; Check looks for it there.
    paper->GetNode()->AddComponent<PaperPullAnimationCalls>();  // no figure: it only reports the pull
    env->_paper = paperAnimator;
    glm::vec3 handFrom{0, 5, -1.5f};
    auto* hand =
        EnvironmentKit::AddSprite(stand, "Paper Pull Hand", "PaperPullHand", 1.6f, EnvironmentKit::HandOrder, handFrom);
    auto* handAnimator = hand->GetNode()->AddComponent<engine::Animator>();
    // Same 20-unit drop as the paper, so hand and paper travel the same distance. The null event
    // name leaves the paper as the one that reports the pull.
    handAnimator->SetController(Dolls::PaperPullController(nullptr, handFrom, handFrom + glm::vec3(0, -20, 0)));
    hand->GetNode()->SetActive(false);
    env->_hand = handAnimator;

    env->_popupSpawner = EnvironmentKit::AddBubbles(root, "Home Sad Bubbles", HomeSad, BubblesPos + second);
    env->_afterDressingPopups =
        EnvironmentKit::AddBubbles(root, "Home After Dressing Bubbles", HomeAfterDressing, BubblesPos + second);
    return root;
}

// Whether an animator's controller fires `eventName` in some clip.
bool FiresEvent(const engine::Animator* animator, const std::string& eventName) {
    // A missing animator or controller counts as "does not fire", so callers may pass an unset
    // reference straight in.
    if (!animator || !animator->Controller()) return false;
    // States without a clip are skipped, and the name has to match exactly, including case.
    for (const auto& state : animator->Controller()->States())
        if (state.clip)
            for (const auto& event : state.clip->Events())
                if (event.functionName == eventName) return true;
    return false;
}

}  // namespace

// Hands over only the builder functions; a scene is built when a template is instantiated. Check
// uses the same three names, so rename them together.
void Register() {
    engine::Templates::Register("EnvironmentHalloween", BuildHalloween);
    engine::Templates::Register("EnvironmentBirthdayParty", BuildBirthday);
    engine::Templates::Register("EnvironmentHomeDepression", BuildSadHome);
    // A new environment needs an entry here as well as a template above, or it gets no scripted
    // moves from this function.
    for (auto e : {eEnvironments::Halloween, eEnvironments::BirthdayParty, eEnvironments::HomeDepression})
        AutoplayLateEpisodes::Register(e);
}

// Each block runs only if its template yields a root; otherwise it adds no line. The searches pass
// true to include inactive nodes, which is essential because everything here is built under the
// inactive holder.
std::vector<std::string> Check() {
    std::vector<std::string> faults;
    EnvironmentKit::CheckHolder holder("Late Episodes Check");
    if (Node* root = engine::Templates::Instantiate("EnvironmentBirthdayParty", holder.Get())) {
        for (auto* box : root->GetComponentsInChildren<BirthdayPartyGiftBox>(true))
            if (box->_giftsClosed.size() != BirthdayPartyGiftBox::GiftCount ||
                box->_giftsOpen.size() != BirthdayPartyGiftBox::GiftCount)
                faults.push_back("EnvironmentBirthdayParty: the gift box needs two closed and two open gifts");
        auto spawners = root->GetComponentsInChildren<BirthdayTextSpawner>(true);
        // Looks at the first spawner only; the empty() test comes first because front() on an
        // empty list is undefined.
        if (spawners.empty() || spawners.front()->_texts.empty())
            faults.push_back("EnvironmentBirthdayParty: no greeting text");
    }
    if (Node* root = engine::Templates::Instantiate("EnvironmentHalloween", holder.Get())) {
        auto* hand = root->GetComponentInChildren<EnvironmentHalloweenHand>(true);
        if (!hand || !FiresEvent(hand->_selfAnimator.Get(), "OnHandGrabbed"))
            faults.push_back("EnvironmentHalloween: the hand's grab clip does not call OnHandGrabbed");
    }
    if (Node* root = engine::Templates::Instantiate("EnvironmentHomeDepression", holder.Get())) {
        auto* home = root->GetComponentInChildren<EnvironmentHome2>(true);
        // The order of the tests matters: _paper is dereferenced only after FiresEvent has
        // returned true, which it cannot do for a null animator.
        if (!home || !FiresEvent(home->_paper.Get(), "SetDollToOutfit") ||
            !home->_paper->GetNode()->GetComponent<PaperPullAnimationCalls>())
            faults.push_back("EnvironmentHomeDepression: the paper's clip does not end in SetDollToOutfit");
    }
    return faults;
}

}  // namespace LateEpisodes
