#include "environments/EnvironmentPlaceholders.h"

#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"
#include "environments/StageEnvironments.h"
#include "framework/GameConfig.h"
#include "levelflow/LevelFlowScene.h"
#include "levelflow/NextStageButton.h"

namespace {

// An episode without content: the level's star next button after the configured delay, at each place.
class PlaceholderEnvironment final : public EnvironmentBase {
public:
    void ActivateNextButton() override { ShowNextButton(); }
    void ActivateNextButtonOnSecond() override { ShowNextButton(); }

protected:
    void OnEnvironmentAction() override {
        EnvironmentBase::OnEnvironmentAction();
        ShowNextButtonLater(false);
    }
    void OnSecondEnvironmentAction() override { ShowNextButtonLater(true); }

private:
    // Shown before the stage is announced ready, so that the button's enable hook has subscribed to it.
    void ShowNextButton() {
        if (auto* button = NextButton.Get()) {
            button->SetLocalScale(glm::vec3(1));  // the capture shrinks it away
            button->SetActive(true);
        }
        EnvironmentBase::ActivateNextButton();
    }
    void ShowNextButtonLater(bool atSecond) {
        const auto* vars = environmentStageVars();
        float delay = vars ? vars->DelayToCompleteButton : 1.0f;
        engine::Tween::DelayedCall(
            delay,
            [h = engine::Handle<PlaceholderEnvironment>(this), atSecond] {
                if (!h) return;
                if (atSecond)
                    h->ActivateNextButtonOnSecond();
                else
                    h->ActivateNextButton();
            },
            true);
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
            script->HasSecondPlace = HasSecondPlace(environment);
            script->DollTargetPos = engine::Node::Create("Doll Target Pos", root);
            script->CameraTargetPos = engine::Node::Create("Camera Target Pos", root);
            if (script->HasSecondPlace) {
                script->DollTargetPosSecond = engine::Node::Create("Doll Target Pos Second", root);
                script->CameraTargetPosSecond = engine::Node::Create("Camera Target Pos Second", root);
            }
            // One button for both places: at the first it only completes the first place (and the
            // home's first tap leads to its dressing); at the last it flies the level reward.
            NextStageButton* button = LevelFlowScene::MakeNextButton(root, "NextButton", true);
            button->GetNode()->SetLocalPosition(NextButtonOffset);
            button->_hasSecond = script->HasSecondPlace || environment == eEnvironments::HomeDepression;
            script->NextButton = button->GetNode();
            return root;
        });
    }
}
