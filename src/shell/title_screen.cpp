// The title screen: star field, the name, the flying disc, the status lines
// and the version, drawn on the graphics screen opened at start-up.
#include "shell/title_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/civil_zone.h"
#include "core/settings.h"
#include "devices/graphics.h"
#include "devices/mouse.h"
#include "devices/sound.h"
#include "devices/timer.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "shell/ephemeris_choice.h"

namespace {

constexpr const char* kVersionText = "2.1";

// A small linear congruential generator, seeded from the clock, so that a
// frozen clock gives the same field every time.
uint32_t randomState = 1;

void seedRandom(uint32_t seed) {
    randomState = seed;
}

int nextRandom() {
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<int>((randomState >> 16) & 0x7fff);
}

uint32_t clockSeed() {
    const plat::clock::CivilTime t = plat::clock::localTime();
    return static_cast<uint32_t>(((t.day * 24 + t.hour) * 60 + t.minute) * 60 + t.second +
                                 t.year * 372 * 86400u);
}

void pauseMs(unsigned delayMs, int16_t skipPauses) {
    if (!skipPauses) plat::clock::delayMs(delayMs);
}

constexpr double kRampStepMs = 32.0;

// Waits until stepMs have passed since begun by the fine timer. It sleeps for
// what is left instead of spinning on the timer, so that the wait costs no
// processor time and simulated time (headless) moves on.
void waitUntilElapsed(FineTime begun, double stepMs) {
    for (;;) {
        const double leftMs = stepMs - elapsedMilliseconds(begun, readFineTimer());
        if (leftMs <= 0) return;
        plat::clock::delayMs(static_cast<unsigned>(std::ceil(leftMs)));
    }
}

// The 256-colour name: the blue ramp from dark to bright, one pixel right and
// down a step, each step lasting at least 32 ms by the fine timer.
void drawRampedName(int16_t skipPauses) {
    int16_t x = static_cast<int16_t>(graphicsState().maxX / 2 - 40);
    int16_t y = static_cast<int16_t>(graphicsState().maxY / 4 - 20);
    startFineTimer();
    for (int16_t colour = 143; colour >= 81; --colour) {
        const FineTime begun = readFineTimer();
        drawText(x, y, "Celovine", TextStyle{1, 1, 1, 0, 7, 2}, colour);
        ++x;
        ++y;
        if (!skipPauses) waitUntilElapsed(begun, kRampStepMs);
    }
    stopFineTimer();
    drawText(static_cast<int16_t>(x - 1), static_cast<int16_t>(y - 1), "Celovine",
             TextStyle{1, 1, 1, 0, 7, 2}, 15);
}

void drawShadowedName(const Settings& settings) {
    const int16_t d = graphicsState().driverKind;
    const bool manyColours = d == plat::gfx::kEga || d == plat::gfx::kVga || d == plat::gfx::kIbm8514 ||
                             settings.forcedGraphicsMode == ForcedGraphicsMode::SuperVga16;
    const int passes = manyColours ? 4 : 1;
    constexpr int16_t kColours[] = {1, 9, 3, 11};
    int16_t x = static_cast<int16_t>(graphicsState().maxX / 2);
    int16_t y = static_cast<int16_t>(graphicsState().maxY / 4);
    for (int i = 0; i < passes; ++i) {
        drawText(x, y, "Celovine", TextStyle{1, 1, 1, 0, 7, 2}, kColours[i]);
        drawText(static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1), "Celovine",
                 TextStyle{1, 1, 1, 0, 7, 2}, kColours[i]);
        x = static_cast<int16_t>(x + 8);
        y = static_cast<int16_t>(y + 8);
    }
}

