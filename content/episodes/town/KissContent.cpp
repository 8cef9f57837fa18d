/*
 * Assembles the kissing scene as a node tree in code and checks the result. Register hands Build
 * to the template registry, and Build makes the environment, fills its fields from one constant
 * table and returns the root. The environment component keeps the bubbles, star trail and phone
 * notification, while the tap meter on the same root keeps the characters, their markers, the
 * blocks and the effects. Check runs the same Build under a local holder, so its faults describe
 * the real template.
 */
#include "content/episodes/town/KissContent.h"

#include "content/autoplay/episodes/AutoplayKiss.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/EpisodeKit.h"
#include "content/scenes/PhoneContent.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "environments/kiss/EnvironmentKissRobert.h"
#include "environments/kiss/TapToKissRobert.h"
#include "environments/phone/PubPhone.h"
#include "environments/phone/PubPhoneNotification.h"

using engine::Node;
using EnvironmentKit::Bubble;

namespace KissContent {

namespace {

struct Table {
    std::vector<Bubble> BeforeStars{{"今晚的星星真美。"}, {"罗伯特，你看！"}};
    std::vector<Bubble> AfterStars{{"是流星！快许愿！"}, {"我的愿望已经实现了……", true}};
    // The doll, Robert and both markers share the root's space, so their x values can be compared:
    // the gap is 4.2 at rest (-1.8 to 2.4) and 2.1 at the kiss (-0.9 to 1.2).
    glm::vec3 Doll{-1.8f, -1.2f, -0.5f};
    glm::vec3 DollKiss{-0.9f, -1.2f, -0.5f};
    float DollKissDegrees = 10;
    glm::vec3 Robert{2.4f, -1.2f, -0.5f};
    glm::vec3 RobertKiss{1.2f, -1.2f, -0.5f};
    float RobertKissDegrees = 350;  // he leans towards her: -10 degrees
    glm::vec3 Bench{0, -3.4f, -0.2f};
    glm::vec3 StarTrail{-3, 4.5f, -0.3f};
    glm::vec3 Meter{0, 4.0f, -1.4f};
    // At least one block is needed, or CheckKiss reports the meter.
    int Blocks = 6;
    float BlockSpacing = 0.45f;
    glm::vec3 Hearts{0, 0.6f, -0.8f};
    // One sparkle effect per entry. Build spaces them 3 units apart from x -1.5, so a third entry
    // would land at 4.5.
    std::vector<float> SparkleRates{16, 10};
    glm::vec3 Notification{0, 3.6f, -2};
    glm::vec3 Phone{0.6f, -0.8f, -2};
};
const Table Kiss;

// Turns the node about z only, so a figure leans within the picture plane.
Node* Place(Node* parent, const std::string& name, glm::vec3 at, float degrees = 0) {
    return EpisodeKit::AddPose(parent, name, at, {0, 0, degrees});
}

// The rate is the starting emission. The hearts pass playOnAwake false and wait to be played,
// while the sparkles run from the start.
engine::ParticleSystem* AddLoop(Node* parent, const std::string& name, const std::string& sprite, glm::vec3 at,
                                float rate, bool playOnAwake) {
    auto* effect = Place(parent, name, at)->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = playOnAwake;
    effect->looping = true;
    effect->rateOverTime = rate;
    // At speed 1.2 for 1.4 seconds a particle drifts about 1.7 units; with a rate of 16 about 22
    // are alive at once.
    effect->startLifetime = 1.4f;
    effect->startSpeed = 1.2f;
    effect->startSize = 0.3f;
    effect->shape = engine::ParticleShape::Circle;
    effect->shapeRadius = 1.5f;
    effect->sprite = sprite;
    // Below the bubbles' order, so the effects never cover the text.
    effect->sortingOrder = EnvironmentKit::BubbleOrder - 5;
    return effect;
}

Node* Build(Node* parent) {
    auto* kiss = EpisodeKit::Root<EnvironmentKissRobert>(parent, TemplateName, "NightPark");
    Node* root = kiss->GetNode();
    EnvironmentKit::AddSprite(root, "Bench", "ParkBench", 6, EnvironmentKit::PropOrder - 5, Kiss.Bench);
    kiss->_beforeStarsPopups =
        EnvironmentKit::AddBubbles(root, "Before Stars Bubbles", Kiss.BeforeStars, EpisodeKit::BubblesPos);
    kiss->_afterStarsPopups =
        EnvironmentKit::AddBubbles(root, "After Stars Bubbles", Kiss.AfterStars, EpisodeKit::BubblesPos);
    kiss->_starTrail = EpisodeKit::AddParticles(root, "Star Trail", "Star", Kiss.StarTrail, 30);

    // The component sits on the root, not on the meter's picture, because that node is switched
    // off below.
    auto* meter = root->AddComponent<TapToKissRobert>();
    kiss->_tapToKissRobert = meter;
    // The doll's seat: the carried doll stands under it and leans with it.
    Node* seat = Place(root, "Doll Seat", Kiss.Doll);
    // The existing place is moved, not replaced. Zeroing its local position puts it exactly on the
    // seat, whatever it held before.
    kiss->DollTargetPos->SetParent(seat, false);
    kiss->DollTargetPos->SetLocalPosition(glm::vec3(0));
    meter->_doll = seat;
    // The marker is a sibling of the seat. As a child it would travel with the seat and never be
    // reached; CheckKiss tests the shared parent.
    meter->_dollTargetPos = Place(root, "Doll Kiss Pos", Kiss.DollKiss, Kiss.DollKissDegrees);
    Node* robert = Place(root, "Robert", Kiss.Robert);
    EnvironmentKit::AddSprite(robert, "Robert Figure", "RobertDoll", 3.2f);
    meter->_boy = robert;
    meter->_boyTargetPos = Place(root, "Robert Kiss Pos", Kiss.RobertKiss, Kiss.RobertKissDegrees);

    // The meter, hidden until it starts; its blocks show one by one.
    Node* base =
        EnvironmentKit::AddSprite(root, "Kiss Meter", "KissMeter", 3.0f, EnvironmentKit::BubbleOrder, Kiss.Meter)
            ->GetNode();
    meter->_base = base;
    // Centres the row on the base: 6 blocks at 0.45 run from -1.125 to 1.125, and a single block
    // would sit at 0.
    const float first = -Kiss.BlockSpacing * static_cast<float>(Kiss.Blocks - 1) / 2;
    for (int i = 0; i < Kiss.Blocks; ++i) {
        Node* block = EnvironmentKit::AddSprite(base, "Kiss Block " + std::to_string(i), "KissBlock", 0.4f,
                                                EnvironmentKit::BubbleOrder + 1,
                                                {first + Kiss.BlockSpacing * static_cast<float>(i), -0.7f, -0.05f})
                          ->GetNode();
        block->SetActive(false);
        meter->_progressBlocks.emplace_back(block);
    }
    // Hidden twice over: switching the base on shows nothing until its scale also grows from zero.
    base->SetLocalScale(glm::vec3(0));
    base->SetActive(false);
    // Kept out of _particleSystems, so the hearts need no emission entry.
    meter->_hearts = AddLoop(root, "Hearts", "Heart", Kiss.Hearts, 6, false);
    for (size_t i = 0; i < Kiss.SparkleRates.size(); ++i)
        meter->_particleSystems.emplace_back(AddLoop(root, "Love Sparkles " + std::to_string(i), "Sparkle",
                                                     {-1.5f + 3.0f * static_cast<float>(i), 1.5f, -0.7f},
                                                     Kiss.SparkleRates[i], true));
    // Called once the sparkles are listed: Build never writes _initialEmissions itself, yet
    // CheckKiss expects one entry per effect.
    meter->SetRef();

    auto phone = PhoneContent::AddPhone(root, Kiss.Notification, Kiss.Phone);
    kiss->_pubPhoneNotification = phone.notification;
    EnvironmentKit::AddNextButton(*kiss, root, EpisodeKit::NextButtonPos);
    return root;
}

}  // namespace

// Collects every fault it meets instead of stopping at the first; an empty list means the scene is
// wired as expected.
std::vector<std::string> CheckKiss(const EnvironmentKissRobert& kiss) {
    std::vector<std::string> faults;
    auto* meter = kiss._tapToKissRobert.Get();
    if (!meter) {
        faults.push_back("no kiss meter");
    } else {
        if (meter->_progressBlocks.empty()) faults.push_back("the kiss meter needs at least one block");
        for (auto& block : meter->_progressBlocks)
            if (!block) faults.push_back("a kiss block is missing");
        if (meter->_initialEmissions.size() != meter->_particleSystems.size())
            faults.push_back("one emission entry per sparkle effect is needed");
        // The parents are compared only after all four pointers are known to be set, so the second
        // branch can dereference them.
        if (!meter->_boy || !meter->_doll || !meter->_boyTargetPos || !meter->_dollTargetPos)
            faults.push_back("the characters or their kissing markers are missing");
        else if (meter->_boyTargetPos->Parent() != meter->_boy->Parent() ||
                 meter->_dollTargetPos->Parent() != meter->_doll->Parent())
            faults.push_back("each kissing marker must share its character's parent");
        if (!meter->_base) faults.push_back("the kiss meter has no base");
    }
    auto* notification = kiss._pubPhoneNotification.Get();
    if (!notification || !notification->IsConnected) faults.push_back("the phone's notification must be connected");
    if (!kiss.GetNode()->GetComponentInChildren<PubPhone>(true)) faults.push_back("no phone for the message");
    // The meter may still be null here, so it is tested before its seat is read.
    if (!kiss.DollTargetPos || !meter || !kiss.DollTargetPos->IsChildOf(meter->_doll.Get()))
        faults.push_back("the doll's place is not under her seat");
    return faults;
}

// The faults are returned as plain strings, so they do not depend on the holder or the nodes built
// under it.
std::vector<std::string> Check() {
    EnvironmentKit::CheckHolder holder("Kiss Content Check");
    return CheckKiss(*Build(holder.Get())->GetComponent<EnvironmentKissRobert>());
}

void Register() {
    engine::Templates::Register(TemplateName, Build);
    AutoplayKiss::Register();
}

}  // namespace KissContent
