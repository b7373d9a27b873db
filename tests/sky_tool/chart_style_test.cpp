// The chart style of celovine-sky: the label placer keeps labels off each
// other and off the symbols, star discs grow with brightness, a finder chart
// is centred on its object, the three files of one chart agree when
// rasterised, and the PDF is the same bytes for the same SOURCE_DATE_EPOCH.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <regex>

#include "../sky/sky_test_screen.h"
#include "astro/accurate_ephemeris.h"
#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "sky/projections.h"
#include "sky/sky_style.h"
#include "sky_tool/chart_cairo.h"
#include "sky_tool/chart_labels.h"
#include "sky_tool/chart_marks.h"
#include "sky_tool/chart_page.h"
#include "sky_tool/chart_sky.h"
#include "sky_tool/chart_solar.h"
#include "sky_tool/chart_themes.h"
#include "sky_tool/tool_options.h"
#include "sky_tool_run.h"
#include "test_catalogue.h"

namespace {

constexpr const char* kMoment = " --at '2026-08-12 22:00' --lat 51.48N --lon 0 --tz Europe/London";

void expectNothingOverlaps(const std::vector<PlacedLabel>& labels, const std::vector<LabelRequest>& requests,
                           const std::vector<ChartMark>& marks, const std::string& label) {
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(boxesOverlap(labels[i].box, labels[j].box))
                << label << ": '" << requests[labels[i].request].text << "' and '"
                << requests[labels[j].request].text << "'";
        for (size_t m = 0; m < marks.size(); ++m) {
            if (int(m) == requests[labels[i].request].ownMark) continue;
            EXPECT_FALSE(boxMeetsCircle(labels[i].box, marks[m]))
                << label << ": '" << requests[labels[i].request].text << "' over symbol " << m;
        }
    }
}

LabelRequest starLabel(const char* text, ChartPoint at, double magnitude, int mark) {
    LabelRequest r;
    r.text = text;
    r.anchor = at;
    r.clearancePt = 2;
    r.priority = magnitude;
    r.ownMark = mark;
    return r;
}

bool drawsText(const ChartDrawing& d, const std::string& text, ChartBox* where = nullptr) {
    for (const ChartItem& item : d.items)
        if (item.kind == ItemKind::Text && item.text == text) {
            if (where) *where = ChartBox{item.centre.x, item.centre.y, 0, 0};
            return true;
        }
    return false;
}

bool within(const ChartBox& box, ChartPoint p) {
    return p.x >= box.left && p.x <= box.right() && p.y >= box.top && p.y <= box.bottom();
}

// A crowded field: a grid of stars a little more than a label's height
// apart, each asking for a long label. The placed ones never overlap, and
// where two compete, the brighter star keeps its label.
TEST(ChartLabels, CrowdedLabelsNeverOverlapAndTheFainterOneIsDropped) {
    std::vector<ChartMark> marks;
    std::vector<LabelRequest> requests;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column) {
            const ChartPoint at{20.0 + column * 18, 20.0 + row * 13};
            marks.push_back(ChartMark{at, 2});
            requests.push_back(
                starLabel("Betelgeuse", at, (row * 12 + column) % 7, static_cast<int>(marks.size() - 1)));
        }
    const std::vector<PlacedLabel> placed = placeLabels(requests, marks, ChartBox{0, 0, 260, 200});
    EXPECT_GT(placed.size(), 5u);
    EXPECT_LT(placed.size(), requests.size());
    expectNothingOverlaps(placed, requests, marks, "crowded");

    const std::vector<ChartMark> pair = {{{50, 50}, 2}, {{50, 58}, 2}};
    const std::vector<LabelRequest> competing = {starLabel("Faint", {50, 58}, 4, 1),
                                                 starLabel("Bright", {50, 50}, 1, 0)};
    const std::vector<PlacedLabel> one = placeLabels(competing, pair, ChartBox{0, 0, 100, 100});
    ASSERT_GE(one.size(), 1u);
    EXPECT_EQ(competing[one[0].request].text, "Bright");
}

