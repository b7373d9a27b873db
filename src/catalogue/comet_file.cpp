// Reading of the comet file: one comet per line, periodic or parabolic, in
// the line formats the file defines.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>

#include "catalogue/catalogue_files.h"
#include "catalogue/loader_screen.h"
#include "platform/printable_text.h"
#include "platform/regular_file.h"

namespace {

// Reads one line of at most kCometLineChars characters into line (the line
// end kept when it fits); the rest of a longer line is read and dropped.
// False at the end of the file.
bool readCometLine(std::FILE* file, char (&line)[kCometLineChars + 2]) {
    int length = 0;
    int c = 0;
    while ((c = std::fgetc(file)) != EOF) {
        if (length < kCometLineChars) line[length++] = char(c);
        if (c == '\n') break;
    }
    line[length] = '\0';
    return length > 0 || c != EOF;
}

// Angles and dates far outside any orbit are refused so that the later
// reductions of angles stay short.
bool plausibleAngle(double degrees) {
    return std::isfinite(degrees) && std::fabs(degrees) <= 3600.0;
}

// A length or period that a position can be computed from: positive and
// finite, and no larger than any orbit around the Sun (so that squares and
// distances stay finite).
bool plausibleSize(double value, double largest) {
    return std::isfinite(value) && value > 0 && value <= largest;
}

// The closest perihelion a parabolic comet may have, in AU (about 150 km,
// far inside the Sun). Below it the motion term t / q^1.5 of the parabolic
// solution grows past what a double holds at dates a display can reach, and
// the position stops being a number.
constexpr double kSmallestPerihelionAu = 1e-6;

// Elements a comet's position can be computed from: finite values, a
// positive period, axis and perihelion distance where its kind uses them
// (no division by zero), a perihelion distance no smaller than
// kSmallestPerihelionAu, and a non-negative eccentricity.
bool usableElements(const CometRecord& c) {
    const bool angles = plausibleAngle(c.perihelionLongitude) && plausibleAngle(c.nodeLongitude) &&
                        plausibleAngle(c.inclination);
    const bool date = std::isfinite(c.perihelionDate) && std::fabs(c.perihelionDate) <= 10000.0;
    if (!angles || !date) return false;
    if (c.kind == kKindPeriodicComet) {
        return plausibleSize(c.period, 1e10) && plausibleSize(c.semiMajorAxis, 1e6) && c.eccentricity >= 0;
    }
    return plausibleSize(c.perihelionDistance, 1e6) && c.perihelionDistance >= kSmallestPerihelionAu;
}

// Parses one line into comet; the elements the line does not supply stay 0
// and a name longer than kCometNameChars is cut.
void parseCometLine(const char* line, CometRecord& comet) {
    char name[kCometLineChars + 2] = {};
    if (line[0] == 'P' || line[0] == 'p') {
        comet.kind = kKindPeriodicComet;
        std::sscanf(line, "%*c %lf %lf %lf %lf %lf %lf %lf %133s", &comet.perihelionDate,
                    &comet.perihelionLongitude, &comet.nodeLongitude, &comet.period, &comet.semiMajorAxis,
                    &comet.eccentricity, &comet.inclination, name);
    } else {
        double argument = 0;
        comet.kind = kKindParabolicComet;
        std::sscanf(line, "%*c %lf %lf %lf %lf %lf %133s", &comet.perihelionDate, &comet.perihelionDistance,
                    &argument, &comet.nodeLongitude, &comet.inclination, name);
        comet.perihelionLongitude = argument + comet.nodeLongitude;
    }
    // The name is cut to its first kCometNameChars characters.
    const size_t nameLength = std::min(std::strlen(name), static_cast<size_t>(kCometNameChars));
    std::memcpy(comet.name, name, nameLength);
    comet.name[nameLength] = '\0';
}

}  // namespace

// Reads comet lines from file, appending to the list whose first record is
// first. Comment lines ('*') and lines shorter than 5 characters (line end
// included) are ignored; comets whose elements would divide by zero or are
// not finite are skipped and counted in skipped. Stops at a comet with an
// eccentricity of 1 or more, copying its line to unboundLine, and at a
// usable comet past the first kCometsReadLimit.
CometFileStatus readCometFile(std::FILE* file, CometRecord*& first, int32_t& count, int32_t& skipped,
                              char (&unboundLine)[kCometLineChars + 2]) {
    CometRecord* last = first;
    while (last != nullptr && last->next != nullptr) last = last->next;
    char line[kCometLineChars + 2];
    while (readCometLine(file, line)) {
        if (line[0] == '*' || std::strlen(line) < 5) continue;
        CometRecord parsed;
        parseCometLine(line, parsed);
        if (parsed.eccentricity >= 1.0) {
            std::memcpy(unboundLine, line, sizeof line);
            return CometFileStatus::Unbound;
        }
        if (!usableElements(parsed)) {
            ++skipped;
            continue;
        }
        if (count >= kCometsReadLimit) return CometFileStatus::Bounded;
        auto* comet = new (std::nothrow) CometRecord(parsed);
        if (comet == nullptr) return CometFileStatus::OutOfMemory;
        (last == nullptr ? first : last->next) = comet;
        last = comet;
        ++count;
    }
    return CometFileStatus::Complete;
}

void freeCometList(CometRecord*& first) {
    while (first != nullptr) {
        CometRecord* next = first->next;
        delete first;
        first = next;
    }
}

// Reads the comet file into the catalogue's comets; a comet with an
// eccentricity of 1 or more ends the program with its line and a message on
// standard output.
CometFileStatus loadComets(Catalogue& catalogue, const std::string& path) {
    freeCometList(catalogue.comets);
    catalogue.cometCount = 0;
    catalogue.skippedComets = 0;
    catalogue.cometLimitReached = false;
    std::FILE* file = plat::openRegularFile(path.c_str(), "r");
    if (file == nullptr) return CometFileStatus::Complete;
    char unboundLine[kCometLineChars + 2];
    const CometFileStatus status =
        readCometFile(file, catalogue.comets, catalogue.cometCount, catalogue.skippedComets, unboundLine);
    std::fclose(file);
    if (status == CometFileStatus::Unbound) {
        // The line is data: its control characters are shown escaped, never
        // sent to the terminal as they are.
        std::string_view text(unboundLine);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        std::printf("%s\n", plat::printableText(text).c_str());
        std::printf("Eccentricity must be less 1.0\n");
        std::fflush(stdout);
        return status;
    }
    catalogue.cometLimitReached = status == CometFileStatus::Bounded;
    return status;
}
