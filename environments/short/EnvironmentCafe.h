#pragma once
// Cafe, two places. The table shows at each arrival; after the welcome bubbles it rides along with the
// doll (a child of the level's doll base). The first place ends through its tap-to-place zones; the
// goodbye bubbles play while the doll is carried on; at the second place the table slides to its own
// spot, DelayAfterTable later the second bubbles play, and their close shows the second next button.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"
#include "framework/motion/DefaultTween.h"

class PopupSpawner;

class EnvironmentCafe final : public EnvironmentBase {
public:
    // Template data
    engine::Handle<PopupSpawner> _welcomePopups;
    engine::Handle<PopupSpawner> _goodbyePopups;
    engine::Handle<PopupSpawner> _popupsSecond;
    engine::Handle<engine::Node> _table;  // off until the doll arrives
    engine::Handle<engine::Node> _tableTarget;
    DefaultTween _tableMoveTween{1, engine::Ease::InOutSine};
    float DelayAfterTable = 0.5f;  // seconds

protected:
    void OnEnvironmentStageSecond() override;
    void OnDollMovedToEnvironment(bool isSecond) override;
    void OnEnvironmentAction() override;
    void OnSecondEnvironmentAction() override;

private:
    void PlaySecondBubbles();
};