TEST(ChartMarks, StarDiscAreaGrowsWithBrightness) {
    for (double limit : {4.0, 5.5, 6.5}) {
        double previous = 0;
        for (double magnitude = limit; magnitude >= limit - 8; magnitude -= 0.5) {
            const double r = starRadiusPt(magnitude, limit);
            EXPECT_GT(r, previous) << "magnitude " << magnitude << " limit " << limit;
            previous = r;
        }
        EXPECT_EQ(starRadiusPt(limit - 9, limit), starRadiusPt(limit - 8, limit)) << "brightest size capped";
    }
}

// Each test loads the shipped catalogue for itself (every test starts with
// none loaded) and leaves none behind.
// The Moon's lit part lies on the Sun's side of its disc, and a comet's
// tail points away from the Sun, for the Sun to the right and below.
TEST(ChartMarks, TheMoonsLitSideFacesTheSunAndACometsTailPointsAway) {
    for (const ChartPoint sun : {ChartPoint{1, 0}, ChartPoint{0, 1}}) {
        ChartDrawing d;
        drawMoonPhase(d, {100, 100}, 10, 90, sun, kNightPalette);
        const ChartItem& lit = d.items.back();
        double along = 0;
        for (const ChartPoint& p : lit.points) along += (p.x - 100) * sun.x + (p.y - 100) * sun.y;
        EXPECT_GT(along / double(lit.points.size()), 2) << sun.x << "," << sun.y;
        ChartObject comet;
        comet.kind = ChartObjectKind::Comet;
        ChartDrawing c;
        drawMark(c, comet, {100, 100}, MarkStyle{&kNightPalette, 1, 5}, sun);
        for (const ChartItem& item : c.items)
            for (const ChartPoint& p : item.points)
                EXPECT_LT((p.x - 100) * sun.x + (p.y - 100) * sun.y, 0) << sun.x << "," << sun.y;
    }
}

class ChartSkyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string data = std::string(CELOVINE_SOURCE_DIR) + "/data/";
        loadCatalogue(testCatalogue(), data + "cometfil", data + "starfile", true, -32767.0, 32767);
        ASSERT_GT(testCatalogue().count, 1000);
    }
    void TearDown() override { clearCatalogue(testCatalogue()); }
};

SkyChartRequest horizonRequest(ChartTheme theme, LabelAmount labels) {
    SkyChartRequest r;
    r.catalogue = &testCatalogue();
    r.view = HorizonView;
    r.place = GeoPlace{.latitudeDegrees = 51.48, .longitudeWestDegrees = 0};
    r.moment = DateTime{8, 12, 2026, 21, 0, 0};
    r.theme = theme;
    r.labels = labels;
    r.limitMag = 5.5;
    ToolOptions options;
    options.chart.paper = nullptr;
    options.chart.widthPx = 1200;
    options.chart.heightPx = 800;
    r.page = chartPage(options, ChartFormat::Png);
    return r;
}

// The placed boxes of whole charts, for each amount of labels and for the
// three views: no label overlaps another label or any symbol.
TEST_F(ChartSkyTest, NoLabelOverlapsAnotherLabelOrASymbolOnWholeCharts) {
    for (LabelAmount labels : {LabelAmount::Some, LabelAmount::All})
        for (int16_t view : {HorizonView, ZenithView, SkyMapView}) {
            SkyChartRequest r = horizonRequest(ChartTheme::Print, labels);
            r.view = view;
            r.zenithAngleDeg = 30;
            r.window = SkyWindow{7, 4, 20, -15};
            const SkyChart chart = buildSkyChart(r);
            const std::string label =
                "view " + std::to_string(view) + (labels == LabelAmount::All ? " all" : " some");
            EXPECT_GT(chart.labels.size(), 5u) << label;
            expectNothingOverlaps(chart.labels, chart.labelRequests, chart.marks, label);
        }
}

