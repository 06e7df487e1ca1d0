#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform::UI {

// Children in cells of one size, filled row by row from the top-left. The column count is
// fixed, follows from a fixed row count, or (flexible) is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Engine::Vector2 CellSize() const noexcept { return m_cellSize; }
    void SetCellSize(Engine::Vector2 size) noexcept { m_cellSize = size; }
    Engine::Vector2 Spacing() const noexcept { return m_spacing; }
    void SetSpacing(Engine::Vector2 spacing) noexcept { m_spacing = spacing; }
    Constraint GetConstraint() const noexcept { return m_constraint; }
    void SetConstraint(Constraint constraint) noexcept { m_constraint = constraint; }
    int ConstraintCount() const noexcept { return m_constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) noexcept { m_constraintCount = count < 1 ? 1 : count; }

    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    void SetLayout(int axis) override;

private:
    int Columns(int childCount, float width) const;

    Engine::Vector2 m_cellSize{100, 100};
    Engine::Vector2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace Platform::UI
