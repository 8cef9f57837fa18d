#pragma once
// A bag or a pair of shoes on a shop shelf. Armed by its shelf, a tap saves it as the selected bag or
// shoes and sends it onto the doll: it becomes a child of its spot there, scales to 1 in 1 s and jumps
// (power 2) to the spot in 0.75 s; when it lands OnItemJumped is raised. An item of the same kind that
// sat on the doll goes back under its shelf parent (power 1, 0.35 s) and is armed again, unless the
// purchase has disarmed the shop (Lock).
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/TapInteraction.h"

class ShoppingItemInteraction final : public TapInteraction {
public:
    static inline engine::Event<int, bool, bool> OnItemJumped;  // index, isBag, isFree: it has landed on the doll

    static constexpr float ScaleSeconds = 1;
    static constexpr float JumpPower = 2;
    static constexpr float JumpSeconds = 0.75f;
    static constexpr float ReturnPower = 1;
    static constexpr float ReturnSeconds = 0.35f;

    // Template data
    engine::Handle<engine::Node> _priceTag;
    engine::Handle<engine::Node> _freeTag;
    bool _isFree = false;

    // Set by the shelf
    bool _isBag = false;
    engine::Handle<engine::Node> _targetPos;
    int _index = 0;

    // State
    bool _isActive = false;  // it sits on the doll
    engine::Handle<engine::Node> _initialPos;
    glm::vec3 _initialLocalPos{0};

    // Commands
    void Lock();  // disarmed for good: neither a tap nor a return arms it again

    // Queries
    bool IsInAir() const { return jump.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void OnOtherJumped(int index, bool isBag);

    engine::Tween jump;
    engine::Subscription jumped;
    bool locked = false;
};