// The bright stars and the planets above the horizon are named, and the
// constellations in view too.
TEST_F(ChartSkyTest, TheHorizonChartNamesBrightStarsPlanetsAndConstellations) {
    const SkyChart chart = buildSkyChart(horizonRequest(ChartTheme::Night, LabelAmount::Some));
    std::vector<std::string> texts;
    for (const PlacedLabel& p : chart.labels) texts.push_back(chart.labelRequests[p.request].text);
    for (const char* name : {"Vega", "Altair", "Antares", "Arcturus", "Sagittarius", "Ophiuchus"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
    EXPECT_NE(
        std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.ends_with(" Pluto"); }),
        texts.end());
    // Brighter stars have larger discs on the chart itself.
    double faintRadius = 0, brightRadius = 0;
    for (const PlacedObject& p : chart.placed) {
        const ChartObject& o = chart.objects[p.object];
        if (o.name == "Vega") brightRadius = p.mark.radius;
        if (o.kind == ChartObjectKind::Star && o.magnitude > 5) faintRadius = p.mark.radius;
    }
    EXPECT_GT(brightRadius, 2 * faintRadius);
}

// --no-outlines takes the constellation lines away and leaves their names.
TEST_F(ChartSkyTest, TheConstellationLinesAreLeftOutWhenAsked) {
    const ChartColour figure = chartPalette(ChartTheme::Night).figure;
    for (bool lines : {true, false}) {
        SkyChartRequest r = horizonRequest(ChartTheme::Night, LabelAmount::Some);
        r.figureLines = lines;
        const SkyChart chart = buildSkyChart(r);
        const auto figureLines =
            std::count_if(chart.drawing.items.begin(), chart.drawing.items.end(), [&](const ChartItem& i) {
                return i.kind == ItemKind::Path && i.stroke.colour.red == figure.red &&
                       i.stroke.colour.green == figure.green && i.stroke.colour.blue == figure.blue;
            });
        EXPECT_EQ(figureLines > 20, lines) << figureLines;
        EXPECT_TRUE(drawsText(chart.drawing, "Sagittarius")) << lines;
    }
}

// The switch on the command line: the chart style draws the lines unless
// --no-outlines; the screen style only with --outlines, as before.
TEST(ChartOptions, TheOutlineSwitchReachesBothStyles) {
    SkyToolFolder folder;
    const std::string chart = std::string("horizon") + kMoment + " --size 400x300 -o ";
    for (const char* run : {"default.svg", "on.svg --outlines", "off.svg --no-outlines"})
        ASSERT_EQ(folder.runTool(chart + run).status, 0) << run;
    EXPECT_EQ(folder.readFile("default.svg"), folder.readFile("on.svg"));
    EXPECT_LT(folder.readFile("off.svg").size() + 1000, folder.readFile("default.svg").size());
    const std::string screen = std::string("horizon") + kMoment + " --style screen -o ";
    for (const char* run : {"default.png", "on.png --outlines", "off.png --no-outlines"})
        ASSERT_EQ(folder.runTool(screen + run).status, 0) << run;
    EXPECT_EQ(folder.readFile("default.png"), folder.readFile("off.png"));
    EXPECT_NE(folder.readFile("default.png"), folder.readFile("on.png"));
}

