#pragma once
// The salon's photo shoot: the photo hand shows the designs now on the customer's fingers; the camera
// button flashes, the frame appears, the likes counter runs from 0 to 500 in 4 s in whole numbers, the
// picture shrinks, and OnPhotoshotCompleted is raised.
#include <map>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "stages/nails/NailFingers.h"

class NailPiece;

class NailPhotoshootScene final : public engine::Behaviour {
public:
    static constexpr float FrameToLikesDelay = 0.25f;
    static constexpr float LikesTarget = 500;
    static constexpr float LikesSeconds = 4;
    static constexpr float ShrinkSeconds = 0.5f;
    static constexpr float ShrinkScale = 0.36f;
    static constexpr glm::vec3 ShrinkPosition{0, 0, -0.25f};  // local

    struct NailsClass {
        std::map<eFingers, engine::Handle<engine::SpriteRenderer>> FingersDict;  // the nail on the photo hand
    };

    static inline engine::Event<> OnPhotoshotCompleted;

    // Scene wiring
    std::vector<NailsClass> Nails;  // per design set
    engine::Handle<engine::SpriteRenderer> _hand;
    engine::Handle<engine::Node> _bigBG;
    engine::Handle<engine::Node> _table;
    engine::Handle<engine::Node> _frame;
    engine::Handle<engine::Text> _likeCount;
    engine::Handle<engine::ParticleSystem> _LikePArticle;
    engine::Handle<engine::Node> _smallBG;

    // Commands
    void Init(const std::vector<engine::Handle<NailPiece>>& placedNails);
    void SetRef(engine::Node* parent);  // authoring: per child, fingers 0 to 4 from its first five children

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNailCapture();
    void OnFlashAppeared();
    void OnFullTransition();
    void AfterLikes();

    engine::Subscription capture;
    engine::Subscription flashAppeared;
};
