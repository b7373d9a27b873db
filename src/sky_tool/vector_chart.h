// Charts as vector shapes: the graphics device's drawing calls of one chart,
// recorded while it is drawn, are replayed through cairo as lines, arcs,
// filled areas, object symbols and text, in an SVG or PDF file of the
// screen's size. The symbols are drawn as the shapes their pixel patterns
// stand for (vector_symbols.h) and the text in strokes or a scalable face
// (vector_text.h), so the file looks drawn at any zoom.
#pragma once

#include <string>

enum class VectorFormat { Svg, Pdf };

// From now on the device's drawing calls are recorded as well as drawn.
void startVectorRecording();
// The file's bytes for the calls recorded since; empty with the reason in
// error when cairo fails.
std::string vectorChart(VectorFormat format, std::string& error);
