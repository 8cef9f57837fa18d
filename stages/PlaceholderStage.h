#pragma once
// A stand-in for a stage of the dressing subsystem until the real stage lands: while active it shows a
// panel with one ready control ("ReadyButton", or "Doll" / "Dog" for the selections); a tap on it (or
// MakeReady) makes the stage ready to pass and raises LevelManager::OnStageReadyToPass, so the next
// button opens. The doll selection's tap also makes her the active doll and starts the game, as the
// real selection does; the dog selection's makes the dog the level's dog.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/controls/Button.h"
#include "framework/config/GameEnums.h"
#include "levelflow/level/StageBase.h"

class PlaceholderStage : public StageBase {
public:
    // Scene wiring (set by Build)
    eStages Kind = eStages::Idle;
    engine::Handle<engine::Node> Panel;
    engine::Handle<engine::Button> ReadyButton;

    // Queries
    bool IsReady() const { return ready; }

    // Commands
    void MakeReady();  // ignored unless active; a second call does nothing more

    // StageBase
    void ActivateStage() override;
    void DeactivateStage() override;

    // Builds a stage object of this kind under parent: the component T, its panel and its ready control.
    template <class T = PlaceholderStage>
    static engine::Node* Build(const std::string& name, eStages kind, engine::Node* parent);

protected:
    virtual void OnReady() {}  // before the ready event is raised

private:
    static void BuildPanel(PlaceholderStage& stage);
    bool ready = false;
};

template <class T>
engine::Node* PlaceholderStage::Build(const std::string& name, eStages kind, engine::Node* parent) {
    engine::Node* root = engine::Node::Create(name, parent);
    T* stage = root->template AddComponent<T>();
    stage->Kind = kind;
    BuildPanel(*stage);
    return root;
}
