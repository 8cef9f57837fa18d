#pragma once
// The shell with the red-packet templates registered, a frozen local clock and a small node list:
// node 0 at 5 s (0.15 / 0.55 yuan), node 1 at 10 s (0.05 / 0.35 yuan).
#include <memory>

#include "content/scenes/HongbaoContent.h"
#include "engine/platform/Clock.h"
#include "shell/game/GameCtrl.h"
#include "shell/hongbao/HongBaoTimeCtrl.h"
#include "shell/hongbao/HongbaoCtrl.h"
#include "shell/hongbao/HongbaoData.h"
#include "shell/hongbao/TimeData.h"
#include "shell/hongbaoui/HongbaoUIs.h"
#include "shell/hongbaoui/HongbaoWin.h"
#include "shell/hongbaoui/TixianWin.h"
#include "tests/shell/ShellFixture.h"

class HongbaoTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        HongbaoContent::Register();
        engine::Clock::SetLocalOffsetForTests(std::chrono::minutes(0));
        engine::Clock::SetNowForTests(std::chrono::sys_days{std::chrono::year{2026} / 12 / 31} + std::chrono::hours(9));
        nodes = std::make_shared<Kesh::HongbaoStarter::TimeData>(Kesh::HongbaoStarter::TimeData::FromText(
            R"({"_listTimeNodes":[{"_time_node":"5秒","second_time":5,"mini_amount":0.15,"max_amount":0.55},
                                  {"_time_node":"10秒","second_time":10,"mini_amount":0.05,"max_amount":0.35}]})",
            "test"));
    }
    // Red packets on (the remote "hbsh" is 1), with the fixture's node list in the counter and the window.
    void TurnOn() {
        Kesh::GameCtrl::hbsh_V = 1;
        Kesh::HongbaoStarter::HongBaoTimeCtrl::inst()->_timeData = nodes;
        Win()->_timeData = nodes;
    }
    static Kesh::HongbaoStarter::HongbaoUIs* Host() { return Kesh::HongbaoStarter::HongbaoUIs::inst(); }
    static Kesh::HongbaoStarter::HongbaoWin* Win() { return Host()->Get<Kesh::HongbaoStarter::HongbaoWin>(); }
    static Kesh::HongbaoStarter::TixianWin* Tixian() { return Host()->Get<Kesh::HongbaoStarter::TixianWin>(); }

    std::shared_ptr<const Kesh::HongbaoStarter::TimeData> nodes;
};
