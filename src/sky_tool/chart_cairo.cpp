// Drawing a chart's items through cairo. Text is laid out with unhinted
// metrics, so that its width is the same at every size and in every file.
#include "sky_tool/chart_cairo.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <numbers>

namespace {

cairo_t* measuring = nullptr;  // a context of its own for measuring text

// cairo hands over the output in pieces, in order, and `closure` is the string that gathers them.
// That string must live until the surface has written its last piece.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Both measuring and drawing set the font here, so that a measured width is the width later drawn.
void useFace(cairo_t* cr, double fontSize, bool bold) {
    cairo_select_font_face(cr, kChartFace, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, fontSize);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    // The context keeps its own copy of the options, so they can be released at once.
    cairo_font_options_destroy(options);
}

void useColour(cairo_t* cr, const ChartColour& c) {
    cairo_set_source_rgb(cr, c.red, c.green, c.blue);
}

// Uses up the current path in either case, so that nothing of this item is left to join the next
// one.
void strokeOutline(cairo_t* cr, const ChartStroke& s) {
    if (s.width <= 0) {
        cairo_new_path(cr);
        return;
    }
    useColour(cr, s.colour);
    cairo_set_line_width(cr, s.width);
    if (s.dashOn > 0) {
        const double dashes[] = {s.dashOn, s.dashOff};
        cairo_set_dash(cr, dashes, 2, 0);
    } else {
        // The dash pattern stays in the context from item to item, so a solid line has to clear
        // the one before it.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_stroke(cr);
}

void fillAndStroke(cairo_t* cr, const ChartItem& item) {
    if (item.filled) {
        useColour(cr, item.fill);
        // The fill comes first, so the inner half of the outline lies over it; the path is
        // preserved because the stroke still needs it.
        cairo_fill_preserve(cr);
    }
    strokeOutline(cr, item.stroke);
}

void drawPath(cairo_t* cr, const ChartItem& item) {
    cairo_new_path(cr);
    // Needs at least one point; addPath and addFilledPath drop lists that are too short.
    cairo_move_to(cr, item.points[0].x, item.points[0].y);
    for (size_t i = 1; i < item.points.size(); ++i) cairo_line_to(cr, item.points[i].x, item.points[i].y);
    if (item.closed) cairo_close_path(cr);
    fillAndStroke(cr, item);
}

void drawEllipse(cairo_t* cr, const ChartItem& item) {
    // Scaling by zero would give a matrix without an inverse and put the context into an error
    // state that stops the rest of the drawing.
    if (item.rx <= 0 || item.ry <= 0) return;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, item.centre.x, item.centre.y);
    cairo_rotate(cr, item.angleDeg * std::numbers::pi / 180);
    // The unit circle is scaled first, then turned, then moved: with rx 10 its point (1, 0) lands
    // 10 points from the centre along the turned axis.
    cairo_scale(cr, item.rx, item.ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    // The path survives the restore, while the scale does not. Stroking under the scale would make
    // the line thicker along the longer radius.
    cairo_restore(cr);
    fillAndStroke(cr, item);
}

void drawText(cairo_t* cr, const ChartItem& item) {
    useFace(cr, item.fontSize, item.bold);
    useColour(cr, item.fill);
    cairo_move_to(cr, item.centre.x, item.centre.y);
    cairo_show_text(cr, item.text.c_str());
    // Showing text leaves a current point at its end, which is dropped here.
    cairo_new_path(cr);
}

// Items are painted in list order, later ones over earlier ones, in page points; a caller wanting
// pixels scales the context beforehand.
void drawItems(cairo_t* cr, const ChartDrawing& d) {
    useColour(cr, d.background);
    cairo_paint(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const ChartItem& item : d.items) {
        switch (item.kind) {
            case ItemKind::Path:
                drawPath(cr, item);
                break;
            case ItemKind::Ellipse:
                drawEllipse(cr, item);
                break;
            case ItemKind::Text:
                drawText(cr, item);
                break;
        }
    }
}

// The surface's own status or the context's, whichever failed first.
bool finished(cairo_t* cr, cairo_surface_t* surface, std::string& error) {
    // An error stays in the context, so one check after all the drawing is enough, but it must be
    // read before the context is destroyed. The caller keeps the surface and must not use `cr`
    // again.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = std::string("the chart could not be drawn: ") + cairo_status_to_string(status);
    return false;
}

// SOURCE_DATE_EPOCH as the ISO 8601 date cairo writes into the PDF; empty
// when it is not set or not a number of seconds.
std::string sourceDate() {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (text == nullptr || *text == '\0') return "";
    char* end = nullptr;
    const long long seconds = std::strtoll(text, &end, 10);
    // The whole text must be a number: "86400" gives 1970-01-02T00:00:00Z, while "86400s" gives no
    // date.
    if (*end != '\0' || seconds < 0) return "";
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (gmtime_r(&t, &utc) == nullptr) return "";
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return date;
}

}  // namespace

ChartBox measureText(const std::string& text, double fontSize, bool bold) {
    if (measuring == nullptr) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        measuring = cairo_create(surface);
        // The context holds its own reference to the surface, so this gives up only ours.
        cairo_surface_destroy(surface);
    }
    cairo_t* cr = measuring;
    useFace(cr, fontSize, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The width is the advance, so spaces at the end count. The top is negative for ink above the
    // baseline: a capital 7 points high gives top -7, height 7 and bottom 0.
    return ChartBox{0, e.y_bearing, e.x_advance, e.height};
}

std::string chartPng(const ChartDrawing& d, double pixelsPerPoint, std::string& error) {
    // A page 841.89 points high at 2 pixels to the point gives 1683.78, rounded to 1684 pixels.
    const int width = static_cast<int>(std::lround(d.widthPt * pixelsPerPoint));
    const int height = static_cast<int>(std::lround(d.heightPt * pixelsPerPoint));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
    drawItems(cr, d);
    std::string bytes;
    // The PNG is written only when the drawing succeeded, so the first reason is not overwritten.
    if (finished(cr, surface, error) &&
        cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        error = "the chart could not be written as PNG";
        bytes.clear();
    }
    cairo_surface_destroy(surface);
    return bytes;
}

void stampPdf(cairo_surface_t* surface) {
    const std::string date = sourceDate();
    if (!date.empty()) {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "celovine-sky");
}

std::string chartPdf(const ChartDrawing& d, std::string& error) {
    std::string bytes;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(appendBytes, &bytes, d.widthPt, d.heightPt);
    stampPdf(surface);
    cairo_t* cr = cairo_create(surface);
    drawItems(cr, d);
    const bool ok = finished(cr, surface, error);
    // Finishing writes the rest of the document through appendBytes, so the bytes are complete
    // only after it, and a failed drawing's bytes are cleared after it too.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    if (!ok) bytes.clear();
    return bytes;
}

// The order matters: the measuring context holds a font and goes first, then cairo's caches, which
// use fontconfig, then fontconfig itself. Other cairo objects must be gone by now. The null
// pointer lets measureText make a new context later.
void releaseChartFonts() {
    if (measuring != nullptr) cairo_destroy(measuring);
    measuring = nullptr;
    cairo_debug_reset_static_data();
    FcFini();
}
