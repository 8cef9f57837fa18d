/*
 * Builds the foam party from one table of places, texts and tuning values, and checks that the
 * result can be played to its end. The build fills the handles of the party script in roughly the
 * order of the story: bubbles, boy, Amy, foam machine, DJ with lights. Things that appear later
 * are built at once and wait either transparent or inactive. The check builds the same tree under
 * a temporary holder and tests the links between its parts.
 */
#include "content/episodes/town/FoamPartyContent.h"

#include <algorithm>

#include "content/autoplay/episodes/AutoplayFoamParty.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/town/PromContent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "environments/DollMover.h"
#include "environments/foamparty/EnvironmentFoamParty.h"
#include "environments/foamparty/FoamPartyFoamMachine.h"
#include "environments/prom/PromSpeedController.h"

using engine::Node;
using EnvironmentKit::Bubble;
using EnvironmentKit::Place;

namespace FoamPartyContent {

namespace {

// Places are in the root's space, except Sprays, which are relative to the machine. The scene is
// laid out around x 3.5, where the camera target stands, and not around the root's origin.
struct Table {
    glm::vec3 Camera{3.5f, 0, 0};
    std::vector<Bubble> BeforeBoy{{"泡沫派对开始啦！"}, {"他怎么还没来？"}};
    std::vector<Bubble> AfterBoy{{"嗨！我来啦！"}, {"快打开泡沫机吧！"}};
    std::vector<Bubble> AfterFoam{{"哇，好多泡沫！"}, {"DJ，来点音乐！", true}};
    glm::vec3 BubblesPos{1.5f, 4.4f, -1.2f};
    glm::vec3 Doll{0.4f, -2.2f, -0.5f};
    glm::vec3 Boy{-3.5f, -2.4f, -0.5f};
    glm::vec3 BoyTarget{3.8f, -2.4f, -0.5f};
    glm::vec3 Amy{6.4f, -2.6f, -0.6f};
    glm::vec3 Machine{0.6f, 2.4f, -0.4f};
    float MachineSize = 1.8f;
    std::vector<glm::vec3> Sprays{{-0.4f, 0.8f, -0.1f}, {0.4f, 0.8f, -0.1f}};
    std::vector<glm::vec3> FoamPictures{{0.0f, -5.6f, -0.7f}, {3.5f, -5.8f, -0.7f}, {7.0f, -5.6f, -0.7f}};
    // One party light is built per entry, so adding a rate adds a light.
    std::vector<float> LightRates{20, 12};
    float Speed = 1;
    float MaxY = 3;
    float XRotMax = 22;
    float StartYOffset = 0.3f;
    glm::vec3 NextButton{3.5f, -7.4f, -1};
};
const Table Party;

// With a lifetime of 1.2 s a steady effect keeps about rate x 1.2 particles alive: 36 for a foam
// spray at 30 per second, 24 for the first light at 20. With playOnAwake false the effect waits
// until something plays it.
engine::ParticleSystem* AddEffect(Node* parent, const std::string& name, const std::string& sprite, glm::vec3 at,
                                  float rate, bool playOnAwake) {
    auto* effect = Place(parent, name, at)->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = playOnAwake;
    effect->looping = true;
    effect->rateOverTime = rate;
    effect->startLifetime = 1.2f;
    effect->startSpeed = 2;
    effect->startSize = 0.3f;
    effect->sprite = sprite;
    effect->sortingOrder = EnvironmentKit::BubbleOrder - 5;
    return effect;
}

Node* Build(Node* parent) {
    Node* root = Node::Create(TemplateName, parent);
    auto* party = root->AddComponent<EnvironmentFoamParty>();
    EnvironmentKit::AddPlaces(*party, Party.Doll, Party.Camera);
    // Shifted by the camera's place, to (3.5, 0, 1), so that the picture is centred in the view
    // and lies behind everything else.
    EnvironmentKit::AddSprite(root, "Backdrop", "FoamPartyHall", 12, EnvironmentKit::BackdropOrder,
                              Party.Camera + glm::vec3(0, 0, 1));
    party->_beforeBoyPopups = EnvironmentKit::AddBubbles(root, "Before Boy Bubbles", Party.BeforeBoy, Party.BubblesPos);
    party->_afterBoyPopups = EnvironmentKit::AddBubbles(root, "After Boy Bubbles", Party.AfterBoy, Party.BubblesPos);
    party->_afterFoamPopups = EnvironmentKit::AddBubbles(root, "After Foam Bubbles", Party.AfterFoam, Party.BubblesPos);

    // The boy: the mover on his node, his look (child 0) bobs on the walk, and he dances inside it.
    Node* boy = Place(root, "Boy", Party.Boy);
    // Three nested nodes keep the motions apart: the mover shifts this node, the bob uses the
    // look, and the dance turns the innermost one. Putting two of them on one node would make them
    // overwrite each other. The look must stay the first child, since the bob goes by child index.
    party->_boyMover = boy->AddComponent<DollMover>();
    Node* boyLook = Node::Create("Boy Look", boy);
    Node* dance = Node::Create("Boy Dance", boyLook);
    dance->SetLocalEulerAngles({90, 0, 0});
    party->_boyCharacter = dance;
    // Undoes the 90 degrees of the dance node, so the figure stands upright at rest while it still
    // takes part in the dance's turns.
    Node* upright = Node::Create("Boy Upright", dance);
    upright->SetLocalEulerAngles({-90, 0, 0});
    EnvironmentKit::AddSprite(upright, "Boy Figure", "BoyDoll", 3.2f);
    party->_boyTargetPos = Place(root, "Boy Target Pos", Party.BoyTarget);

    Node* amy = Place(root, "Amy", Party.Amy);
    // The party gets this inner node, which rests at local zero; the outer one keeps Amy's place
    // in the hall.
    party->_amy = Node::Create("Amy Dance", amy);
    EnvironmentKit::AddSprite(party->_amy.Get(), "Amy Figure", "AmyDoll", 3.0f);

    // The foam machine, armed by the party; its pictures wait transparent.
    auto* machine = EnvironmentKit::AddTapProp<FoamPartyFoamMachine>(root, "Foam Machine", "FoamMachine",
                                                                     Party.MachineSize, Party.Machine);
    // A connected tap is left alone by the episode start. Without this the machine could be tapped
    // before the boy has arrived.
    machine->IsConnected = true;
    party->_foamInteraction = machine;
    // The sprays are children of the machine and do not play on awake, so no foam shows before the
    // tap.
    for (size_t i = 0; i < Party.Sprays.size(); ++i)
        machine->_foams.emplace_back(
            AddEffect(machine->GetNode(), "Foam Spray " + std::to_string(i), "FoamBubble", Party.Sprays[i], 30, false));
    for (size_t i = 0; i < Party.FoamPictures.size(); ++i) {
        auto* foam = EnvironmentKit::AddSprite(root, "Foam " + std::to_string(i), "Foam", 3.4f,
                                               EnvironmentKit::PropOrder + 3, Party.FoamPictures[i]);
        // White with alpha 0: the pictures are active but invisible, and raising the alpha is
        // enough to show them.
        foam->SetColor({1, 1, 1, 0});
        machine->_foamSprites.emplace_back(foam);
    }

    // Jack, hidden until 3.5 s after the foam, with the knob, its drag plane and the party lights.
    auto [jack, knob] = PromContent::AddDj(root);
    party->_jack = jack;
    party->_jackTop = knob;
    // The lights stand 5 units apart under Jack, at x -4 and 1 for the two rates. They play on
    // awake but are children of Jack, so they wait with him while he is inactive.
    for (size_t i = 0; i < Party.LightRates.size(); ++i)
        party->_particleSystems.emplace_back(AddEffect(jack, "Party Lights " + std::to_string(i), "PartyLight",
                                                       {-4.0f + 5.0f * static_cast<float>(i), 1.0f, -0.2f},
                                                       Party.LightRates[i], true));
    jack->SetActive(false);

    EnvironmentKit::AddNextButton(*party, root, Party.NextButton);
    // Comes after the lights are in _particleSystems, since CheckParty expects one
    // _initialEmissions entry for each of them.
    party->SetRef();
    party->_speed = Party.Speed;
    party->_maxY = Party.MaxY;
    party->_xRotMax = Party.XRotMax;
    party->_startYOffset = Party.StartYOffset;
    return root;
}

}  // namespace

// Collects all faults and does not stop at the first. The tests that read through a handle stand
// behind a test that it is set, so a half-wired party can be passed in as well.
std::vector<std::string> CheckParty(const EnvironmentFoamParty& party) {
    std::vector<std::string> faults;
    Node* knob = party._jackTop.Get();
    if (!knob || !knob->GetComponent<PromSpeedController>()) {
        faults.push_back("the DJ knob carries no DJ slider, so the party would never end");
    } else {
        glm::vec2 range = PromContent::KnobRange(*knob);
        // The two ends of the range may come in either order, so the smaller one is tested.
        if (std::min(range.x, range.y) < 0) faults.push_back("the DJ knob's frame gives k below 0 within 5.9 to 8.1");
        if (!party._jack || !knob->IsChildOf(party._jack.Get())) faults.push_back("the DJ knob must be under Jack");
        // Compares with this very party: another environment between the knob and the root would
        // be found first, and the slider would then report to the wrong one.
        if (knob->GetComponentInParent<EnvironmentBase>() != &party)
            faults.push_back("the DJ knob has no party above it");
    }
    if (party._initialEmissions.size() != party._particleSystems.size())
        faults.push_back("one emission entry per party light is needed");
    auto* machine = party._foamInteraction.Get();
    if (!machine || !machine->IsConnected || machine->HasSecondTap)
        faults.push_back("the foam machine must be a connected tap without a second tap");
    // The height is compared only when the dance node exists. As built he rests at local y 0 and
    // the offset is 0.3; an offset equal to the rest height already counts as a fault.
    if (!party._boyCharacter || !party._boyMover || !party._boyTargetPos)
        faults.push_back("the boy, his dance node or his target is missing");
    else if (party._startYOffset <= party._boyCharacter->LocalPosition().y)
        faults.push_back("_startYOffset must lie above the boy's rest height");
    if (!party._amy) faults.push_back("Amy is missing");
    return faults;
}

// Calls Build directly, so it works before Register. The holder lives until the faults are
// collected, and these are plain strings that do not refer to the built nodes.
std::vector<std::string> Check() {
    EnvironmentKit::CheckHolder holder("Foam Party Content Check");
    return CheckParty(*Build(holder.Get())->GetComponent<EnvironmentFoamParty>());
}

void Register() {
    engine::Templates::Register(TemplateName, Build);
    AutoplayFoamParty::Register();
}

}  // namespace FoamPartyContent
