// celovine-sky: one chart or table of the sky per command, written whole to
// its file (or a table to standard output). Status 0 when the output was
// written, 1 when it could not be, 2 for a refused command line.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/png_writer.h"
#include "platform/whole_file.h"
#include "sky_tool/chart_series.h"
#include "sky_tool/series_pictures.h"
#include "sky_tool/tool_options.h"
#include "sky_tool/tool_output.h"
#include "sky_tool/tool_place_note.h"
#include "sky_tool/tool_products.h"
#include "sky_tool/tool_settings.h"

namespace {

// Turns a command line into one chart or table and an exit status. main reads the options, settles
// a chart's file type from the output name, applies the settings, and only then hands over to
// makeChart or makeTable. A chart is drawn on the headless screen and collected as bytes before
// that screen stops; a table is built as text. Either result is complete in memory before the
// output is opened, and errors go to standard error so that a table on standard output stays
// unmixed.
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

// The status of an output that was not made, after its message.
int notMade(ProductStatus status, const std::string& error) {
    return status == ProductStatus::Refused ? refused(error) : failed(error);
}

// The chart, with the run's catalogue (loaded by the first chart). In a
// series a screen-style PNG chart's picture goes to the series' pictures,
// encoded and written while the next charts are drawn.
int makeChart(const ToolOptions& options, Catalogue& catalogue, ChartFile file,
              SeriesPictures* series = nullptr) {
    std::string bytes, error;
    plat::png::IndexedImage picture;
    const ProductStatus status =
        makeChartBytes(options, catalogue, file, bytes, error, series != nullptr ? &picture : nullptr);
    if (status != ProductStatus::Made) return notMade(status, error);
    if (series != nullptr && bytes.empty()) {
        if (!addSeriesPicture(*series, options.outputPath, std::move(picture), error)) return failed(error);
        return kWritten;
    }
    if (!writeOutput(options.outputPath, bytes, error)) return failed(error);
    return kWritten;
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
    std::string text, error;
    const ProductStatus status = makeTableBytes(options, format, text, error);
    if (status != ProductStatus::Made) return notMade(status, error);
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
