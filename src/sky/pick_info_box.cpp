// The object information box of pick mode: its lines and its drawing.
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "catalogue/catalogue_files.h"
#include "catalogue/constellations.h"
#include "core/body_id.h"
#include "devices/graphics.h"
#include "sky/pick_box.h"
#include "sky/pick_mode.h"
#include "sky/report_formatters.h"

namespace {

// Turns a PickedObject into lines of text and draws them in a box at the top of the screen.
// infoBoxLines picks the groups of lines by view, by whether the position is known and by what was
// chosen, without drawing anything. openInfoBox then opens the box and spaces those lines by the
// measured size of a letter. Details of a catalogue object are read from its file while the lines
// are built; the other values must already be in the PickedObject.
constexpr int16_t kBoxWidth = 240;
constexpr int16_t kBoxHeight = 126;
constexpr int16_t kBoxFrameColour = 15;
constexpr int16_t kBoxTextColour = 11;

// The attribute lets the compiler check the arguments against the format. It stands on a separate
// declaration because GCC does not take it there on a definition.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* format, ...) {
    // Longer text is cut to 95 characters and still ends in a null.
    char buffer[96];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

bool orbitView(int16_t view) {
    return view == OrbitTopView || view == 4;
}

// For a body the kind is its body number, so the Sun (0) reads as a star and the Moon (10) as a
// satellite. An unknown kind leaves the bare heading.
const char* kindLine(int kind) {
    if (kind == 0) return "Object: Star";
    if (kind >= 1 && kind <= 4) return "Object: Terrestrial Planet";
    if (kind >= 5 && kind <= 9) return "Object: Jovian Planet";
    if (kind == 10) return "Object: Satellite";
    if (kind == kKindPeriodicComet) return "Object: Periodic Comet";
    if (kind == kKindParabolicComet) return "Object: Parabolic Comet";
    return "Object:";
}

void addLine(std::vector<InfoLine>& lines, std::string text, bool blankBefore = false) {
    lines.push_back(InfoLine{std::move(text), blankBefore, {}});
}

void addPosition(std::vector<InfoLine>& lines, const PickedObject& p) {
    // The Earth has no direction as seen from itself, so dashes take the place of numbers.
    if (p.choice == PickChoice::Body && p.body == Earth) {
        addLine(lines, "Ra: --   Dec: --");
        return;
    }
    char ra[16], dec[16];
    addLine(lines, formatted("Ra:%s   Dec:%s", formatRaHm(p.raHours, ra, sizeof ra),
                             formatDecDm(p.decDeg, dec, sizeof dec)));
}

void addOrbitLines(std::vector<InfoLine>& lines, const PickedObject& p) {
    // With nothing chosen the lines describe the cursor's own point in the orbit plane. Otherwise
    // they show the distances filled in when the object was taken.
    if (p.choice == PickChoice::None) {
        // \370 is the degree sign in the PC character set (code page 437).
        addLine(lines, formatted("Angle: %1.2lf\370", p.angleDeg), true);
        addLine(lines, formatted("Radius: %1.2lf (AU)", p.radiusAu));
    } else {
        addLine(lines, formatted("Dist to Sun: %1.2lf (AU)", p.sunDistanceAu), true);
        addLine(lines, formatted("Dist to Earth: %1.2lf (AU)", p.earthDistanceAu));
    }
}

// The record is read again by its number for every box, as the file stands.
void addCatalogueLines(std::vector<InfoLine>& lines, const CatalogueObject& object) {
    StarRecord record;
    // A record that cannot be read leaves out these lines, and the box still shows the position.
    if (readStarRecord(object.index, record) != 0) return;
    addLine(lines, formatted("Magnitude: %5.2f", record.magnitude));
    addLine(lines, formatted("Const: %s", record.constellation), true);
    const char* meaning = constellationMeaning(record.constellation);
    // A constellation without a known meaning gets an empty line, so the lines below stay at the
    // same height.
    addLine(lines, meaning ? formatted("       The %s", meaning) : std::string());
    addLine(lines, formatted("Name: %s", record.name));
    addLine(lines, formatted("Spectral type: %s", record.spectralType), true);
    // The type goes in the second column, drawn eight letter widths in, just after the eight
    // characters of "Object: ".
    lines.push_back(InfoLine{"Object: ", false, objectTypeName(record.typeCode)});
}

std::string phaseLine(const PickedObject& p) {
    if (p.choice == PickChoice::Comet && p.comet) {
        if (p.comet->kind == kKindPeriodicComet) return formatted("Period (yrs): %1.2lf", p.comet->period);
        return formatted("Perihelion Date: %1.2lf", p.comet->perihelionDate);
    }
    if (p.body == Earth) return "Phase: --";
    if (p.physical)
        return formatted("Phase: %5.2lf\370  (%1.1lf%%)", p.phaseAngleDeg, 100.0 * p.illuminatedFraction);
    // Used without physical data. The phase runs round the circle with 180 fully lit: 180 gives
    // 100%, 90 and 270 give 50%, and 0 gives 0%.
    const double lit = 100.0 - std::fabs(p.phaseDeg - 180.0) * 100.0 / 180.0;
    return formatted("Phase: %5.2lf\370  (%1.1lf%%)", p.phaseDeg, lit);
}

void addBodyLines(std::vector<InfoLine>& lines, const PickedObject& p) {
    const bool comet = p.choice == PickChoice::Comet;
    addLine(lines, phaseLine(p), true);
    if (comet)
        addLine(lines, formatted("Approx. Magnitude: %4.1lf", p.magnitude));
    else if (p.body == Earth)
        addLine(lines, "Magnitude: --");
    else
        addLine(lines, formatted("Magnitude: %4.1lf", p.magnitude));
    // A comet pick without a record is shown as periodic with an empty name, so the pointer is not
    // followed.
    const int kind = comet ? (p.comet ? p.comet->kind : kKindPeriodicComet) : p.body;
    addLine(lines, kindLine(kind), true);
    addLine(lines, formatted("Name: %s", comet ? (p.comet ? p.comet->name : "") : fullBodyName(p.body)));
}

}  // namespace

