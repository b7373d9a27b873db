// The star catalogue file ("starfile", binary 58-byte records) and the comet
// file ("cometfil", text), read into a Catalogue (catalogue/catalogue.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "catalogue/catalogue.h"
#include "core/catalogue_records.h"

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
// Longest comet line read as one line.
constexpr int kCometLineChars = 132;
// The most comets the comet file gives, as the star file's records are
// bounded: each is computed and drawn at every pass, so a file of a million
// would hold a display for a minute and take memory by the gigabyte.
constexpr int32_t kCometsReadLimit = 32767;

// What loading came to. Loaded: the lists are there (a missing or short
// file gives fewer objects, or none). The other two mean the program must
// end, which the caller does: IncompatibleCatalogue (status -999), with the
// catalogue's message already on standard error and graphics left;
// UnboundComet (status -1, no cue), with the comet's line and the message
// already on standard output.
enum class CatalogueLoad { Loaded, IncompatibleCatalogue, UnboundComet };

// Reads the comets, then the catalogue, into the catalogue (emptied first),
// drawing progress on the graphics screen.
CatalogueLoad loadCatalogue(Catalogue& catalogue, const std::string& cometPath, const std::string& starPath,
                            bool skipPauses, double magnitudeLimit, int32_t starCountLimit);
// Reads the comet file into the catalogue's comets (the earlier ones freed;
// their count in cometCount); a missing file gives no comets and no
// message. A comet with an eccentricity of 1 or more stops the reading with
// its line and a message on standard output (Unbound); a comet past the
// first kCometsReadLimit stops it quietly (Bounded).
enum class CometFileStatus { Complete, Unbound, OutOfMemory, Bounded };
CometFileStatus loadComets(Catalogue& catalogue, const std::string& path);
// The comet reader behind loadComets.
CometFileStatus readCometFile(std::FILE* file, CometRecord*& first, int32_t& count, int32_t& skipped,
                              char (&unboundLine)[kCometLineChars + 2]);
void freeCometList(CometRecord*& first);
// Frees both lists and resets the statistics (a later load starts afresh).
void clearCatalogue(Catalogue& catalogue);

// The full path of the catalogue file that loadCatalogue was given.
const std::string& starFilePath();
// Decodes one record's 58 bytes field by field (little-endian).
StarRecord decodeStarRecord(const uint8_t* bytes);
// Reads record `index` from the catalogue file: 0, or -1 when the file cannot
// be opened or holds no whole record there. raw (optional) receives the bytes.
int readStarRecord(int32_t index, StarRecord& out, uint8_t* raw = nullptr);
// Names the star file that readStarRecord and scanStarRecords read, and reads
// the stars' motions beside it, without loading the object lists (for a
// table that looks objects up by name).
void useStarFile(const std::string& path);
// Reads every whole record of the catalogue file in order, calling visit with
// its number; stops early when visit returns false. -1 when the file cannot
// be opened or is not a catalogue, else 0.
int scanStarRecords(const std::function<bool(int32_t index, const StarRecord& record)>& visit);

// The name of an object type code ("SS" gives "Star"); an unknown code is
// returned unchanged.
const char* objectTypeName(const char* code);
