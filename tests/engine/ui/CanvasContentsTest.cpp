/*
 * Changes one canvas's tree step by step and, after each change, compares the list of graphics the
 * canvas gives for drawing with an expected one. The tree is built once and each step works on
 * what the earlier ones left, so steps cannot be reordered or removed alone. Lists are compared in
 * order, so they check drawing order as well as content.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using uitest::UITest;

namespace {

class CanvasContentsTest : public UITest {};

// "name" per drawn graphic, then "@alpha" when faded, "[clip]" when clipped, "-" when only clipping.
std::vector<std::string> Drawn(const Canvas& canvas) {
    std::vector<std::string> out;
    for (const auto& d : canvas.CollectGraphics()) {
        std::string s = d.graphic->Name();
        // std::to_string writes six decimals, so 0.25 becomes "0.250000" and the first four
        // characters leave "0.25".
        if (d.alpha != 1) s += "@" + std::to_string(d.alpha).substr(0, 4);
        if (d.hasClip) s += "[clip]";
        if (!d.drawn) s += "-";
        out.push_back(s);
    }
    return out;
}

// Each step changes the tree after the canvas has drawn the one before, so what it kept must follow.
TEST_F(CanvasContentsTest, WhatACanvasDrawsFollowsEveryChangeBetweenFrames) {
    Canvas* canvas = MakeCanvas("C");
    Node* c = canvas->GetNode();
    Node* a = MakeBox("A", c, {100, 100}, {50, 50});
    Node* m = MakeBox("M", c, {300, 300}, {100, 100});
    auto* mask = m->AddComponent<Mask>();
    MakeBox("B", m, {300, 300}, {50, 50});
    // Built with false, G has no entry of its own in any expected list; it is there to fade D
    // through its group.
    Node* g = MakeBox("G", c, {500, 500}, {50, 50}, false);
    auto* group = g->AddComponent<CanvasGroup>();
    group->SetAlphaValue(0.5f);
    Node* d = MakeBox("D", g, {500, 500}, {50, 50});
    Node* n = MakeBox("N", c, {700, 700}, {50, 50}, false);
    auto* nested = n->AddComponent<Canvas>();
    // While N's canvas sorts itself, F is missing from the outer canvas's list; F joins it at the
    // step that turns this off.
    nested->SetOverrideSorting(true);
    MakeBox("F", n, {700, 700}, {50, 50});

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    const std::vector<Step> steps = {
        {"as built", [] {}, {"A", "M[clip]", "B[clip]", "D@0.50"}},
        {"a group fades", [&] { group->SetAlphaValue(0.25f); }, {"A", "M[clip]", "B[clip]", "D@0.25"}},
        {"the mask hides its graphic",
         [&] { mask->SetShowMaskGraphic(false); },
         {"A", "M[clip]-", "B[clip]", "D@0.25"}},
        {"the mask is switched off", [&] { mask->SetEnabled(false); }, {"A", "M", "B", "D@0.25"}},
        {"a graphic moves to another parent", [&] { d->SetParent(a); }, {"A", "D", "M", "B"}},
        {"a node is hidden", [&] { a->SetActive(false); }, {"M", "B"}},
        {"shown again and moved last",
         [&] {
             // D became a child of A in an earlier step, so it was hidden with A, and both now
             // come back after M and B.
             a->SetActive(true);
             a->SetAsLastSibling();
         },
         {"M", "B", "A", "D"}},
        {"a graphic is switched off",
         [&] { m->FindChild("B")->GetComponent<Image>()->SetEnabled(false); },
         {"M", "A", "D"}},
        {"a graphic is added",
         [&] {
             MakeBox("E", c, {900, 900}, {50, 50});
         },
         {"M", "A", "D", "E"}},
        {"a nested canvas stops sorting itself", [&] { nested->SetOverrideSorting(false); }, {"M", "F", "A", "D", "E"}},
        {"a node is destroyed, still in its frame", [&] { Engine::Destroy(a); }, {"M", "F", "E"}},
        {"and freed", [] { Engine::Step(); }, {"M", "F", "E"}},
        {"a graphic is destroyed", [&] { Engine::Destroy(c->FindChild("E")->GetComponent<Image>()); }, {"M", "F"}},
    };
    // Destroying A takes A and D off the list at once, before Engine::Step frees them, and freeing
    // them must change nothing more.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(Drawn(*canvas), step.expected);
        EXPECT_EQ(Drawn(*canvas), step.expected);  // again, from what it kept
    }
}

}  // namespace
