#pragma once
// The rental's board rack. Enabled, it sets its boards up ("设置位置": index, sprite, the pose each
// returns to); armed by the rental, it arms every board and starts the travelling hint over them at
// once. A choice stops the hint (not instantly); the chosen board's landing restarts it over the boards
// not chosen, after a 3 s wait. Close (the capture) disarms the boards for good and stops the hint.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/TapInteraction.h"

class MultipleTapTutorial;
class SurfboardSelectable;

class SurfboardZone final : public TapInteraction {
public:
    static constexpr float HintWait = 3;  // seconds from a landing to the hint's pulses

    // Template data
    std::vector<engine::Handle<SurfboardSelectable>> _surfboardSelectables;  // in index order
    engine::Handle<engine::Node> _targetPos;                                 // where the chosen board goes
    engine::Handle<MultipleTapTutorial> _multipleTapTutorial;

    // Commands
    void MySetTargetPos();
    void ActivateInteraction() override;
    void ActivateTutorial(bool isDirect);  // direct: hints now; else after HintWait
    void Close();

    // Queries
    bool IsClosed() const { return closed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSurfboardSelected(int index);
    void OnSurfBoardJumped();

    bool closed = false;
    std::vector<engine::Subscription> listeners;
};