// The horizon view's altitude lines are numbered beside both their ends,
// outside the rim, whatever crowds the sky (so no placed label takes their
// place), on a small page, a mirrored one and a flipped one too.
TEST_F(ChartSkyTest, TheHorizonsAltitudeLinesAreNumberedAtTheRim) {
    struct Case {
        int widthPx, heightPx;
        bool mirror, flip;
    };
    for (const Case& c :
         {Case{1200, 800, false, false}, Case{640, 480, true, false}, Case{800, 600, false, true}}) {
        SkyChartRequest r = horizonRequest(ChartTheme::Print, LabelAmount::All);
        ToolOptions options;
        options.chart.widthPx = c.widthPx;
        options.chart.heightPx = c.heightPx;
        r.page = chartPage(options, ChartFormat::Png);
        r.mirror = c.mirror;
        r.flip = c.flip;
        const SkyChart chart = buildSkyChart(r);
        const ChartView& v = chart.view;
        const ChartPoint middle = viewMiddle(v);
        const std::string what =
            std::to_string(c.widthPx) + (c.mirror ? " mirrored" : "") + (c.flip ? " flipped" : "");
        for (int alt = 10; alt < 90; alt += 10) {
            const std::string text = std::to_string(alt) + "°";
            const double rimY = v.centre.y - v.radiusPt * std::sin(alt * 3.14159265358979 / 180);
            const double y = c.flip ? 2 * middle.y - rimY : rimY;
            int beside = 0;
            for (const ChartItem& item : chart.drawing.items) {
                if (item.kind != ItemKind::Text || item.text != text) continue;
                const ChartBox ink = measureText(item.text, item.fontSize, item.bold);
                const ChartBox box{item.centre.x + ink.left, item.centre.y + ink.top, ink.width, ink.height};
                if (std::abs(box.top + box.height / 2 - y) > 1) continue;  // an azimuth tick
                ++beside;
                const double nearX =
                    std::min(std::abs(box.left - v.centre.x), std::abs(box.right() - v.centre.x));
                EXPECT_GT(nearX, v.radiusPt * std::cos(alt * 3.14159265358979 / 180)) << what << ": " << text;
                EXPECT_GE(box.left, r.page.plot.left) << what << ": " << text;
                EXPECT_LE(box.right(), r.page.plot.right()) << what << ": " << text;
                EXPECT_TRUE((box.left > v.centre.x) != (box.right() < v.centre.x)) << what << ": " << text;
                for (const PlacedLabel& placed : chart.labels)
                    EXPECT_FALSE(boxesOverlap(placed.box, box))
                        << what << ": " << text << " under " << chart.labelRequests[placed.request].text;
            }
            EXPECT_EQ(beside, 2) << what << ": " << text;
        }
    }
}

TEST(ChartLabelText, CatalogueNamesBecomeChartLabels) {
    struct Case {
        const char* name;
        bool deepSky;
        const char* label;
        bool proper;
    };
    constexpr Case kCases[] = {
        {"Betelgeuse", false, "Betelgeuse", true},
        {"Alp Cen", false, "α", false},
        {"Mu2 Sco", false, "μ2", false},
        {"61 Cyg", false, "61", false},
        {"HD 12345", false, "", false},
        {"M31 Andromeda", true, "M31", false},
        {"NGC7000", true, "NGC7000", false},
    };
    for (const Case& c : kCases) {
        bool proper = !c.proper;
        EXPECT_EQ(chartLabelOf(c.name, c.deepSky, proper), c.label) << c.name;
        EXPECT_EQ(proper, c.proper) << c.name;
    }
}

// A finder chart's object stands at the middle of the plot.
TEST(ChartFinder, AFinderChartOfM31HasM31AtItsCentre) {
    SkyToolFolder folder;
    const ToolRun run =
        folder.runTool(std::string("map --center M31 --fov 5 --size 1200x900") + kMoment + " -o m.svg");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = folder.readFile("m.svg");
    const std::regex m31(R"re(<ellipse cx="([-0-9.]+)" cy="([-0-9.]+)"[^>]*><title>M31 )re");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(svg, found, m31));
    ToolOptions options;
    options.product = ToolProduct::Map;
    options.chart.widthPx = 1200;
    options.chart.heightPx = 900;
    ChartPage page = chartPage(options, ChartFormat::Svg);
    fitTitle(page, 3);  // place, moment, stars and model
    EXPECT_NEAR(std::stod(found[1]), page.plot.left + page.plot.width / 2, 0.5);
    EXPECT_NEAR(std::stod(found[2]), page.plot.top + page.plot.height / 2, 0.5);
}

struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB
};

