// The records of the in-memory object lists and the decoded catalogue record:
// plain data that the loader fills and the astronomy and displays read.
#pragma once

#include <cstdint>

// The longest comet name kept.
constexpr int kCometNameChars = 21;

// Drawing kinds the catalogue and comet lists use (the sky symbols' numbering).
constexpr uint8_t kKindBright = 11;
constexpr uint8_t kKindMedium = 12;
constexpr uint8_t kKindFaint = 13;
constexpr uint8_t kKindHidden = 14;
constexpr uint8_t kKindPeriodicComet = 16;
constexpr uint8_t kKindParabolicComet = 17;

// The short summary of one catalogue record kept in memory, in file order.
struct CatalogueObject {
    int32_t index = 0;           // record number in the file (records skipped by the limits count too)
    uint8_t kind = kKindHidden;  // 11, 12, 13 magnitude classes or 14 hidden (set before each sky display)
    float rightAscension = 0;    // hours, 0..24
    float declination = 0;       // degrees, -90..90
    float magnitude = 0;
    CatalogueObject* next = nullptr;
};

// The elements of one comet, in file order.
struct CometRecord {
    uint8_t kind = kKindPeriodicComet;  // 16 periodic, 17 parabolic
    double perihelionDate = 0;          // T, decimal year
    double perihelionLongitude = 0;     // longitude of perihelion, degrees (argument + node for parabolic)
    double nodeLongitude = 0;           // longitude of the ascending node, degrees
    double period = 0;                  // years (periodic; 0 otherwise)
    double semiMajorAxis = 0;           // AU (periodic; 0 otherwise)
    double eccentricity = 0;            // (periodic; 0 otherwise)
    double inclination = 0;             // degrees
    double perihelionDistance = 0;      // AU (parabolic; 0 otherwise)
    char name[kCometNameChars + 1] = {};
    CometRecord* next = nullptr;
};

// One catalogue record decoded from its 58 bytes. Every text field is
// zero-terminated here whether or not the file's bytes were.
struct StarRecord {
    float rightAscension = 0;     // hours
    float declination = 0;        // degrees
    char constellation[18] = {};  // Latin name (17 bytes in the file)
    char name[22] = {};           // object name (21 bytes in the file)
    float magnitude = 0;
    char typeCode[4] = {};      // object type code (3 bytes in the file)
    char spectralType[4] = {};  // spectral type (3 bytes in the file)
};
