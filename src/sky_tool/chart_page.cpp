// Page sizes and the division of a page into title, plot and legend.
#include "sky_tool/chart_page.h"

#include <algorithm>
#include <cmath>

#include "sky_tool/chart_papers.h"

namespace {

constexpr double kDefaultDpi = 150;
constexpr double kPointsPerInch = 72;
constexpr int kDefaultWidthPx = 1200, kDefaultHeightPx = 900, kDefaultHorizonHeightPx = 800;
// Text and symbols are drawn for a page whose shorter side is this long,
// and grow or shrink with it, within limits.
constexpr double kReferenceSidePt = 595;
constexpr double kSmallestScale = 0.75, kLargestScale = 1.6;
// Margins and bands, in points at scale 1.
constexpr double kPaperMarginPt = 30, kPixelMarginPt = 10;
constexpr double kTitleBandPt = 52, kLegendBandPt = 34;
// The title's heading, the gap under it, each further line and the room
// below the last line's baseline (the title's type sizes and leading).
constexpr double kHeadingPt = 15, kHeadingGapPt = 5.1, kLinePt = 11.5, kTitleFootPt = 4;

bool wideView(ToolProduct product) {
    return product == ToolProduct::Horizon || product == ToolProduct::Map ||
           product == ToolProduct::OrbitsEdge;
}

void divide(ChartPage& page) {
    const double margin = (page.paper ? kPaperMarginPt : kPixelMarginPt) * page.scale;
    const double titleBand = kTitleBandPt * page.scale, legendBand = kLegendBandPt * page.scale;
    const double inner = page.widthPt - 2 * margin;
    page.title = ChartBox{margin, margin, inner, titleBand};
    page.legend = ChartBox{margin, page.heightPt - margin - legendBand, inner, legendBand};
    const double plotTop = page.title.bottom() + 6 * page.scale;
    page.plot = ChartBox{margin, plotTop, inner, std::max(10.0, page.legend.top - 6 * page.scale - plotTop)};
}

}  // namespace

void fitTitle(ChartPage& page, size_t lines) {
    const double height = (kHeadingPt + kHeadingGapPt + kLinePt * double(lines) + kTitleFootPt) * page.scale;
    const double plotBottom = page.plot.bottom();
    page.title.height = height;
    page.plot.top = page.title.bottom() + 6 * page.scale;
    page.plot.height = std::max(10.0, plotBottom - page.plot.top);
}

ChartPage chartPage(const ToolOptions& o, ChartFormat format) {
    ChartPage page;
    const ChartOptions& c = o.chart;
    const PaperSize* paper = c.paper;
    bool landscape = c.landscape;
    const bool sized = c.widthPx.has_value() || o.mode != nullptr;
    if (paper == nullptr && format == ChartFormat::Pdf && !sized) {
        paper = &kPaperSizes[0];
        landscape = wideView(o.product);
    }
    if (paper != nullptr) {
        page.paper = true;
        page.widthPt = landscape ? paper->heightPt : paper->widthPt;
        page.heightPt = landscape ? paper->widthPt : paper->heightPt;
        page.pixelsPerPoint = c.dpi.value_or(kDefaultDpi) / kPointsPerInch;
    } else {
        const int defaultHeight =
            o.product == ToolProduct::Horizon ? kDefaultHorizonHeightPx : kDefaultHeightPx;
        page.widthPt = c.widthPx.value_or(o.mode ? o.mode->width : kDefaultWidthPx);
        page.heightPt = c.heightPx.value_or(o.mode ? o.mode->height : defaultHeight);
    }
    page.scale =
        std::clamp(std::min(page.widthPt, page.heightPt) / kReferenceSidePt, kSmallestScale, kLargestScale);
    divide(page);
    return page;
}
