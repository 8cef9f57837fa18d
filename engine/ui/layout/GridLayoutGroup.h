#pragma once
// Lays its children out in cells of CellSize, filling rows (or columns) from the start corner. The
// number of columns (or rows) comes from the constraint, or from how many fit the rectangle when flexible.
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };  // which way consecutive children go first
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 CellSize() const { return cellSize; }
    void SetCellSize(glm::vec2 v) { cellSize = v; }
    glm::vec2 Spacing() const { return spacing; }
    void SetSpacing(glm::vec2 v) { spacing = v; }
    GridCorner StartCorner() const { return startCorner; }
    void SetStartCorner(GridCorner v) { startCorner = v; }
    GridAxis StartAxis() const { return startAxis; }
    void SetStartAxis(GridAxis v) { startAxis = v; }
    GridConstraint Constraint() const { return constraint; }
    void SetConstraint(GridConstraint v) { constraint = v; }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int v) { constraintCount = v < 1 ? 1 : v; }

    void Rebuild() override;

protected:
    void LateUpdate() override { Rebuild(); }

private:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace engine
