#pragma once
// The ad-debug object: it removes itself on its first frame; while it lives as the instance,
// disabling or destroying it turns Kesh::GameTest::useAdDebug off.
#include "shell/kit/SingletonBehaviour.h"

namespace Kesh {

class AdDebug final : public SingletonBehaviour<AdDebug> {
public:
    static constexpr const char* FullTypeName = "Kesh.AdDebug";

    bool isAdReady = true;  // carried, not read
    bool noAd = false;
    bool isPlayAgain = false;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Kesh