// A grey disc that flies from the top-left corner towards the centre,
// drawn and erased by exclusive-or puts of its image.
void flyDisc(int16_t skipPauses) {
    const int16_t r = static_cast<int16_t>(std::min(graphicsState().maxX, graphicsState().maxY) / 120);
    const int16_t d = static_cast<int16_t>(2 * r);
    const int tx = 2 * graphicsState().maxX / 3, ty = graphicsState().maxY / 2 + 5;
    const uint32_t bytes = imageBytes(0, 0, d, d);
    std::vector<uint8_t> background(bytes), disc(bytes);
    saveImage(0, 0, d, d, background.data());
    setDrawColour(7);
    drawCircle(r, r, r);
    setFillColourStyle(plat::gfx::kSolidFill, 7);
    floodFillTo(r, r, 7);
    saveImage(0, 0, d, d, disc.data());
    putSavedImage(0, 0, background.data(), plat::gfx::kPutCopy);
    putSavedImage(0, 0, disc.data(), plat::gfx::kPutXor);
    int x = 0, y = 0;
    const double slope = tx > 0 ? static_cast<double>(ty) / tx : 0.0;
    while (x <= tx && d > 0) {
        const int px = x, py = y;
        x += d;
        y = static_cast<int>(slope * x);
        putSavedImage(static_cast<int16_t>(x), static_cast<int16_t>(y), disc.data(), plat::gfx::kPutXor);
        pauseMs(5, skipPauses);
        putSavedImage(static_cast<int16_t>(px), static_cast<int16_t>(py), disc.data(), plat::gfx::kPutXor);
        pauseMs(5, skipPauses);
    }
    putSavedImage(static_cast<int16_t>(x), static_cast<int16_t>(y), background.data(), plat::gfx::kPutCopy);
}

std::string daylightRuleText(const Settings& settings) {
    const std::optional<ZoneSpec>& zone = programZone();
    if (zone && zone->history) return zone->history->name + " Time from the System's Zone Database";
    switch (daylightRule(settings)) {
        case DaylightRule::Disabled:
            return "Daylight Savings Time Correction DISABLED";
        case DaylightRule::European:
            return "European Daylight Savings Time Correction";
        case DaylightRule::Australian:
            return "Australian Daylight Savings Time Correction";
        case DaylightRule::USA:
            break;
    }
    return "U.S. Daylight Savings Time Correction";
}

void drawStatusLines(const Settings& settings) {
    const int16_t x = static_cast<int16_t>(graphicsState().maxX / 2);
    const int16_t maxY = graphicsState().maxY;
    drawText(x, static_cast<int16_t>(maxY - 15), daylightRuleText(settings).c_str(),
             TextStyle{1, 0, 0, 0, 1, 1}, 12);
    // The floating-point unit is always present on the machines this runs on.
    drawText(x, static_cast<int16_t>(maxY - 30), "Math Coprocessor Active", TextStyle{1, 0, 0, 0, 1, 1}, 12);
    char modeLine[80];
    std::snprintf(modeLine, sizeof modeLine, "%s - %d colors", graphicsState().modeName,
                  graphicsState().colourCount);
    drawText(x, static_cast<int16_t>(maxY - 45), modeLine, TextStyle{1, 0, 0, 0, 1, 1}, 12);
    drawText(x, static_cast<int16_t>(maxY - 60), mousePresent() ? "Mouse Installed" : "Mouse NOT Installed",
             TextStyle{1, 0, 0, 0, 1, 1}, 12);
    if (const char* model = ephemerisStatusLine(settings.ephemeris))
        drawText(x, static_cast<int16_t>(maxY - 75), model, TextStyle{1, 0, 0, 0, 1, 1}, 12);
}

}  // namespace

void drawStarField(int count) {
    seedRandom(clockSeed());
    constexpr int16_t kGreys[] = {15, 7, 8};
    const int maxX = graphicsState().maxX > 0 ? graphicsState().maxX : 1;
    const int maxY = graphicsState().maxY > 0 ? graphicsState().maxY : 1;
    for (int i = 0; i < count; ++i) {
        const int x = nextRandom() % maxX;
        const int y = nextRandom() % maxY;
        const int16_t colour = superVgaShading() ? static_cast<int16_t>(16 + i % 55) : kGreys[i % 3];
        plotPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
    }
}

void showTitle(const Settings& settings) {
    const int16_t skipPauses = settings.skipPauses;
    drawStarField(500);
    playVoice("celovine.voc");
    if (superVgaShading())
        drawRampedName(skipPauses);
    else
        drawShadowedName(settings);
    pauseMs(500, skipPauses);
    flyDisc(skipPauses);
    pauseMs(500, skipPauses);
    drawStatusLines(settings);
    char version[32];
    std::snprintf(version, sizeof version, "Version %s", kVersionText);
    drawText(static_cast<int16_t>(graphicsState().maxX / 2), 5, version, TextStyle{1, 2, 1, 0, 7, 8}, 3);
    pauseMs(2000, skipPauses);
    finishVoice();
}
