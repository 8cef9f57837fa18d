#include "environments/EnvironmentPlaceholders.h"

#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"
#include "environments/StageEnvironments.h"
#include "framework/config/GameConfig.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelFlowScene.h"

namespace {

// An episode without content: it says so, then shows the next button after the configured delay, at
// each place.
class PlaceholderEnvironment final : public EnvironmentBase {
public:
    std::string Name;

protected:
    void OnEnvironmentAction() override {
        EnvironmentBase::OnEnvironmentAction();
        engine::Log::Info("stand-in environment " + Name);
        ActivateNextButtonAutoDelay();
    }
    void OnSecondEnvironmentAction() override {
        EnvironmentBase::OnSecondEnvironmentAction();
        const auto* vars = environmentStageVars();
        engine::Tween::DelayedCall(vars ? vars->DelayToCompleteButton : 1.0f,
                                   [h = engine::Handle<PlaceholderEnvironment>(this)] {
                                       if (h) h->ActivateNextButtonOnSecond();
                                   })
            .SetTarget(this);
    }
};

bool HasSecondPlace(eEnvironments e) { return e == eEnvironments::Cafe || e == eEnvironments::Cinema; }

// Below the figure, inside the camera's view of the environment (its camera target is the root).
constexpr glm::vec3 NextButtonOffset{0, -6, 0};

}  // namespace

void EnvironmentPlaceholders::Register() {
    engine::Templates::Register("StageEnvironments", [](engine::Node* parent) {
        engine::Node* node = engine::Node::Create("StageEnvironments", parent);
        node->AddComponent<StageEnvironments>();
        return node;
    });
    for (int i = 0; i < EnumCount<eEnvironments>(); ++i) {
        auto environment = static_cast<eEnvironments>(i);
        std::string name = "Environment" + EnumName(environment);
        engine::Templates::Register(name, [name, environment](engine::Node* parent) {
            engine::Node* root = engine::Node::Create(name, parent);
            auto* script = root->AddComponent<PlaceholderEnvironment>();
            script->Name = EnumName(environment);
            script->HasSecondPlace = HasSecondPlace(environment);
            script->DollTargetPos = engine::Node::Create("Doll Target Pos", root);
            script->CameraTargetPos = engine::Node::Create("Camera Target Pos", root);
            if (script->HasSecondPlace) {
                script->DollTargetPosSecond = engine::Node::Create("Doll Target Pos Second", root);
                script->CameraTargetPosSecond = engine::Node::Create("Camera Target Pos Second", root);
            }
            // One button for both places: at the first it only completes the first place (and the
            // home's first tap leads to its dressing); at the last it flies the level reward.
            engine::Node* anchor = engine::Node::Create("Next Button Anchor", root);
            anchor->SetLocalPosition(NextButtonOffset);
            NextStageButton* button = LevelFlowScene::MakeNextButton(anchor, "NextButton", true);
            engine::Node::Create(EnvironmentBase::AdSlotName, button->GetNode());
            button->_hasSecond = script->HasSecondPlace || environment == eEnvironments::HomeDepression;
            script->NextButton = button->GetNode();
            return root;
        });
    }
}
