#pragma once
// Shows the saved outfit on a dressed boy figure of a later scene when enabled: the saved record
// "BoyClothes" (or "RobertClothes" with _isRobert) and the saved boy index. Ids outside _clothes and a
// boy index outside Assets.Boys are logged and skipped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/prefs/SaveRecords.h"

class BoyAutoDress : public engine::Behaviour {
public:
    // Scene wiring
    std::vector<engine::Handle<engine::Node>> _clothes;  // indexed like the saved ids
    engine::Handle<engine::SpriteRenderer> _boy;         // the body
    engine::Handle<engine::SpriteRenderer> _boyHair;     // his own hair
    bool _isRobert = false;

    void OnClothesWorn(const TulvoSDK::BoyClothListClass& record);

protected:
    void OnEnable() override;

private:
    int index = 0;
};
