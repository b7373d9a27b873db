// The settings record of a run: compiled-in defaults, then the save file,
// then the command line, then the system clock for the moment.
#pragma once

#include <cstdint>

#include "core/body_id.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/forced_graphics_mode.h"

struct Settings {
    // Start-up options (command line only; not in the save file).
    int16_t soundEnabled = 1;
    int16_t daylightCorrection = 1;
    int16_t europeanDaylight = 0;
    int16_t australianDaylight = 0;
    int16_t skipPauses = 0;
    int16_t starCountLimit = 32767;
    double magnitudeLimit = -32767.0;
    ForcedGraphicsMode forcedGraphicsMode = ForcedGraphicsMode::None;
    int16_t superVgaMode = 0;
    int16_t symbolSet = 0;
    int16_t printerPasses = 1;
    int16_t reverseSubmenus = 1;
    EphemerisModel ephemeris = EphemerisModel::Classic;  // CELOVINE_EPHEMERIS

    // Observer and time.
    double longitude = 93.21;  // degrees, positive west
    double latitude = 45.05;   // degrees, positive north
    int16_t timeZone = 6;      // hours, positive west
    int16_t updateMode = 0;
    int16_t updateRate = 1;
    DateTime moment{};  // Greenwich; filled from the system clock at start-up
    int16_t localMonth = 1;
    int16_t localDay = 1;
    int16_t localYear = 1980;
    int16_t localHour = 0;

    // Display parameters.
    int16_t trails = 0;
    double viewDirection = 180.0;
    double zenithViewAngle = 45.0;
    int16_t displayStars = 1;
    int16_t enlargedStars = 0;
    double magnitudeCutoffs[3] = {1.75, 3.1, 4.2};
    int16_t showBody[kBodyCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int16_t showComets = 1;
    int16_t mapCentreRaHours = 5;
    int16_t mapCentreRaMinutes = 0;
    char mapCentreDecSign = '+';
    int16_t mapCentreDecDegrees = 0;
    int16_t mapCentreDecMinutes = 0;
    int16_t mapWidthHours = 6;
    int16_t mapWidthMinutes = 30;
    int16_t orbitView = 1;
    int16_t orbitScale = 21;
    int16_t sizeObjectA = 3;
    int16_t sizeObjectB = 10;
    int16_t menuBackground = 1;
};

// The summer-time rule that the three start-up switches make.
DaylightRule daylightRule(const Settings& s);
