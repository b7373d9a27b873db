#include "sky_tool/vector_chart.h"

void startVectorRecording() {}

std::string vectorChart(VectorFormat, std::string& error) {
    error = "vector charts are not drawn yet";
    return "";
}
