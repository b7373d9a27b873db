// celovine-sky: one chart or table of the sky per command, written whole to
// its file (or a table to standard output). Status 0 when the output was
// written, 1 when it could not be, 2 for a refused command line.
#include <cstdio>
#include <string>
#include <utility>

#include "catalogue/catalogue_files.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "platform/screen_capture.h"
#include "platform/whole_file.h"
#include "shell/data_directory.h"
#include "sky_tool/almanac_run.h"
#include "sky_tool/cairo_library.h"
#include "sky_tool/chart_series.h"
#include "sky_tool/chart_style.h"
#include "sky_tool/series_pictures.h"
#include "sky_tool/table_moments.h"
#include "sky_tool/tool_charts.h"
#include "sky_tool/tool_options.h"
#include "sky_tool/tool_output.h"
#include "sky_tool/tool_place_note.h"
#include "sky_tool/tool_settings.h"
#include "sky_tool/tool_tables.h"
#include "sky_tool/vector_chart.h"

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kRefused = 2;

int failed(const std::string& error) {
    std::fprintf(stderr, "celovine-sky: %s\n", error.c_str());
    return kNotWritten;
}

int refused(const std::string& error) {
    std::fprintf(stderr, "celovine-sky: %s\n", error.c_str());
    return kRefused;
}

std::string pngBytes() {
    const std::vector<uint8_t> bytes = plat::png::encode(plat::capture::captureScreen());
    return std::string(bytes.begin(), bytes.end());
}

// A chart in the chart style; a --center that names nothing is refused.
int makeStyledChart(const ToolOptions& options, const Catalogue& catalogue, ChartFile file) {
    std::string error;
    const ChartFormat format = file == ChartFile::Png   ? ChartFormat::Png
                               : file == ChartFile::Svg ? ChartFormat::Svg
                                                        : ChartFormat::Pdf;
    const std::string bytes = styledChart(options, catalogue, format, error);
    stopChartScreen();
    if (bytes.empty() && error.rfind("--center", 0) == 0) {
        std::fprintf(stderr, "celovine-sky: %s\n", error.c_str());
        return kRefused;
    }
    if (bytes.empty()) return failed(error.empty() ? "the chart could not be drawn" : error);
    if (!writeOutput(options.outputPath, bytes, error)) return failed(error);
    return kWritten;
}

// The chart, with the run's catalogue (loaded by the first chart). In a
// series a screen-style PNG chart's picture goes to the series' pictures,
// encoded and written while the next charts are drawn.
int makeChart(const ToolOptions& options, Catalogue& catalogue, ChartFile file,
              SeriesPictures* series = nullptr) {
    std::string error;
    const bool styled = options.chart.style == ChartStyle::Chart && hasChartStyle(options.product);
    const bool vector = file != ChartFile::Png;
    // Those charts draw with cairo, loaded now: without it they are not made.
    if ((styled || vector) && !loadCairo(error)) return failed(error);
    if (!chartDataFound(options, error)) return failed(error);
    if (!startChartScreen(options, catalogue, error)) return failed(error);
    if (styled) return makeStyledChart(options, catalogue, file);
    if (vector) startVectorRecording();
    drawChart(options, catalogue);
    if (!vector && series != nullptr) {
        plat::png::IndexedImage picture = plat::capture::captureScreen();
        stopChartScreen();
        if (!addSeriesPicture(*series, options.outputPath, std::move(picture), error)) return failed(error);
        return kWritten;
    }
    std::string bytes;
    if (vector)
        bytes = vectorChart(file == ChartFile::Svg ? VectorFormat::Svg : VectorFormat::Pdf, error);
    else
        bytes = pngBytes();
    stopChartScreen();
    if (bytes.empty()) return failed(error.empty() ? "the chart could not be drawn" : error);
    if (!writeOutput(options.outputPath, bytes, error)) return failed(error);
    return kWritten;
}

// The catalogue objects that --object names, for the positions table; the
// other tables refuse the option.
bool tableObjects(const ToolOptions& options, std::vector<CatalogueMatch>& objects, std::string& error) {
    const std::vector<std::string>& names = options.almanac.objectNames;
    if (names.empty()) return true;
    if (options.product != ToolProduct::Positions) {
        error = "--object: catalogue objects have rows in the positions table (and in tonight's) only";
        return false;
    }
    useStarFile(options.data.starFile);
    return matchCatalogue(names, objects, error);
}

