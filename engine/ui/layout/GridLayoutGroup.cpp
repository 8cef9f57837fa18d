/*
 * Chooses a column and row count, finds the block of cells the children really occupy, aligns that
 * block inside the padding and turns each child's index into a cell for Place. Offsets are
 * measured right and down from the group's top-left corner. Each child's own size is replaced by
 * the cell size.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Rebuild() {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    RectOffset pad = Padding();
    glm::vec2 inner = GetRectTransform()->Size() - glm::vec2(pad.left + pad.right, pad.top + pad.bottom);
    // A run of cells has one gap fewer than cells, so one gap is added to the space: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 absorbs float rounding, and the
    // minimum of 1 keeps later divisions by the count valid.
    auto fit = [](float space, float cell, float gap) {
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    // Rounds up, so a part-filled line counts: 7 children in 3 columns need 3 rows.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };

    int cols = 1, rows = 1;
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            cols = constraintCount;
            rows = ceilDiv(n, cols);
            break;
        case GridConstraint::FixedRowCount:
            rows = constraintCount;
            cols = ceilDiv(n, rows);
            break;
        case GridConstraint::Flexible:
            if (startAxis == GridAxis::Horizontal) {
                cols = fit(inner.x, cellSize.x, spacing.x);
                rows = ceilDiv(n, cols);
            } else {
                rows = fit(inner.y, cellSize.y, spacing.y);
                cols = ceilDiv(n, rows);
            }
            break;
    }
    // The cells actually used, which the start corner and the alignment count from.
    int usedCols = startAxis == GridAxis::Horizontal ? std::min(cols, n) : ceilDiv(n, rows);
    int usedRows = startAxis == GridAxis::Horizontal ? ceilDiv(n, cols) : std::min(rows, n);
    glm::vec2 required{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                       usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    glm::vec2 align = AnchorFraction(ChildAlignment());
    float startLeft = pad.left + (inner.x - required.x) * align.x;
    // The fraction's y counts from the bottom but startTop from the top, hence the complement.
    float startTop = pad.top + (inner.y - required.y) * (1 - align.y);
    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int x = startAxis == GridAxis::Horizontal ? i % cols : i / rows;
        int y = startAxis == GridAxis::Horizontal ? i / cols : i % rows;
        // Mirrored within the used cells: with 3 used columns, x = 0 becomes 2.
        if (fromRight) x = usedCols - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        Place(children[i], startLeft + x * (cellSize.x + spacing.x), startTop + y * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace engine
