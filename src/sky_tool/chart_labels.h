// The label placer of the chart style. Labels are taken in order of
// priority (the bodies, then the brightest objects); each tries the places
// about its object in turn (right, left, above, below, then the corners)
// and takes the first whose box overlaps no label already placed and no
// symbol, and stays inside the bounds. A label with no free place is
// dropped, so the fainter object loses its label rather than overlapping.
#pragma once

#include <string>
#include <vector>

#include "sky_tool/chart_drawing.h"

// A symbol on the chart: the circle it covers.
struct ChartMark {
    ChartPoint centre;
    double radius = 0;
};

struct LabelRequest {
    std::string text;
    ChartPoint anchor;       // the object's place
    double clearancePt = 0;  // the radius of its symbol: the label starts beyond it
    double fontSize = 8;
    bool bold = false;
    ChartColour colour;
    double priority = 0;   // lower is placed first
    bool centred = false;  // on its anchor (a constellation's name), else beside it
    int ownMark = -1;      // the index of its own symbol among the marks, or -1
};

struct PlacedLabel {
    ChartBox box;
    ChartPoint baseline;  // the left end of the text's baseline
    size_t request = 0;   // its index in the requests
};

// occupied: boxes already taken by other text.
std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     const std::vector<ChartMark>& marks, const ChartBox& bounds,
                                     const std::vector<ChartBox>& occupied = {});
// True when the box and the circle share any point inside both.
bool boxMeetsCircle(const ChartBox& box, const ChartMark& mark);