// One chart for each moment of the series, each to its own file; the first
// that cannot be made ends the series with its status.
int makeSeriesCharts(const ToolOptions& options, Catalogue& catalogue, ChartFile file,
                     const std::vector<CivilMoment>& moments, bool local, SeriesPictures& pictures) {
    for (const CivilMoment& moment : moments) {
        ToolOptions one = options;
        one.series.reset();
        (local ? one.localMoment : one.utcMoment) = moment;
        std::string error;
        if (!seriesFileName(options.outputPath, moment, one.outputPath))
            return failed("-o '" + options.outputPath + "' names no file for " + momentText(moment));
        if (!applyToolSettings(one, error)) {
            std::fprintf(stderr, "celovine-sky: %s\n", error.c_str());
            return kRefused;
        }
        const int status = makeChart(one, catalogue, file, &pictures);
        if (status != kWritten) return status;
    }
    return kWritten;
}

// The series' files are made to last together at its end.
int makeSeries(const ToolOptions& options, Catalogue& catalogue, ChartFile file) {
    const bool local = options.localMoment.has_value();
    const std::vector<CivilMoment> moments =
        seriesMoments(local ? *options.localMoment : *options.utcMoment, *options.series);
    plat::beginSyncBatch();
    SeriesPictures pictures;
    int status = makeSeriesCharts(options, catalogue, file, moments, local, pictures);
    // The charts before one that could not be made are written all the same.
    std::string error;
    if (!finishSeriesPictures(pictures, error) && status == kWritten) status = failed(error);
    if (!plat::endSyncBatch() && status == kWritten)
        return failed("the charts could not be synced to the disk");
    return status;
}

int makeTable(const ToolOptions& options, TableFormat format) {
    std::vector<DateTime> moments;
    std::vector<CatalogueMatch> objects;
    std::string text;
    std::string error;
    if (isAlmanac(options.product)) {
        ToolOptions almanac = options;
        almanac.format = format;
        if (!almanacOutput(almanac, text, error)) return failed(error);
    } else if (!tableMoments(options, options.settings.moment, options.settings.timeZone, moments, error)) {
        return refused(error);
    } else if (!tableObjects(options, objects, error)) {
        return options.product != ToolProduct::Positions ? refused(error) : failed(error);
    } else if (format == TableFormat::Text) {
        if (!startQuietHeadless()) return failed("the headless screen cannot start");
        text = reportText(options.settings, options.product, moments, objects);
        plat::stopPlatform();
    } else {
        const ReportTable table = buildReportTable(options.settings, options.product, moments, objects);
        text = format == TableFormat::Csv ? tableCsv(table) : tableJson(table);
        // A CSV file has no room for a word about the rows: it goes to the terminal.
        if (table.notice && format == TableFormat::Csv)
            std::fprintf(stderr, "celovine-sky: %s\n", table.notice);
    }
    if (!writeOutput(options.outputPath, text, error)) return failed(error);
    return kWritten;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    ToolOptions options;
    const ParseOutcome outcome = parseToolOptions(argumentCount, arguments, options);
    if (outcome == ParseOutcome::Done) return kWritten;
    if (outcome == ParseOutcome::Refused) return kRefused;
    ChartFile file = ChartFile::Png;
    TableFormat format = TableFormat::Text;
    std::string error;
    const bool outputKnown = isChart(options.product) ? chooseChartFile(options.outputPath, file, error)
                                                      : chooseTableFormat(options, format, error);
    if (outputKnown && format == TableFormat::Ics && !isAlmanac(options.product)) {
        error = "a calendar file (ics) is made by tonight and events; the other tables are text, csv or json";
        std::fprintf(stderr, "celovine-sky: %s\n", error.c_str());
        return kRefused;
    }
    if (!outputKnown || !applyToolSettings(options, error)) {
        std::fprintf(stderr, "celovine-sky: %s\n", error.c_str());
        return kRefused;
    }
    if (options.verbose) tellPlaceAndMoment(options.settings);
    plat::removeTemporaryFileOnSignals();
    Catalogue catalogue;  // the run's: a series of charts reads the files once
    if (options.series) return makeSeries(options, catalogue, file);
    return isChart(options.product) ? makeChart(options, catalogue, file) : makeTable(options, format);
}
