// The paper sizes of the chart style, portrait, in points (1/72 inch).
#pragma once

#include "sky_tool/chart_options.h"

inline constexpr PaperSize kPaperSizes[] = {
    {"A4", 595.276, 841.890}, {"A3", 841.890, 1190.551}, {"A5", 419.528, 595.276},
    {"letter", 612, 792},     {"legal", 612, 1008},
};