RgbImage readRgbPng(const std::string& path) {
    RgbImage image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    png.format = PNG_FORMAT_RGB;  // any alpha laid on black
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&png);
        return image;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        image.pixels.push_back(uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
    return image;
}

// The share of pixels whose colour differs by more than `tolerance` in a channel.
double differingShare(const RgbImage& a, const RgbImage& b, int tolerance) {
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(int((a.pixels[i] >> shift) & 255) - int((b.pixels[i] >> shift) & 255)) > tolerance) {
                ++differing;
                break;
            }
    return double(differing) / double(a.pixels.size());
}

bool haveCommand(const char* name) {
    return std::system((std::string("command -v ") + name + " > /dev/null").c_str()) == 0;
}

// The PNG against the SVG rasterised by rsvg-convert and the PDF by
// pdftoppm, at the same size: antialiasing and glyph rendering differ a
// little, so at most 2% of the pixels may differ by more than 64 of 255.
TEST(ChartFiles, PngSvgAndPdfOfOneChartAgreeWhenRasterised) {
    if (!haveCommand("rsvg-convert") || !haveCommand("pdftoppm"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) and pdftoppm (poppler-utils) rasterise the files";
    SkyToolFolder folder;
    for (const char* chart : {"horizon", "zenith", "map --center Vega --fov 30"}) {
        for (const char* file : {"c.png", "c.svg", "c.pdf"}) {
            const ToolRun run =
                folder.runTool(std::string(chart) + kMoment + " --theme print --size 640x480 -o " + file);
            ASSERT_EQ(run.status, 0) << chart << " " << file << ": " << run.err;
        }
        const std::string at = "cd '" + folder.path() + "' && ";
        ASSERT_EQ(std::system((at + "rsvg-convert -w 640 -h 480 c.svg -o svg.png").c_str()), 0);
        ASSERT_EQ(std::system((at + "pdftoppm -r 72 -png -singlefile c.pdf pdf").c_str()), 0);
        const RgbImage png = readRgbPng(folder.path() + "/c.png");
        for (const char* other : {"svg.png", "pdf.png"}) {
            const RgbImage raster = readRgbPng(folder.path() + "/" + other);
            ASSERT_EQ(raster.width, png.width) << chart << " " << other;
            ASSERT_EQ(raster.height, png.height) << chart << " " << other;
            EXPECT_LT(differingShare(png, raster, 64), 0.02) << chart << " " << other;
        }
    }
}

// Text is text: SVG <text> elements, and the PDF embeds its face.
TEST(ChartFiles, SvgTextIsRealTextAndThePdfIsReproducible) {
    SkyToolFolder folder;
    ASSERT_EQ(folder.runTool(std::string("horizon") + kMoment + " -o c.svg").status, 0);
    const std::string svg = folder.readFile("c.svg");
    EXPECT_NE(svg.find(">Vega</text>"), std::string::npos);
    EXPECT_NE(svg.find("font-family=\"DejaVu Sans\""), std::string::npos);
    EXPECT_NE(svg.find("<title>Vega</title>"), std::string::npos);
    ::setenv("SOURCE_DATE_EPOCH", "1786550400", 1);
    ASSERT_EQ(folder.runTool(std::string("horizon --paper A4") + kMoment + " -o a.pdf").status, 0);
    ASSERT_EQ(folder.runTool(std::string("horizon --paper A4") + kMoment + " -o b.pdf").status, 0);
    ::unsetenv("SOURCE_DATE_EPOCH");
    const std::string a = folder.readFile("a.pdf");
    EXPECT_EQ(a, folder.readFile("b.pdf"));
    EXPECT_NE(a.find("DejaVuSans"), std::string::npos);
    EXPECT_NE(a.find("/FontFile"), std::string::npos);
    EXPECT_NE(a.find("MediaBox [ 0 0 595.27"), std::string::npos) << "an A4 page";
}

TEST(ChartOptions, BadChartOptionsGetOneLineAndStatusTwo) {
    struct Case {
        const char* arguments;
        const char* named;
    };
    constexpr Case kCases[] = {
        {"horizon -o a.png --style fancy", "--style 'fancy'"},
        {"horizon -o a.png --paper B9", "--paper 'B9'"},
        {"horizon -o a.png --theme blue", "print, night or red"},
        {"horizon -o a.png --labels many", "none, some or all"},
        {"horizon -o a.png --grid polar", "altaz, radec or none"},
        {"horizon -o a.png --limit x", "--limit 'x'"},
        {"horizon -o a.png --size 10x10", "WxH in pixels"},
        {"horizon -o a.png --style screen --paper A4", "--paper draws a chart"},
        {"horizon -o a.png --center M31", "finder chart of the sky map"},
        {"map -o a.png --center Nowhere", "--center 'Nowhere'"},
        {"map -o a.png --paper A4 --size 800x600", "--paper and --size"},
        {"horizon -o a.png --outlines --no-outlines", "--outlines excludes --no-outlines"},
    };
    SkyToolFolder folder;
    for (const Case& c : kCases) {
        const ToolRun run = folder.runTool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_TRUE(folder.readFile("a.png").empty()) << c.arguments;
    }
}

}  // namespace

