// Chart text through cairo.
#include "sky_tool/vector_text.h"

#include <string>

#include "platform/cp437_text.h"
#include "platform/fonts/stroke_font.h"
#include "platform/graphics_device.h"

namespace {

namespace fonts = plat::fonts;

constexpr double kPixelCentre = 0.5;
constexpr double kStrokeWidth = 1.0;  // the screen's strokes are one pixel wide
constexpr const char* kBitmapFace = "DejaVu Sans Mono";
// The face's em a little more than the cell's height, so that its capitals
// reach the cell's top from a baseline a fifth of the cell above its bottom,
// where the screen font's capitals end; bold, as the screen font's strokes
// are two pixels wide.
constexpr double kEmPerCellHeight = 1.1;
constexpr double kBaselineShare = 0.8;

void strokeGlyph(cairo_t* cr, const fonts::StrokeGlyph& g, double penX, double top, double sx, double sy) {
    bool penDown = false;
    for (int i = g.first; i < g.first + g.count; ++i) {
        const fonts::StrokePoint& point = fonts::kStrokePoints[i];
        if (point.x == fonts::kPenUp) {
            penDown = false;
            continue;
        }
        const double x = penX + (point.x - g.left) * sx + kPixelCentre;
        const double y = top + (point.y - plat::gfx::kStrokeTopUnits) * sy + kPixelCentre;
        if (penDown)
            cairo_line_to(cr, x, y);
        else
            cairo_move_to(cr, x, y);
        penDown = true;
    }
}

void drawStrokedText(cairo_t* cr, const plat::gfx::RecordedShape& s) {
    cairo_save(cr);
    cairo_set_line_width(cr, kStrokeWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    double penX = s.x1;
    for (unsigned char c : s.text) {
        const fonts::StrokeGlyph& g = fonts::kStrokeGlyphs[c];
        strokeGlyph(cr, g, penX, s.y1, s.strokeScaleX, s.strokeScaleY);
        penX += (g.right - g.left) * s.strokeScaleX;
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawBitmapText(cairo_t* cr, const plat::gfx::RecordedShape& s) {
    const double cellWidth = double(s.x2 - s.x1 + 1) / double(s.text.size());
    const double cellHeight = s.y2 - s.y1 + 1;
    cairo_select_font_face(cr, kBitmapFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, cellHeight * kEmPerCellHeight);
    double left = s.x1;
    for (unsigned char c : s.text) {
        std::string utf8;
        plat::cp437::appendCharacter(utf8, c);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, utf8.c_str(), &extents);
        cairo_move_to(cr, left + (cellWidth - extents.x_advance) / 2, s.y1 + cellHeight * kBaselineShare);
        cairo_show_text(cr, utf8.c_str());
        left += cellWidth;
    }
}

}  // namespace

void drawVectorText(cairo_t* cr, const plat::gfx::RecordedShape& text) {
    if (text.text.empty() || text.x2 < text.x1 || text.y2 < text.y1) return;
    if (text.font == plat::gfx::kBitmapFont)
        drawBitmapText(cr, text);
    else
        drawStrokedText(cr, text);
}
