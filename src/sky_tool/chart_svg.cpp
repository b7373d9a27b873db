// The SVG writer of charts. Numbers are written with two decimals in the C
// locale; text is placed at the left end of its baseline with the width
// cairo measured, so that every renderer puts it where the PNG and the PDF
// have it.
#include "sky_tool/chart_svg.h"

#include <cmath>
#include <cstdio>

#include "sky_tool/chart_cairo.h"

namespace {

// Writes a finished drawing as SVG text in one pass: the page size and background first, then each
// item through the element writer for its kind. Paths and ellipses share paint for their fill and
// stroke, and titled to close the tag with or without a tooltip. Item coordinates stay in points
// throughout, and the viewBox maps them to the page, so a paper chart differs only in its outer
// size.
constexpr double kMillimetresPerPoint = 25.4 / 72;

std::string number(double value) {
    char text[32];
    // Anything that would round to zero is written as 0.00; otherwise -0.001 would come out as
    // -0.00.
    std::snprintf(text, sizeof text, "%.2f", std::abs(value) < 0.005 ? 0.0 : value);
    return text;
}

std::string colour(const ChartColour& c) {
    // Clamped before scaling, because a channel above 1 would overflow its two hex digits: 1.2
    // would give 306, or 132 in hex.
    auto channel = [](double v) {
        return static_cast<int>(std::lround(std::fmin(1, std::fmax(0, v)) * 255));
    };
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.red), channel(c.green), channel(c.blue));
    return text;
}

// Each input character is looked at once, so the & of a replacement is not escaped again. The
// bytes of multi-byte UTF-8 characters such as ° match none of the four and pass unchanged.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

std::string paint(const ChartItem& item) {
    // An unfilled shape needs an explicit none, since SVG fills shapes with black by default. A
    // stroke can simply be left out, as its default is none.
    std::string s = " fill=\"" + (item.filled ? colour(item.fill) : std::string("none")) + "\"";
    if (item.stroke.width <= 0) return s;
    s += " stroke=\"" + colour(item.stroke.colour) + "\" stroke-width=\"" + number(item.stroke.width) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (item.stroke.dashOn > 0)
        s += " stroke-dasharray=\"" + number(item.stroke.dashOn) + " " + number(item.stroke.dashOff) + "\"";
    return s;
}

// Takes an element whose tag is still open. The name for the closing tag is read back from between
// the < and the first space, so <path d=... gives path; the element must therefore have an
// attribute after its name.
std::string titled(const std::string& element, const ChartItem& item) {
    if (item.title.empty()) return element + "/>\n";
    return element + "><title>" + escaped(item.title) + "</title></" +
           element.substr(1, element.find(' ') - 1) + ">\n";
}

std::string pathElement(const ChartItem& item) {
    std::string d;
    for (size_t i = 0; i < item.points.size(); ++i)
        d += (i == 0 ? "M" : " L") + number(item.points[i].x) + " " + number(item.points[i].y);
    if (item.closed) d += " Z";
    return titled("<path d=\"" + d + "\"" + paint(item), item);
}

std::string ellipseElement(const ChartItem& item) {
    std::string e = "<ellipse cx=\"" + number(item.centre.x) + "\" cy=\"" + number(item.centre.y) +
                    "\" rx=\"" + number(item.rx) + "\" ry=\"" + number(item.ry) + "\"";
    // Turns about the ellipse's own centre; without the last two numbers the rotation would be
    // about the page's origin and would move the ellipse.
    if (item.angleDeg != 0)
        e += " transform=\"rotate(" + number(item.angleDeg) + " " + number(item.centre.x) + " " +
             number(item.centre.y) + ")\"";
    return titled(e + paint(item), item);
}

// The text's length is the one cairo measured, so renderers that lay the
// face out a little differently still end it at the same place.
std::string textElement(const ChartItem& item) {
    // Size and weight must match those written below, or the text would be stretched to a wrong
    // length.
    const ChartBox box = measureText(item.text, item.fontSize, item.bold);
    return "<text x=\"" + number(item.centre.x) + "\" y=\"" + number(item.centre.y) + "\" font-size=\"" +
           number(item.fontSize) + "\"" + (item.bold ? " font-weight=\"bold\"" : "") + " textLength=\"" +
           number(box.width) + "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" + colour(item.fill) + "\">" +
           escaped(item.text) + "</text>\n";
}

std::string pageSize(const ChartDrawing& d, bool millimetres) {
    if (millimetres)
        return "width=\"" + number(d.widthPt * kMillimetresPerPoint) + "mm\" height=\"" +
               number(d.heightPt * kMillimetresPerPoint) + "mm\"";
    return "width=\"" + number(d.widthPt) + "\" height=\"" + number(d.heightPt) + "\"";
}

}  // namespace

std::string chartSvg(const ChartDrawing& d, bool paperInMillimetres) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" " + pageSize(d, paperInMillimetres) +
           " viewBox=\"0 0 " + number(d.widthPt) + " " + number(d.heightPt) + "\" font-family=\"" +
           kChartFace + "\">\n";
    // SVG paints later elements over earlier ones, so the background has to come first and the
    // order of d.items decides what covers what.
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + colour(d.background) + "\"/>\n";
    for (const ChartItem& item : d.items) {
        switch (item.kind) {
            case ItemKind::Path:
                svg += pathElement(item);
                break;
            case ItemKind::Ellipse:
                svg += ellipseElement(item);
                break;
            case ItemKind::Text:
                svg += textElement(item);
                break;
        }
    }
    return svg + "</svg>\n";
}