namespace {

SolarChartRequest solarRequest(int widthPx, int heightPx) {
    SolarChartRequest r;
    r.catalogue = &testCatalogue();
    r.moment = DateTime{8, 13, 2026, 3, 0, 0};
    ToolOptions options;
    options.chart.widthPx = widthPx;
    options.chart.heightPx = heightPx;
    r.page = chartPage(options, ChartFormat::Png);
    return r;
}

std::vector<std::string> placedTexts(const SolarChart& c) {
    std::vector<std::string> texts;
    for (const PlacedLabel& p : c.labels) texts.push_back(c.labelRequests[p.request].text);
    return texts;
}

// The orbit chart names the planets it shows, marks the equinox and its
// scale, and keeps its orbit lines inside the plot (off the title).
TEST_F(ChartSkyTest, TheOrbitChartNamesThePlanetsAndKeepsItsLinesInThePlot) {
    const SolarChartRequest r = solarRequest(1200, 900);
    const SolarChart chart = buildOrbitChart(r, false);
    const std::vector<std::string> texts = placedTexts(chart);
    for (const char* name : {"☉ Sun", "♂ Mars", "♃ Jupiter", "♄ Saturn", "⊕ Earth"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
    EXPECT_TRUE(drawsText(chart.drawing, "♈ vernal equinox"));
    EXPECT_TRUE(drawsText(chart.drawing, "5 AU"));
    expectNothingOverlaps(chart.labels, chart.labelRequests, chart.marks, "orbits");
    // Only the legend's samples of the lines are drawn below the plot.
    const ChartBox& plot = r.page.plot;
    for (const ChartItem& item : chart.drawing.items)
        for (const ChartPoint& p : item.points) {
            EXPECT_GE(p.y, plot.top - 1e-9);
            if (p.y > plot.bottom() + 1e-9) {
                EXPECT_TRUE(within(r.page.legend, p)) << p.x << "," << p.y;
            }
        }
}

// The legend band of both orbit charts names every planet drawn (with its
// symbol, as its label has it) and the Sun, and gives the scale in AU; its
// entries stay inside the band and off each other, on a small page too.
TEST_F(ChartSkyTest, TheOrbitChartsLegendNamesThePlanetsDrawnAndTheScale) {
    for (const auto& [widthPx, heightPx] : {std::pair{1200, 900}, std::pair{640, 480}})
        for (bool edge : {false, true}) {
            const SolarChartRequest r = solarRequest(widthPx, heightPx);
            const SolarChart chart = buildOrbitChart(r, edge);
            const std::string what = std::to_string(widthPx) + (edge ? " edge on" : " top");
            const ChartBox& band = r.page.legend;
            std::vector<std::string> legend;
            std::vector<ChartBox> boxes;
            for (const ChartItem& item : chart.drawing.items) {
                if (item.kind != ItemKind::Text || !within(band, item.centre)) continue;
                legend.push_back(item.text);
                const ChartBox ink = measureText(item.text, item.fontSize, item.bold);
                boxes.push_back(
                    ChartBox{item.centre.x + ink.left, item.centre.y + ink.top, ink.width, ink.height});
                EXPECT_LE(boxes.back().right(), band.right() + 1e-9) << what << ": " << item.text;
            }
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(boxesOverlap(boxes[i], boxes[j]))
                        << what << ": " << legend[i] << ", " << legend[j];
            const std::vector<std::string> labels = placedTexts(chart);
            EXPECT_GE(labels.size(), 4u) << what;
            for (const std::string& name : labels)
                EXPECT_NE(std::find(legend.begin(), legend.end(), name), legend.end())
                    << what << ": " << name;
            EXPECT_NE(std::find_if(legend.begin(), legend.end(),
                                   [](const std::string& t) { return t.ends_with(" AU"); }),
                      legend.end())
                << what;
        }
}

// Jupiter's moons as the display shows them: W on the left, E on the right
// (with --mirror the other way), and each moon named.
TEST(ChartJupiter, EastAndWestAreMarkedAndTheMoonsNamed) {
    for (bool mirror : {false, true}) {
        SolarChartRequest r = solarRequest(1200, 900);
        r.mirror = mirror;
        const SolarChart chart = buildJupiterChart(r);
        ChartBox east, west;
        ASSERT_TRUE(drawsText(chart.drawing, "E", &east));
        ASSERT_TRUE(drawsText(chart.drawing, "W", &west));
        EXPECT_EQ(east.left > west.left, !mirror);
        const std::vector<std::string> texts = placedTexts(chart);
        for (const char* moon : {"Io", "Europa", "Ganymede", "Callisto"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), moon), texts.end()) << moon;
    }
}

}  // namespace

namespace {

// The title's moment: local time with the zone's offset, name and
// abbreviation, and UTC. A --utc chart of a place given without its zone
// once took the default place's zone for its local time: it gives UTC alone.
TEST(ChartTitle, TheTitleGivesTheLocalTimeOfTheZoneAndUtc) {
    struct Case {
        const char* arguments;
        const char* title;
    };
    constexpr Case kCases[] = {
        {"--lat 20N --lon 77E --utc '2026-08-12 18:00' --tz Asia/Kolkata",
         "2026-08-12 23:30 local time (UTC+5:30, Asia/Kolkata, IST)  ·  2026-08-12 18:00 UTC"},
        {"--lat 51.48N --lon 0 --at '2026-01-12 22:00' --tz Europe/London",
         "2026-01-12 22:00 local time (UTC, Europe/London, GMT)  ·  2026-01-12 22:00 UTC"},
        {"--lat 20N --lon 77E --utc '2026-08-12 18:00'", "2026-08-12 18:00 UTC (no time zone given"},
        {"--place-name Greenwich --lat 51.48N --lon 0 --utc '2026-08-12 18:00' --zone 0",
         "Greenwich  ·  51.48° N, 0.00° E"},
    };
    SkyToolFolder folder;
    for (const Case& c : kCases) {
        const ToolRun run = folder.runTool(std::string("zenith -o t.svg ") + c.arguments);
        ASSERT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_NE(folder.readFile("t.svg").find(c.title), std::string::npos) << c.arguments;
    }
}

}  // namespace

namespace {

// A star's place in the view's own unit frame: across -1..1 from the middle
// and up from the horizon (horizon view), or across and down from the
// zenith with the rim at 1 (zenith view).
struct UnitPlace {
    double across = 0, up = 0;
};

UnitPlace screenUnits(int16_t view, ScreenPoint p) {
    const double maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    if (view == HorizonView) return {(p.x - maxX / 2) / ((maxX - 20) / 2), (maxY - 30 - p.y) / (maxY - 40)};
    return {(p.x - maxX / 2) / ((maxY * graphicsState().pixelAspect - 40) / 2),
            (maxY / 2 - p.y) / ((maxY - 40) / 2)};
}

UnitPlace chartUnits(const ChartView& v, ChartPoint p) {
    return {(p.x - v.centre.x) / v.radiusPt, (v.centre.y - p.y) / v.radiusPt};
}

// The chart's horizon and zenith views are the program's projections at one
// scale across and down: every bright star the screen shows is on the chart
// at the same place in the view's unit frame, to the screen's pixel.
TEST(ChartProjection, TheChartsViewsAreTheProgramsProjections) {
    startTestScreen(ForcedGraphicsMode::Vga);
    const DateTime moment{6, 15, 1994, 3, 30, 0};
    const DayNumber d = dayNumber(moment);
    const double hours = decimalHours(moment.hour, moment.minute, moment.second);
    const ChartBox plot{10, 60, 1180, 700};
    SkyStyle style = SkyStyle{};
    style.zenithViewAngleDeg = 20;
    for (int16_t view : {HorizonView, ZenithView}) {
        const ChartView chart =
            chartView(ViewSetup{.view = view,
                                .place = GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21},
                                .dayNumber = d,
                                .greenwichHours = hours,
                                .viewDirectionDeg = 135,
                                .zenithViewAngleDeg = 20},
                      plot, 20);
        int compared = 0;
        for (double ra = 0.25; ra < 24; ra += 0.5)
            for (double dec = -80; dec <= 85; dec += 5) {
                const HorizonPoint horizon = equatorialToHorizontal(
                    SkyPoint{.raHours = ra, .decDegrees = dec},
                    GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21}, d, hours);
                const double alt = horizon.altitudeDegrees, az = horizon.azimuthDegrees;
                const ScreenPoint screen =
                    view == HorizonView
                        ? projectHorizon(style, HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = az},
                                         135, PlotSymbol{.trails = 1})
                        : projectZenith(style, HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = az},
                                        PlotSymbol{.trails = 1});
                ChartPoint onChart;
                if (screen.x == -1 || !placeRaDec(chart, ra, dec, onChart)) continue;
                const UnitPlace a = screenUnits(view, screen), b = chartUnits(chart, onChart);
                EXPECT_NEAR(a.across, b.across, 0.01) << view << " " << ra << " " << dec;
                EXPECT_NEAR(a.up, b.up, 0.01) << view << " " << ra << " " << dec;
                ++compared;
            }
        EXPECT_GT(compared, 100) << view;
    }
    stopGraphics();
}

