// Charts as vector shapes: the graphics device's drawing calls of one chart,
// recorded while it is drawn, are replayed through cairo as lines, arcs,
// filled areas and text, in an SVG or PDF file of the screen's size.
#pragma once

#include <string>

enum class VectorFormat { Svg, Pdf };

// From now on the device's drawing calls are recorded as well as drawn.
void startVectorRecording();
// The file's bytes for the calls recorded since; empty with the reason in
// error when cairo fails.
std::string vectorChart(VectorFormat format, std::string& error);
