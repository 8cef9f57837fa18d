#pragma once
// The widget of the day's online time: "1时2分5秒" (no hours part under an hour), the next node's label
// and a fill toward it. It refreshes once a second of game time (at once on its first frame) and keeps
// its last display once every node of the day is paid.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "shell/hongbao/TimeData.h"

namespace Kesh::HongbaoStarter {

class HongBaoTimeCtrl;

class HongBaoProgress final : public engine::Behaviour {
public:
    static std::string transferTime(int seconds);

    // Set by the template
    engine::Handle<engine::Text> time_text;   // the online time
    engine::Handle<engine::Text> time_text1;  // the next node's label
    engine::Handle<engine::Image> progress_img;
    engine::Handle<engine::Node> node;  // marker of the next node
    engine::Handle<engine::Text> node_text;
    std::shared_ptr<const TimeData> _timeData;  // the packaged list when the template sets none

    // Queries
    const std::string& Totle_time() const { return totleTime; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetProgress();
    void setNodeProgress();

    engine::Handle<HongBaoTimeCtrl> _instans;
    float __TotleSecondTime = 0;
    int nodelength = 0;
    std::string totleTime = "00:00";
    float progress_now = 0;
    float __time = 1;
};

}  // namespace Kesh::HongbaoStarter
