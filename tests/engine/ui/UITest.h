#pragma once
// Shared setup for the UI tests: a clean engine per test, a 1080x1920 screen (one canvas unit is one
// pixel), and helpers that build boxes placed by their centre in screen pixels and drive the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace uitest {

// Records the pointer callbacks a node's behaviours get, as "node.Kind".
inline std::vector<std::string> calls;

class PointerLog : public engine::Behaviour {
public:
    void OnPointerDown(engine::PointerEventData&) override { calls.push_back(Name() + ".Down"); }
    void OnPointerUp(engine::PointerEventData&) override { calls.push_back(Name() + ".Up"); }
    void OnPointerClick(engine::PointerEventData&) override { calls.push_back(Name() + ".Click"); }
    void OnPointerDrag(engine::PointerEventData& e) override {
        calls.push_back(Name() + ".Drag");
        dragged += e.delta;
    }
    void OnPointerEnter(engine::PointerEventData&) override { calls.push_back(Name() + ".Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { calls.push_back(Name() + ".Exit"); }
    glm::vec2 dragged{0};
};

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::ResetForTests();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
        engine::Log::Clear();
        calls.clear();
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        engine::Screen::ResetForTests();
    }

    static engine::Canvas* MakeCanvas(const std::string& name, int sortOrder = 0) {
        auto* canvas = engine::Node::Create(name)->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortOrder);
        return canvas;
    }

    // A box anchored at its parent's bottom-left, so under a root canvas its centre is in screen pixels.
    static engine::Node* MakeBox(const std::string& name, engine::Node* parent, glm::vec2 centre, glm::vec2 size,
                                 bool withImage = true) {
        auto* node = engine::Node::Create(name, parent);
        auto* rect = engine::RectTransform::Of(node);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        if (withImage) node->AddComponent<engine::Image>();
        return node;
    }

    static void Press(glm::vec2 p) { engine::EventSystem::Process({p, true, false, true}); }
    static void MoveTo(glm::vec2 p) { engine::EventSystem::Process({p, false, false, true}); }
    static void Release(glm::vec2 p) { engine::EventSystem::Process({p, false, true, false}); }
    static void Tap(glm::vec2 p) {
        Press(p);
        Release(p);
    }
    static void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release(to);
    }
};

}  // namespace uitest
