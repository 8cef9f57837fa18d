#include "environments/EnvironmentPlaceholders.h"

#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"
#include "environments/StageEnvironments.h"
#include "framework/GameConfig.h"

namespace {

// An episode without content: the next button after the configured delay, at each place.
class PlaceholderEnvironment final : public EnvironmentBase {
protected:
    void OnEnvironmentAction() override {
        EnvironmentBase::OnEnvironmentAction();
        ShowNextButtonLater(false);
    }
    void OnSecondEnvironmentAction() override { ShowNextButtonLater(true); }

private:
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
            return root;
        });
    }
}