std::vector<InfoLine> infoBoxLines(const PickedObject& p) {
    std::vector<InfoLine> lines;
    // These two come from the cursor's point and are replaced by the object's own when one is
    // chosen.
    if (p.view == HorizonView || p.view == ZenithView)
        addLine(lines, formatted("Alt:%6.2lf\370 Az:%6.2lf\370", p.altitudeDeg, p.azimuthDeg));
    if (p.positionKnown) addPosition(lines, p);
    if (orbitView(p.view)) addOrbitLines(lines, p);
    if (p.choice == PickChoice::Catalogue && p.object) addCatalogueLines(lines, *p.object);
    if (p.choice == PickChoice::Body || p.choice == PickChoice::Comet) addBodyLines(lines, p);
    return lines;
}

int16_t infoBoxX(int16_t cursorX) {
    // The box takes the half without the cursor: with maxX 639, a cursor at 400 puts it at 0 and
    // one at 100 puts it at 399.
    return cursorX >= graphicsState().maxX / 2 ? 0 : static_cast<int16_t>(graphicsState().maxX - kBoxWidth);
}

int16_t openInfoBox(const PickedObject& picked, int16_t cursorX) {
    if (openTextBox(ScreenPoint{infoBoxX(cursorX), 0}, kBoxWidth, kBoxHeight, 0, 0, kBoxFrameColour) != 0)
        return -1;
    int16_t h = 0, w = 0;
    measureText("A", TextStyle{0, 0, 0, 0, 1, 2}, h, w);
    const int16_t x = static_cast<int16_t>(2 * w);
    int y = 2 * h;
    bool first = true;
    for (const InfoLine& line : infoBoxLines(picked)) {
        // A line advances by one and a quarter letter heights, plus one more for a blank: with h =
        // 8 that is 10 or 18 pixels. The first line stays at 2h whatever its blankBefore says.
        if (!first) y += h + h / 4 + (line.blankBefore ? h : 0);
        first = false;
        const int16_t yy = static_cast<int16_t>(y);
        drawText(x, yy, line.text.c_str(), TextStyle{0, 2, 0, 0, 1, 2}, kBoxTextColour);
        if (!line.column.empty())
            drawText(static_cast<int16_t>(x + 8 * w), yy, line.column.c_str(), TextStyle{0, 2, 0, 0, 1, 2},
                     kBoxTextColour);
    }
    return 0;
}