// An accurate chart is turned to the horizon by the accurate frame, as its
// places are of date: Jupiter, 0.0033 degrees from the zenith by JPL DE405
// at 22.94N 107.38W on 2026-03-11 03:00 UT, stands at the zenith chart's
// centre. Turned by the classic sidereal time it stood 0.33 degrees off
// (1.7 points on a 300-point radius).
TEST(ChartProjection, AccurateChartsWereTurnedByTheClassicFrame) {
    const DateTime moment{3, 11, 2026, 3, 0, 0};
    const DayNumber d = dayNumber(moment);
    const GeoPlace place{.latitudeDegrees = 22.94, .longitudeWestDegrees = 107.38};
    const ChartView chart = chartView(ViewSetup{.view = ZenithView,
                                                .place = place,
                                                .dayNumber = d,
                                                .greenwichHours = 3,
                                                .model = EphemerisModel::Accurate},
                                      ChartBox{0, 0, 600, 600}, 0);
    const AccuratePlace jupiter = accuratePlace(accurateSky(d, place), Jupiter);
    ChartPoint onChart;
    ASSERT_TRUE(placeRaDec(chart, jupiter.raHours, jupiter.decDegrees, onChart));
    const double fromCentre = std::hypot(onChart.x - chart.centre.x, onChart.y - chart.centre.y);
    EXPECT_LT(fromCentre / chart.radiusPt, std::cos((90 - 0.01) * M_PI / 180)) << fromCentre;
}

}  // namespace
