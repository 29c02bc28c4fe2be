/*
 * Measures and places children in a grid of equal cells. The horizontal pass must be finished
 * before the vertical one, because a flexible grid derives its row count from the width it was
 * given. Measuring reports sizes for the chosen column and row counts; placing works out the
 * counts again from the actual rect, shrinks the block to the cells in use, aligns it and then
 * positions each child by index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace swarm {
namespace {
// Rounds up for positive b: 7 children in columns of 3 give (7 + 2) / 3 = 3.
int CeilDiv(int a, int b) {
  return b <= 0 ? a : (a + b - 1) / b;
}

// How many cells fit along `available` (at least 1).
int Fit(float available, float cell, float spacing) {
  if (cell + spacing <= 0.0f) return INT_MAX;
  // n cells have only n - 1 gaps, so one spacing is added to the available length: 320 with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell
  // that fits exactly.
  const int n = static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing)));
  return n < 1 ? 1 : n;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  CollectChildren();
  const int n = static_cast<int>(rectChildren().size());
  const float pad = static_cast<float>(PaddingOnAxis(axis));
  int minCount = 1, preferredCount = 1;
  if (axis == 0) {
    if (constraint_ == Constraint::FixedColumnCount) {
      minCount = preferredCount = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minCount = preferredCount = CeilDiv(n, constraintCount_);
    } else {
      // Prefers a roughly square grid, 4 columns for 10 children, while the minimum stays at one
      // column.
      preferredCount = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // Each column brings its gap; the one after the last column is taken off again.
    const float min = pad + (cellSize_.x + spacing_.x) * minCount - spacing_.x;
    const float preferred = pad + (cellSize_.x + spacing_.x) * preferredCount - spacing_.x;
    SetLayoutInput(0, min, preferred < min ? min : preferred, -1.0f);
    return;
  }
  int rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    rows = CeilDiv(n, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    const float width = rectTransform()->rect().width;
    rows = CeilDiv(
        n, Fit(width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x));
  }
  const float size = pad + (cellSize_.y + spacing_.y) * rows - spacing_.y;
  SetLayoutInput(1, size, size, -1.0f);
}

void GridLayoutGroup::SetLayout(int axis) {
  CollectChildren();
  const auto& children = rectChildren();
  if (axis == 0) {
    // Sizes first, so that the vertical pass sees them; positions are set in the vertical pass.
    for (RectTransform* child : children) {
      Vector2 delta = child->sizeDelta();
      delta.x = cellSize_.x;
      child->SetLayout(Vector2(0.0f, child->anchorMin().y), Vector2(0.0f, child->anchorMax().y),
                       child->pivot(), delta, child->anchoredPosition());
    }
    return;
  }
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Rect r = rectTransform()->rect();
  int countX = 1, countY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    countX = constraintCount_;
    countY = CeilDiv(n, countX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    countY = constraintCount_;
    countX = CeilDiv(n, countY);
  } else {
    countX = Fit(r.width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
    countY = Fit(r.height - static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
  }
  // The corner's value holds two flags: odd means right, and 2 or more means lower. LowerLeft is
  // 2, so cornerX is 0 and cornerY is 1.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis, actualX, actualY;
  auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
  // perMainAxis is where the filling wraps. The actual counts limit the block to cells in use, so
  // 2 children with room for 4 columns are aligned as a block 2 wide, not 4.
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = countX;
    actualX = clamp(countX, 1, n);
    actualY = clamp(countY, 1, CeilDiv(n, perMainAxis));
  } else {
    perMainAxis = countY;
    actualY = clamp(countY, 1, n);
    actualX = clamp(countX, 1, CeilDiv(n, perMainAxis));
  }
  const float requiredX = actualX * cellSize_.x + (actualX - 1) * spacing_.x;
  const float requiredY = actualY * cellSize_.y + (actualY - 1) * spacing_.y;
  const float startX = StartOffset(0, requiredX);
  const float startY = StartOffset(1, requiredY);
  for (int i = 0; i < n; ++i) {
    int px, py;
    // With 3 per row, child 4 lands in column 1 of row 1; filling vertically swaps the two.
    if (startAxis_ == Axis::Horizontal) {
      px = i % perMainAxis;
      py = i / perMainAxis;
    } else {
      px = i / perMainAxis;
      py = i % perMainAxis;
    }
    // Mirrors inside the used block, so in 3 columns the first child goes to column 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    RectTransform* child = children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * px, cellSize_.x);
    SetChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * py, cellSize_.y);
  }
}

}  // namespace swarm
