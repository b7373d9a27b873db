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
#include <vector>

#include "platform/graphics_device.h"
#include "platform/graphics_recording.h"
#include "sky_tool/chart_cairo.h"
#include "sky_tool/vector_symbols.h"
#include "sky_tool/vector_text.h"

namespace {

using plat::gfx::RecordedShape;
using plat::gfx::ShapeKind;

constexpr double kPixelCentre = 0.5;
constexpr double kLineWidth = 1.0;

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

// A flood fill seeded at the centre of a whole ellipse outline, in its
// colour as the border, that filled each row inside it in one piece: a
// disc, drawn as the ellipse filled rather than as its rows of pixels.
bool fillsOutline(const RecordedShape& area, const RecordedShape* outline) {
    if (outline == nullptr || outline->ry < 1) return false;
    if (area.spans.size() != size_t(2 * outline->ry - 1)) return false;
    for (const plat::gfx::ShapeSpan& span : area.spans) {
        if (std::abs(span.y - outline->y1) >= outline->ry) return false;
        if (span.x1 < outline->x1 - outline->rx || span.x2 > outline->x1 + outline->rx) return false;
    }
    return true;
}

void drawArea(cairo_t* cr, const plat::gfx::Surface& screen, const RecordedShape& s,
              const RecordedShape* outline) {
    useColour(cr, screen, s.fillColour);
    if (fillsOutline(s, outline)) {
        // The outline drawn again over the fill, as the fill stopped at it.
        ellipsePath(cr, *outline, true);
        cairo_fill(cr);
        drawArc(cr, screen, *outline);
        return;
    }
    // One path for all rows, so that no seam shows between them.
    for (const plat::gfx::ShapeSpan& span : s.spans)
        cairo_rectangle(cr, span.x1, span.y, span.x2 - span.x1 + 1, 1);
    cairo_fill(cr);
}

void drawShape(cairo_t* cr, const plat::gfx::Surface& screen, const RecordedShape& s,
               const RecordedShape* outline) {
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
            useColour(cr, screen, s.colour);
            drawVectorText(cr, s);
            break;
        case ShapeKind::Area:
            drawArea(cr, screen, s, outline);
            break;
        case ShapeKind::Marker:
            useColour(cr, screen, s.colour);
            drawVectorSymbol(cr, s);
            break;
    }
    cairo_restore(cr);
}

bool isWholeOutline(const RecordedShape& s) {
    return (s.kind == ShapeKind::Arc && s.endDeg - s.startDeg >= 360) || s.kind == ShapeKind::FilledEllipse;
}

// The last whole outline drawn about an area's seed, in its border colour.
const RecordedShape* outlineAt(const std::vector<const RecordedShape*>& outlines, const RecordedShape& area) {
    for (auto o = outlines.rbegin(); o != outlines.rend(); ++o)
        if ((*o)->x1 == area.x1 && (*o)->y1 == area.y1 && (*o)->colour == area.colour) return *o;
    return nullptr;
}

cairo_surface_t* makeSurface(VectorFormat format, std::string& bytes, double width, double height) {
    if (format == VectorFormat::Svg)
        return cairo_svg_surface_create_for_stream(appendBytes, &bytes, width, height);
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(appendBytes, &bytes, width, height);
    stampPdf(pdf);  // the same chart gives the same bytes
    return pdf;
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
    std::vector<const RecordedShape*> outlines;  // the whole ellipse outlines drawn so far
    for (const RecordedShape& shape : plat::gfx::recordedShapes()) {
        drawShape(cr, screen, shape, shape.kind == ShapeKind::Area ? outlineAt(outlines, shape) : nullptr);
        if (isWholeOutline(shape)) outlines.push_back(&shape);
    }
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
