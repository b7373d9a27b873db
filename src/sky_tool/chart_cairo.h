// A chart's drawing through cairo: its text measured in the chart's face,
// and the drawing written as a PNG (at a number of pixels to the point) or
// as a PDF page of the drawing's size with the face's glyphs embedded.
#pragma once

#include <cairo.h>

#include <string>

#include "sky_tool/chart_drawing.h"

// The face of every text of a chart (fonts-dejavu-core).
inline constexpr const char* kChartFace = "DejaVu Sans";

// The box a line of text takes with the left end of its baseline at (0, 0):
// from 0 to its advance across, from its ink's top to its ink's bottom.
ChartBox measureText(const std::string& text, double fontSize, bool bold);

// Empty with the reason in error when cairo fails.
std::string chartPng(const ChartDrawing& drawing, double pixelsPerPoint, std::string& error);
// The PDF's dates are SOURCE_DATE_EPOCH's when it is set, so that the same
// chart gives the same bytes.
std::string chartPdf(const ChartDrawing& drawing, std::string& error);
// Gives a PDF surface SOURCE_DATE_EPOCH's dates, when it is set, and the
// creator's name.
void stampPdf(cairo_surface_t* surface);
// Gives back cairo's and fontconfig's caches (the end of a run).
void releaseChartFonts();
