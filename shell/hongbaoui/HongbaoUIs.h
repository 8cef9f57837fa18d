#pragma once
// The host canvas of the red-packet windows, created from the template "HongbaoStarterCanvas" on first
// access (not kept across scene loads; a second host that wakes destroys itself). It sorts above every
// other canvas of the scene (at least 1001, at most 10000) and raises onHongbaoUIShow when a window
// opens while none was shown, onHongbaoUIHide when the last one closes.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "shell/hongbaoui/HongbaoUI.h"

namespace Kesh::HongbaoStarter {

class HongbaoUIs final : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "HongbaoStarterCanvas";
    static constexpr int MAX_CANVAS_SORT_ORDER = 10000;
    static constexpr int MAX_CANVAS_SORT_ORDER_tips = 99999;
    static constexpr int sortingOrder = 1000;  // the floor of the highest order the host sorts above

    static inline engine::Event<> onHongbaoUIShow;
    static inline engine::Event<> onHongbaoUIHide;

    // Access
    static HongbaoUIs* inst();  // null (logged) when the template is missing
    static HongbaoUIs* Existing() { return instance.Get(); }

    // Windows
    template <class T>
    bool Show(std::function<void()> handlerBack, int t);  // false when the host has no T
    template <class T>
    void Hide();
    void Hide(HongbaoUI* ui);
    void HideAll();
    template <class T>
    T* Get() const;
    template <class T>
    bool isShowing() const {
        T* ui = Get<T>();
        return ui && ui->IsShown();
    }
    bool isShowingAny() const;
    void SetVisible(bool vis);

    // The highest sorting order among the scene's canvases other than `except`'s, at least `floor`
    static int HighestSortingOrder(const engine::Node* except, int floor);

    std::vector<engine::Handle<HongbaoUI>> uis;  // filled by the template
    engine::Handle<engine::Canvas> canvas;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void init();

    bool inited = false;
    static inline engine::Handle<HongbaoUIs> instance;
};

template <class T>
T* HongbaoUIs::Get() const {
    for (const auto& ui : uis)
        if (auto* typed = dynamic_cast<T*>(ui.Get())) return typed;
    return nullptr;
}

template <class T>
bool HongbaoUIs::Show(std::function<void()> handlerBack, int t) {
    const bool before = isShowingAny();
    T* ui = Get<T>();
    if (!ui) return false;
    ui->Show(std::move(handlerBack), t);
    if (!before) onHongbaoUIShow.Raise();
    return true;
}

template <class T>
void HongbaoUIs::Hide() {
    if (T* ui = Get<T>()) Hide(ui);
}

}  // namespace Kesh::HongbaoStarter
