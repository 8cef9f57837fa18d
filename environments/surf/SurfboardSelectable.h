#pragma once
// One board of the rental's rack. A tap (once armed) saves "SelectedSurfboard" and raises
// OnSurfboardSelected; every board hears it: the chosen one goes to the front (order 101) and jumps to
// the rack's target, raising OnSurfBoardJumped when it lands; the one chosen before goes back (order
// 100) to where it stood and is tappable again when it lands. A board that is jumping when a newer
// choice arrives stops where it is and takes the new jump. Once locked (the capture), no landing
// re-arms a board.
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "environments/TapInteraction.h"

class SurfboardSelectable final : public TapInteraction {
public:
    static inline engine::Event<int> OnSurfboardSelected;  // the chosen board's index, saved already
    static inline engine::Event<> OnSurfBoardJumped;       // the chosen board has landed at the target

    static constexpr int SelectedOrder = 101;
    static constexpr int RestOrder = 100;

    // Template data
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;

    // Set up by the rack
    void Init(int index, engine::Node* targetPos);  // index, board sprite Surfboards[index], the pose it returns to
    void Lock();                                    // disarmed for good: landings no longer re-arm

    // Queries
    bool IsSelected() const { return _isSelected; }
    int Index() const { return _index; }
    bool IsJumping() const { return jump.IsActive(); }
    glm::vec3 InitialPos() const { return _initialPos; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void OnSurfboardSelected_this(int index);
    void JumpTo(glm::vec3 world, std::function<void()> landed);

    engine::Handle<engine::Node> _targetPos;
    int _index = 0;
    glm::vec3 _initialPos{0};
    bool _isSelected = false;
    bool locked = false;
    engine::Tween jump;
    engine::Subscription selected;
};
