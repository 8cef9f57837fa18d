#pragma once
// The boy's dressing: a stage outside the level's stage list that an environment makes from its own
// template when the player taps the boy, activates, listens to and destroys. With candidates the player
// picks one of (at least) three boys and pulls his paper background away; without, the book opens at
// once. The book and the complete button do the rest; the stage never completes a level stage.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "levelflow/level/StageBase.h"
#include "levelflow/level/StageEvents.h"

class SelectionBoy;

class StageBoyDressing : public StageBase {
public:
    static constexpr float OthersAwayDistance = 5;  // local z the boys not chosen move away
    static constexpr float HintTextDelay = 0.2f;    // after the tap hint

    static inline engine::Event<> OnBoyReady;                   // no candidates: the book opens at once
    static inline engine::Event<SelectionBoy*> OnDollSelected;  // the hand has taken this boy
    static inline engine::Event<>& OnStageBoyDressing = StageEvents::OnStageBoyDressing;  // the stage has activated

    // Scene wiring
    std::vector<engine::Handle<SelectionBoy>> _selectionBoys;  // empty, or at least three
    engine::Handle<engine::Node> Doll;                         // not read

    // Queries
    SelectionBoy* ChosenBoy() const { return chosen.Get(); }
    bool IsChoosing() const { return choosing; }  // a boy was pressed; the others take no tap

    // Commands
    void ActivateStage() override;
    void DeactivateStage() override { SetIsActive(false); }
    void BeginChoosing();  // every candidate's collider off

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDollSelected_this(SelectionBoy* boy);

    engine::Handle<SelectionBoy> chosen;
    bool choosing = false;
    std::vector<engine::Subscription> listeners;
};
