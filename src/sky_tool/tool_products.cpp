// A chart or a table of celovine-sky as bytes, in the steps the program's
// displays and reports take.
#include "sky_tool/tool_products.h"

#include <cstdio>
#include <vector>

#include "catalogue/catalogue_files.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "platform/screen_capture.h"
#include "sky_tool/almanac_run.h"
#include "sky_tool/cairo_library.h"
#include "sky_tool/chart_style.h"
#include "sky_tool/table_moments.h"
#include "sky_tool/tool_charts.h"
#include "sky_tool/tool_settings.h"
#include "sky_tool/tool_tables.h"
#include "sky_tool/vector_chart.h"

namespace {

// The string serves as a byte container. Building it from the iterator range keeps the zero bytes
// a PNG contains, where a C string would stop at the first.
std::string pngBytes() {
    const std::vector<uint8_t> bytes = plat::png::encode(plat::capture::captureScreen());
    return std::string(bytes.begin(), bytes.end());
}

// Empty bytes are the sign of failure here. A reason already in error is kept, and the general
// text fills in only when there is none.
ProductStatus madeUnlessEmpty(const std::string& bytes, std::string& error) {
    if (!bytes.empty()) return ProductStatus::Made;
    if (error.empty()) error = "the chart could not be drawn";
    return ProductStatus::Failed;
}

// A chart in the chart style; a --center that names nothing is refused.
ProductStatus makeStyledChart(const ToolOptions& options, const Catalogue& catalogue, ChartFile file,
                              std::string& bytes, std::string& error) {
    const ChartFormat format = file == ChartFile::Png   ? ChartFormat::Png
                               : file == ChartFile::Svg ? ChartFormat::Svg
                                                        : ChartFormat::Pdf;
    bytes = styledChart(options, catalogue, format, error);
    // Stopped before the result is judged, so that both the refusal and the ordinary return leave
    // no chart screen running.
    stopChartScreen();
    // The kind of failure is read from the text: rfind with position 0 matches only at the start.
    // A message about --center must therefore keep beginning with that option's name, or it would
    // be reported as Failed.
    if (bytes.empty() && error.rfind("--center", 0) == 0) return ProductStatus::Refused;
    return madeUnlessEmpty(bytes, error);
}

// The catalogue objects that --object names, for the positions table; the
// other tables refuse the option.
bool tableObjects(const ToolOptions& options, std::vector<CatalogueMatch>& objects, std::string& error) {
    // With no names this succeeds for each table and leaves objects empty; the product matters
    // only once --object was given.
    const std::vector<std::string>& names = options.almanac.objectNames;
    if (names.empty()) return true;
    if (options.product != ToolProduct::Positions) {
        error = "--object: catalogue objects have rows in the positions table (and in tonight's) only";
        return false;
    }
    useStarFile(options.data.starFile);
    return matchCatalogue(names, objects, error);
}

// The report of the moments in its form.
ProductStatus makeReport(const ToolOptions& options, TableFormat format, const std::vector<DateTime>& moments,
                         const std::vector<CatalogueMatch>& objects, std::string& bytes, std::string& error) {
    // Only the text form needs the headless screen, which is stopped again once the report is in
    // bytes. The other branch works from a ReportTable and starts no screen.
    if (format == TableFormat::Text) {
        if (!startQuietHeadless()) {
            error = "the headless screen cannot start";
            return ProductStatus::Failed;
        }
        bytes = reportText(options.settings, options.product, moments, objects);
        plat::stopPlatform();
        return ProductStatus::Made;
    }
    const ReportTable table = buildReportTable(options.settings, options.product, moments, objects);
    bytes = format == TableFormat::Csv ? tableCsv(table) : tableJson(table);
    // A CSV file has no room for a word about the rows: it goes to the terminal.
    if (table.notice && format == TableFormat::Csv) std::fprintf(stderr, "celovine-sky: %s\n", table.notice);
    return ProductStatus::Made;
}

}  // namespace

// Makes the chart by one of two ways, the chart style or the program's screen. The result is in
// bytes, except for a PNG of the screen with picture given: then the indexed image goes to picture
// and bytes is left untouched.
ProductStatus makeChartBytes(const ToolOptions& options, Catalogue& catalogue, ChartFile file,
                             std::string& bytes, std::string& error, plat::png::IndexedImage* picture) {
    const bool styled = options.chart.style == ChartStyle::Chart && hasChartStyle(options.product);
    const bool vector = file != ChartFile::Png;
    // Cairo is loaded before the screen starts, so a failure here has nothing to stop. A PNG in
    // the screen style goes on without it.
    if ((styled || vector) && !loadCairo(error)) return ProductStatus::Failed;
    if (!chartDataFound(options, error) || !startChartScreen(options, catalogue, error))
        return ProductStatus::Failed;
    if (styled) return makeStyledChart(options, catalogue, file, bytes, error);
    // Recording has to begin before drawChart, since vectorChart makes its file from what was
    // recorded during the drawing.
    if (vector) startVectorRecording();
    drawChart(options, catalogue);
    if (!vector && picture != nullptr) {
        *picture = plat::capture::captureScreen();
        stopChartScreen();
        return ProductStatus::Made;
    }
    if (vector)
        bytes = vectorChart(file == ChartFile::Svg ? VectorFormat::Svg : VectorFormat::Pdf, error);
    else
        bytes = pngBytes();
    // The screen is stopped only after the capture or the vector file has been taken from it.
    stopChartScreen();
    return madeUnlessEmpty(bytes, error);
}

ProductStatus makeTableBytes(const ToolOptions& options, TableFormat format, std::string& bytes,
                             std::string& error) {
    if (isAlmanac(options.product)) {
        // The copy carries the form already chosen by the caller. With -o plan.ics and no
        // --format, options.format is still Text while format is Ics, and almanacOutput is handed
        // only the options.
        ToolOptions almanac = options;
        almanac.format = format;
        return almanacOutput(almanac, bytes, error) ? ProductStatus::Made : ProductStatus::Failed;
    }
    std::vector<DateTime> moments;
    std::vector<CatalogueMatch> objects;
    if (!tableMoments(options, options.settings.moment, options.settings.timeZone, moments, error))
        return ProductStatus::Refused;
    // For a table other than positions, tableObjects fails only because --object does not belong
    // there, which is a refusal. For positions the failure comes from matching the names in the
    // catalogue, and counts as Failed.
    if (!tableObjects(options, objects, error))
        return options.product != ToolProduct::Positions ? ProductStatus::Refused : ProductStatus::Failed;
    return makeReport(options, format, moments, objects, bytes, error);
}
