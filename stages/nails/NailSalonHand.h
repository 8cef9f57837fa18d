#pragma once
// The customer's hand in the salon's design scene: its fingers offer one target per design set, it
// keeps the designs now on its fingers (one per finger, in placement order), raises OnEnoughNailPlaced
// after every placement that leaves Environments.NailSalon.RequiredNailToNext fingers designed, and shows
// the work of the soap (the dirt fades) and the file (the nails cross-fade). Its trigger volume, tagged
// "TargetPos", is what the tools touch.
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "stages/nails/NailFingers.h"

class NailPiece;

class NailSalonHand final : public engine::Behaviour {
public:
    static constexpr float ToolFadeFactor = 1.9f;  // of ShakeTween.Duration x ShakeLoopAmount

    struct NailsClass {
        std::map<eFingers, engine::Handle<engine::Node>> FingersDict;  // the finger's target
    };

    static inline engine::Event<> OnEnoughNailPlaced;

    // Scene wiring
    engine::Handle<engine::SpriteRenderer> _handSprite;
    engine::Handle<engine::SpriteRenderer> _handDirt;
    engine::Handle<engine::SpriteRenderer> _nailsDirty;
    engine::Handle<engine::SpriteRenderer> _nailsClean;
    engine::Handle<engine::BoxCollider> _selfCollider;
    std::vector<engine::Handle<engine::Node>> RaspUsagePoses;  // the file's three poses
    std::vector<NailsClass> Nails;                             // per design set

    // Queries
    engine::Node* GetTargetPos(eFingers finger, int index) const;  // null (and a log line) outside Nails
    const std::vector<engine::Handle<NailPiece>>& PlacedFingers() const { return placedFingers; }
    int PlacedCount() const;  // designs still on the fingers
    float ToolFadeSeconds() const;

    // Commands
    void CloseCollider();

    // Authoring: one design set per child of parent, finger k its k-th child, each made an invisible marker
    void SetRef(engine::Node* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNailPlaced(NailPiece* piece);
    void OnNailRemoved(NailPiece* piece);
    void OnSoapCleaningStarted();
    void OnRaspUseStarted();

    std::vector<engine::Handle<NailPiece>> placedFingers;
    std::vector<engine::Subscription> listeners;
};
