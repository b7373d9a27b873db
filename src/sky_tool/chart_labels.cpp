// Placing labels without overlaps. The marks are kept in a grid of cells so
// that a candidate box is tried against the symbols near it only.
#include "sky_tool/chart_labels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sky_tool/chart_cairo.h"

namespace {

// Grows with the text: 8 pt type leaves 2 pt beyond the symbol's radius.
constexpr double kGapShare = 0.25;  // the space between a symbol and its label, of the font size
constexpr double kCellPt = 24;

// Each mark is listed in all the cells its bounding box touches, and meets walks the cells its own
// box touches, so a pair that overlaps shares at least one cell. The marks are held by reference
// and by index: the vector must outlive the grid and stay unchanged.
class MarkGrid {
  public:
    MarkGrid(const std::vector<ChartMark>& marks, const ChartBox& bounds) : marks_(marks), bounds_(bounds) {
        // At least one column and one row even for empty bounds, so that the clamps in column and
        // row have a valid range.
        columns_ = std::max(1, static_cast<int>(std::ceil(bounds.width / kCellPt)));
        rows_ = std::max(1, static_cast<int>(std::ceil(bounds.height / kCellPt)));
        cells_.resize(size_t(columns_) * rows_);
        for (size_t i = 0; i < marks.size(); ++i) {
            const ChartMark& m = marks[i];
            const ChartBox box{m.centre.x - m.radius, m.centre.y - m.radius, 2 * m.radius, 2 * m.radius};
            for (int r = row(box.top); r <= row(box.bottom()); ++r)
                for (int c = column(box.left); c <= column(box.right()); ++c) cell(c, r).push_back(i);
        }
    }
    bool meets(const ChartBox& box, int ownMark) const {
        for (int r = row(box.top); r <= row(box.bottom()); ++r)
            for (int c = column(box.left); c <= column(box.right()); ++c)
                for (size_t i : cells_[size_t(r) * columns_ + c])
                    if (int(i) != ownMark && boxMeetsCircle(box, marks_[i])) return true;
        return false;
    }

  private:
    std::vector<size_t>& cell(int c, int r) { return cells_[size_t(r) * columns_ + c]; }
    // Positions outside the bounds fall into the edge cells. The clamp keeps the order of
    // positions, so things that overlap beyond the edge still share a cell.
    int column(double x) const {
        return std::clamp(static_cast<int>((x - bounds_.left) / kCellPt), 0, columns_ - 1);
    }
    int row(double y) const {
        return std::clamp(static_cast<int>((y - bounds_.top) / kCellPt), 0, rows_ - 1);
    }
    const std::vector<ChartMark>& marks_;
    ChartBox bounds_;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<size_t>> cells_;
};

bool inside(const ChartBox& box, const ChartBox& bounds) {
    return box.left >= bounds.left && box.top >= bounds.top && box.right() <= bounds.right() &&
           box.bottom() <= bounds.bottom();
}

// The candidate places: the text's box (from its ink) moved so that it sits
// beside the anchor, clear of the symbol.
std::vector<ChartBox> candidates(const LabelRequest& r, const ChartBox& ink) {
    // Measured from the anchor: a 2 pt symbol and 8 pt type give 2 + 8 * 0.25 = 4 pt.
    const double gap = r.clearancePt + r.fontSize * kGapShare;
    const double w = ink.width, h = ink.height;
    const double x = r.anchor.x, y = r.anchor.y;
    // The places above and below start 0.6 of the height from the anchor, a tenth clear of the
    // first box, which reaches 0.5.
    if (r.centred)
        return {{x - w / 2, y - h / 2, w, h}, {x - w / 2, y - h * 1.6, w, h}, {x - w / 2, y + h * 0.6, w, h}};
    // A corner moved by 0.75 both ways lies about 1.06 gaps from the anchor (0.75 * 1.41), nearly
    // as far as the side places.
    const double diagonal = gap * 0.75;
    return {
        {x + gap, y - h / 2, w, h},                  // right
        {x - gap - w, y - h / 2, w, h},              // left
        {x - w / 2, y - gap - h, w, h},              // above
        {x - w / 2, y + gap, w, h},                  // below
        {x + diagonal, y - diagonal - h, w, h},      // above right
        {x + diagonal, y + diagonal, w, h},          // below right
        {x - diagonal - w, y - diagonal - h, w, h},  // above left
        {x - diagonal - w, y + diagonal, w, h},      // below left
    };
}

}  // namespace

// Measures from the centre to the nearest point of the box, which is 0 for a centre inside it. A
// circle that only touches does not meet: a box ending at x = 10 and a circle of radius 3 centred
// level with it at x = 13 give 9 < 9, false.
bool boxMeetsCircle(const ChartBox& box, const ChartMark& m) {
    const double nearestX = std::clamp(m.centre.x, box.left, box.right());
    const double nearestY = std::clamp(m.centre.y, box.top, box.bottom());
    const double dx = m.centre.x - nearestX, dy = m.centre.y - nearestY;
    return dx * dx + dy * dy < m.radius * m.radius;
}

std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     const std::vector<ChartMark>& marks, const ChartBox& bounds,
                                     const std::vector<ChartBox>& occupied) {
    std::vector<size_t> order(requests.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so requests of equal priority keep the caller's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return requests[a].priority < requests[b].priority; });
    const MarkGrid grid(marks, bounds);
    std::vector<PlacedLabel> placed;
    for (size_t index : order) {
        const LabelRequest& r = requests[index];
        const ChartBox ink = measureText(r.text, r.fontSize, r.bold);
        if (ink.width <= 0) continue;
        for (const ChartBox& box : candidates(r, ink)) {
            if (!inside(box, bounds) || grid.meets(box, r.ownMark)) continue;
            if (std::any_of(placed.begin(), placed.end(),
                            [&](const PlacedLabel& p) { return boxesOverlap(p.box, box); }) ||
                std::any_of(occupied.begin(), occupied.end(),
                            [&](const ChartBox& o) { return boxesOverlap(o, box); }))
                continue;
            // The ink box is measured from the baseline's start, so taking its offset away gives
            // the drawing point: a top at 100 with ink.top -6 puts the baseline at 106. The index
            // leads back to the request, since the result is in placing order.
            placed.push_back(PlacedLabel{box, ChartPoint{box.left - ink.left, box.top - ink.top}, index});
            break;
        }
    }
    return placed;
}
