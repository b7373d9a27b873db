// The star catalogue file ("starfile", binary 58-byte records) and the comet
// file ("cometfil", text), the in-memory object lists built from them at
// start-up, and the load statistics.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// Catalogue file layout: a 4-byte float revision, then 58-byte records.
constexpr int kStarFileHeaderBytes = 4;
constexpr int kStarRecordBytes = 58;
constexpr double kOldestStarFileRevision = 5.3;
constexpr double kNewestStarFileRevision = 1000.0;
// The most records the loader reads: a generous multiple of the most objects
// the list may hold (starCountLimit is at most 32767), so that records
// skipped by the magnitude limit still leave room, while a giant file is not
// read for minutes, and the record counter stays far from its range's end.
constexpr int32_t kStarRecordsReadLimit = 64 * 32768;
// The magnitude limit that means "no limit" (the heading then omits it).
constexpr double kNoMagnitudeLimit = -32767.0;
// Longest comet line read as one line, and the longest comet name kept.
constexpr int kCometLineChars = 132;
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

// The lists: the sentinel's next is the first object; cometList is the first
// comet (nullptr when none).
extern CatalogueObject catalogueList;
extern CometRecord* cometList;

// Load statistics.
extern int32_t catalogueCount;
extern int32_t cometCount;
extern float faintestMagnitude;   // -99 until an object is loaded
extern float brightestMagnitude;  // 99 until an object is loaded
inline float& dimmestMagnitude = faintestMagnitude;
// Records left out because their position or magnitude is not finite or out
// of range, and comet lines left out because their elements are unusable.
extern int32_t skippedRecordCount;
extern int32_t skippedCometCount;

// Reads the comets, then the catalogue, drawing progress on the graphics
// screen. Ends the program (status -999) on an incompatible catalogue
// revision, and (status -1) on a comet with eccentricity 1 or more. Returns
// &catalogueList; count receives catalogueCount.
CatalogueObject* loadCatalogue(const std::string& cometPath, const std::string& starPath, int32_t& count,
                               bool skipPauses, double magnitudeLimit, int32_t starCountLimit);
// Reads the comet file; a missing file gives no comets and no message.
CometRecord* loadComets(const std::string& path, int32_t& count);
// The comet reader behind loadComets, for callers that handle its outcome
// themselves (the loader ends the program on Unbound).
enum class CometFileStatus { Complete, Unbound, OutOfMemory };
CometFileStatus readCometFile(std::FILE* file, CometRecord*& first, int32_t& count, int32_t& skipped,
                              char (&unboundLine)[kCometLineChars + 2]);
void freeCometList(CometRecord*& first);
// Frees both lists and resets the statistics (a later load starts afresh).
void clearCatalogue();

// The full path of the catalogue file that loadCatalogue was given.
const std::string& starFilePath();
// Decodes one record's 58 bytes field by field (little-endian).
StarRecord decodeStarRecord(const uint8_t* bytes);
// Reads record `index` from the catalogue file: 0, or -1 when the file cannot
// be opened or holds no whole record there. raw (optional) receives the bytes.
int readStarRecord(int32_t index, StarRecord& out, uint8_t* raw = nullptr);
// Reads every whole record of the catalogue file in order, calling visit with
// its number; stops early when visit returns false. -1 when the file cannot
// be opened or is not a catalogue, else 0.
int scanStarRecords(const std::function<bool(int32_t index, const StarRecord& record)>& visit);

// The name of an object type code ("SS" gives "Star"); an unknown code is
// returned unchanged.
const char* objectTypeName(const char* code);
