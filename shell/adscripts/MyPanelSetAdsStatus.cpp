/*
 * Applies a panel's ad wishes on enable and undoes its changes on disable, using state noted in
 * between. The interstitial runs as a routine that waits first, so it depends on this object's
 * frame passes and is cancelled when the panel hides.
 */
#include "shell/adscripts/MyPanelSetAdsStatus.h"

#include "engine/core/common/Log.h"
#include "shell/ad/AD.h"

using Kesh::AD;

void MyPanelSetAdsStatus::OnEnable() {
    if (showLoadMsg) {
        // Noted before anything changes: it tells OnDisable whether the message was this panel's
        // own and must be closed.
        myShowLoadMsg = AD::isLoadMsgOpened;
        if (!myShowLoadMsg) {
            if (showLoadMsgLow)
                AD::ShowLoadMsgL();
            else
                AD::ShowLoadMsgH();
        } else if (showLoadMsgLow) {
            if (AD::isShowingH) {
                changeToLow = true;
                AD::CloseLoadMsg();
                AD::ShowLoadMsgL();
            }
        } else if (!AD::isShowingH) {
            changeToHigh = true;
            AD::CloseLoadMsg();
            AD::ShowLoadMsgH();
        }
    }
    // Stopping the earlier routine first leaves at most one interstitial pending.
    runner.Stop(plaqueRoutine);
    plaqueRoutine = runner.Start(OpenPlaqueLater(), "MyPanelSetAdsStatus plaque");
    if (AD::isHutuiOpened && CloseHuTui) {
        // Records that this panel closed the slot, so OnDisable reopens only what was open before.
        closeHuTuiStatus = true;
        AD::CloseHutui();
    } else {
        closeHuTuiStatus = false;
    }
}

void MyPanelSetAdsStatus::OnDisable() {
    // Cancels a wait still running, so a panel hidden after 0.5 s of the 1.2 s delay opens no
    // interstitial.
    runner.Stop(plaqueRoutine);
    if (showLoadMsg) {
        if (!myShowLoadMsg) {
            AD::CloseLoadMsg();
        } else if (changeToLow) {
            AD::CloseLoadMsg();
            AD::ShowLoadMsgH();
        } else if (changeToHigh) {
            AD::CloseLoadMsg();
            AD::ShowLoadMsgL();
        }
    }
    if (closeHuTuiStatus) AD::ShowHutui();
}

Kesh::TaskRoutine MyPanelSetAdsStatus::OpenPlaqueLater() {
    if (delayPlaque)
        co_yield Kesh::Wait::Realtime(PlaqueDelaySeconds);
    else
        co_yield Kesh::Wait::NextFrame();
    // Tested after the wait, so the values at that moment decide.
    if (!showPlaque) co_return;
    if (plaqueNameStr.empty()) {
        engine::Log::Error("============================》》》》》》》》》》》广告名称为空");
        co_return;
    }
    AD::OpenPlaque(plaqueNameStr);
}

void MyPanelSetAdsStatus::Update() { runner.RunFramePass(); }
void MyPanelSetAdsStatus::LateUpdate() { runner.RunEndOfFramePass(); }
