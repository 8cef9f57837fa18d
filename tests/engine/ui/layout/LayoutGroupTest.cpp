#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using namespace uitest;

namespace {

class LayoutGroupTest : public UITest {
protected:
    // A 600x400 group whose bottom-left is at (100, 100), with n children of the given size.
    Node* MakeGroup(int n, glm::vec2 childSize) {
        auto* canvas = MakeCanvas("Canvas");
        Node* group = MakeBox("Group", canvas->GetNode(), {400, 300}, {600, 400}, false);
        for (int i = 0; i < n; ++i) MakeBox("c" + std::to_string(i), group, {0, 0}, childSize, false);
        return group;
    }
    static UIRect At(Node* group, int i) { return RectTransform::Of(group->Child(i))->ScreenRect(); }
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAlignmentAndInactiveChildren) {
    Node* group = MakeGroup(3, {100, 50});
    auto* row = group->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({10, 20, 30, 40});
    row->SetSpacing(5);
    row->Rebuild();
    EXPECT_EQ(At(group, 0), (UIRect{110, 420, 100, 50}));  // top-left: 10 in, 30 down from y 500
    EXPECT_EQ(At(group, 1), (UIRect{215, 420, 100, 50}));
    EXPECT_EQ(At(group, 2), (UIRect{320, 420, 100, 50}));

    row->SetChildAlignment(TextAnchor::MiddleCenter);
    group->Child(1)->SetActive(false);  // skipped, and the rest close up
    row->Rebuild();
    // Inner width 570, used 205: starts (570 - 205) / 2 in; inner height 330, child centred.
    EXPECT_EQ(At(group, 0), (UIRect{292.5f, 280, 100, 50}));
    EXPECT_EQ(At(group, 2), (UIRect{397.5f, 280, 100, 50}));

    row->SetReverseArrangement(true);
    row->Rebuild();
    EXPECT_EQ(At(group, 2).x, 292.5f);
}

TEST_F(LayoutGroupTest, VerticalColumnControlsAndExpandsChildSizes) {
    Node* group = MakeGroup(4, {100, 50});
    auto* column = group->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildControlWidth(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(true);
    column->Rebuild();
    // 400 high less three gaps of 10, shared by four: 92.5 each, full width, top to bottom.
    EXPECT_EQ(At(group, 0), (UIRect{100, 407.5f, 600, 92.5f}));
    EXPECT_EQ(At(group, 3), (UIRect{100, 100, 600, 92.5f}));

    // Without control the children keep their size; expanding spreads them over the height instead.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    Node* small = MakeGroup(2, {100, 50});
    auto* spread = small->AddComponent<VerticalLayoutGroup>();
    spread->SetChildForceExpandHeight(true);
    spread->Rebuild();
    EXPECT_EQ(At(small, 0), (UIRect{100, 450, 100, 50}));
    EXPECT_EQ(At(small, 1), (UIRect{100, 250, 100, 50}));
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCornerByConstraint) {
    Node* group = MakeGroup(5, {10, 10});
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 20});
    grid->Rebuild();
    // Flexible: five 100-wide cells with 10 gaps fit in 600 (5 * 110 - 10 = 540): one row.
    EXPECT_EQ(At(group, 4), (UIRect{540, 420, 100, 80}));

    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->Rebuild();
    EXPECT_EQ(At(group, 0), (UIRect{100, 420, 100, 80}));
    EXPECT_EQ(At(group, 1), (UIRect{210, 420, 100, 80}));
    EXPECT_EQ(At(group, 4), (UIRect{100, 220, 100, 80}));  // third row

    grid->SetStartCorner(GridCorner::LowerRight);
    grid->Rebuild();
    EXPECT_EQ(At(group, 0), (UIRect{210, 220, 100, 80}));

    grid->SetStartCorner(GridCorner::UpperLeft);
    grid->SetStartAxis(GridAxis::Vertical);
    grid->SetChildAlignment(TextAnchor::LowerRight);
    grid->Rebuild();
    // Down the columns: three rows, two columns, pushed to the bottom-right of the 600x400 area.
    EXPECT_EQ(At(group, 0), (UIRect{490, 300, 100, 80}));
    EXPECT_EQ(At(group, 2), (UIRect{490, 100, 100, 80}));
    EXPECT_EQ(At(group, 3), (UIRect{600, 300, 100, 80}));
}

TEST_F(LayoutGroupTest, LayoutRunsBeforeHitsWithoutAnExplicitRebuild) {
    Node* group = MakeGroup(2, {100, 50});
    group->AddComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(EventSystem::Raycast({150, 475}), nullptr);  // the children have no image
    group->Child(1)->AddComponent<Image>();
    EXPECT_EQ(EventSystem::Raycast({250, 475})->GetNode(), group->Child(1));
}

}  // namespace
