// The recorded shapes of a chart replayed through cairo. Pixel coordinates
// name pixel squares, so a shape is drawn through the centres of its pixels
// (x + 0.5) with lines one pixel wide; the screen's palette gives the
// colours. Exclusive-or drawing on the first pass of a display falls on
// black and is drawn plainly.
#include "sky_tool/vector_chart.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <numbers>

#include "platform/cp437_text.h"
#include "platform/graphics_device.h"
#include "platform/graphics_recording.h"

namespace {

using plat::gfx::RecordedShape;
using plat::gfx::ShapeKind;

constexpr double kPixelCentre = 0.5;
constexpr double kLineWidth = 1.0;
constexpr const char* kBitmapFace = "DejaVu Sans Mono";
constexpr const char* kStrokedFace = "DejaVu Serif";
constexpr double kBaselineShare = 0.8;  // of a text box's height above its baseline

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void useColour(cairo_t* cr, const plat::gfx::Surface& screen, int colour) {
    const int index = colour >= 0 && colour < 256 ? colour : 0;
    const uint8_t* rgb = screen.paletteRgb + 3 * index;
    cairo_set_source_rgb(cr, rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0);
}

void clipTo(cairo_t* cr, const plat::gfx::Viewport& v) {
    if (!v.clip) return;
    cairo_rectangle(cr, v.left, v.top, v.right - v.left + 1, v.bottom - v.top + 1);
    cairo_clip(cr);
}

void fillBox(cairo_t* cr, int x1, int y1, int x2, int y2) {
    cairo_rectangle(cr, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    cairo_fill(cr);
}

void drawLine(cairo_t* cr, const RecordedShape& s) {
    if (s.x1 == s.x2 && s.y1 == s.y2) return fillBox(cr, s.x1, s.y1, s.x2, s.y2);
    cairo_move_to(cr, s.x1 + kPixelCentre, s.y1 + kPixelCentre);
    cairo_line_to(cr, s.x2 + kPixelCentre, s.y2 + kPixelCentre);
    cairo_stroke(cr);
}

// An ellipse path about the shape's centre; the device's angles run
// counter-clockwise from three o'clock on a screen whose y grows downward.
void ellipsePath(cairo_t* cr, const RecordedShape& s, bool whole) {
    cairo_save(cr);
    cairo_translate(cr, s.x1 + kPixelCentre, s.y1 + kPixelCentre);
    cairo_scale(cr, std::max(s.rx, 1) * 1.0, std::max(s.ry, 1) * 1.0);
    cairo_new_path(cr);
    if (whole || s.endDeg - s.startDeg >= 360) {
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_close_path(cr);
    } else {
        const double radiansPerDegree = std::numbers::pi / 180.0;
        cairo_arc_negative(cr, 0, 0, 1, -s.startDeg * radiansPerDegree, -s.endDeg * radiansPerDegree);
    }
    cairo_restore(cr);
}

void drawArc(cairo_t* cr, const plat::gfx::Surface& screen, const RecordedShape& s) {
    if (s.rx == 0 && s.ry == 0) return fillBox(cr, s.x1, s.y1, s.x1, s.y1);
    useColour(cr, screen, s.colour);
    ellipsePath(cr, s, false);
    cairo_stroke(cr);
}

void drawFilledEllipse(cairo_t* cr, const plat::gfx::Surface& screen, const RecordedShape& s) {
    useColour(cr, screen, s.fillColour);
    ellipsePath(cr, s, true);
    cairo_fill_preserve(cr);
    useColour(cr, screen, s.colour);
    cairo_stroke(cr);
}

// Text set in a scalable face and stretched to the box the device's font
// filled, so that the layout stays as on the screen.
void drawText(cairo_t* cr, const plat::gfx::Surface& screen, const RecordedShape& s) {
    std::string utf8;
    for (unsigned char c : s.text) plat::cp437::appendCharacter(utf8, c);
    const double width = s.x2 - s.x1 + 1, height = s.y2 - s.y1 + 1;
    if (utf8.empty() || width <= 0 || height <= 0) return;
    cairo_select_font_face(cr, s.font == plat::gfx::kBitmapFont ? kBitmapFace : kStrokedFace,
                           CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, height);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.c_str(), &extents);
    useColour(cr, screen, s.colour);
    cairo_save(cr);
    cairo_translate(cr, s.x1, s.y1 + height * kBaselineShare);
    if (extents.x_advance > 0) cairo_scale(cr, width / extents.x_advance, 1.0);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, utf8.c_str());
    cairo_restore(cr);
}

void drawShape(cairo_t* cr, const plat::gfx::Surface& screen, const RecordedShape& s) {
    cairo_save(cr);
    clipTo(cr, s.clip);
    switch (s.kind) {
        case ShapeKind::Clear:
            useColour(cr, screen, 0);
            cairo_paint(cr);
            break;
        case ShapeKind::Line:
            useColour(cr, screen, s.colour);
            drawLine(cr, s);
            break;
        case ShapeKind::Arc:
            drawArc(cr, screen, s);
            break;
        case ShapeKind::FilledEllipse:
            drawFilledEllipse(cr, screen, s);
            break;
        case ShapeKind::Box:
            useColour(cr, screen, s.fillColour);
            fillBox(cr, s.x1, s.y1, s.x2, s.y2);
            break;
        case ShapeKind::Text:
            drawText(cr, screen, s);
            break;
        case ShapeKind::Area:
            // One path for all rows, so that no seam shows between them.
            useColour(cr, screen, s.fillColour);
            for (const plat::gfx::ShapeSpan& span : s.spans)
                cairo_rectangle(cr, span.x1, span.y, span.x2 - span.x1 + 1, 1);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

cairo_surface_t* makeSurface(VectorFormat format, std::string& bytes, double width, double height) {
    if (format == VectorFormat::Svg)
        return cairo_svg_surface_create_for_stream(appendBytes, &bytes, width, height);
    return cairo_pdf_surface_create_for_stream(appendBytes, &bytes, width, height);
}

}  // namespace

void startVectorRecording() {
    plat::gfx::startShapeRecording();
}

std::string vectorChart(VectorFormat format, std::string& error) {
    plat::gfx::stopShapeRecording();
    const plat::gfx::Surface screen = plat::gfx::surface();
    std::string bytes;
    cairo_surface_t* surface = makeSurface(format, bytes, screen.width, screen.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_width(cr, kLineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    useColour(cr, screen, 0);
    cairo_paint(cr);
    for (const RecordedShape& shape : plat::gfx::recordedShapes()) drawShape(cr, screen, shape);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    // The chart is the tool's only use of cairo: its caches and fontconfig's
    // are given back here rather than left to the end of the process.
    cairo_debug_reset_static_data();
    FcFini();
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("the vector chart could not be drawn: ") + cairo_status_to_string(status);
        return "";
    }
    return bytes;
}
