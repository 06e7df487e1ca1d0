/*
 * Sizes and places children in equal cells, one axis at a time. Columns settles the column count
 * for a given width, and the measuring methods and SetLayout derive rows and extents from it.
 * Heights depend on the width the rectangle has at that moment, so the width has to be set before
 * the vertical axis is measured or laid out.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

int GridLayoutGroup::Columns(int childCount, float width) const {
    switch (m_constraint) {
        case Constraint::FixedColumnCount:
            return m_constraintCount;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
            return std::max(1, (childCount + m_constraintCount - 1) / m_constraintCount);
        case Constraint::Flexible:
        default: {
            const float step = m_cellSize.x + m_spacing.x;
            // The last column has no spacing after it, so one spacing is added before dividing:
            // width 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The small
            // extra keeps an exact fit from rounding down to 2.
            const float room = width - Padding().Horizontal() + m_spacing.x + 0.001f;
            return std::max(1, step > 0 ? static_cast<int>(std::floor(room / step)) : childCount);
        }
    }
}

float GridLayoutGroup::MinSize(int axis) {
    if (axis == 0) {
        // A flexible grid can wrap down to a single column. The fixed constraints ignore the
        // width, hence the 0.
        const int columns =
            m_constraint == Constraint::Flexible ? 1 : Columns(static_cast<int>(LayoutChildren().size()), 0);
        return Padding().Horizontal() + m_cellSize.x * static_cast<float>(columns) +
               m_spacing.x * static_cast<float>(columns - 1);
    }
    return PreferredSize(1);
}

float GridLayoutGroup::PreferredSize(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        // Flexible grids ask for a roughly square shape: 10 children want 4 columns.
        const int columns =
            m_constraint == Constraint::Flexible
                ? std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))))
                : Columns(count, 0);
        return Padding().Horizontal() + m_cellSize.x * static_cast<float>(columns) +
               m_spacing.x * static_cast<float>(columns - 1);
    }
    const int columns = Columns(count, GetRectTransform()->Size().x);
    const int rows = std::max(1, (count + columns - 1) / columns);
    return Padding().Vertical() + m_cellSize.y * static_cast<float>(rows) +
           m_spacing.y * static_cast<float>(rows - 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    const Engine::Vector2 size = GetRectTransform()->Size();
    // Capped at the child count so that alignment centres the cells in use: 2 children in a
    // 5-column grid are aligned as 2 columns.
    const int columns = std::min(Columns(count, size.x), count);
    const int rows = (count + columns - 1) / columns;
    const float cell = axis == 0 ? m_cellSize.x : m_cellSize.y;
    const float spacing = axis == 0 ? m_spacing.x : m_spacing.y;
    const int cells = axis == 0 ? columns : rows;
    const float required = cell * static_cast<float>(cells) + spacing * static_cast<float>(cells - 1);
    const float available = axis == 0 ? size.x - Padding().Horizontal() : size.y - Padding().Vertical();
    const float start =
        (axis == 0 ? Padding().left : Padding().top) + (available - required) * AlignmentOnAxis(axis);
    for (int i = 0; i < count; ++i) {
        const int index = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis,
                          start + (cell + spacing) * static_cast<float>(index), cell);
    }
}

}  // namespace Platform::UI
