// Loading of the star catalogue and the comet file into the in-memory lists,
// and the later reads of single catalogue records by their number.
#include "catalogue/catalogue_files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "catalogue/loader_screen.h"
#include "catalogue/star_motions.h"
#include "platform/printable_text.h"
#include "platform/regular_file.h"

namespace {

std::string starPath;

constexpr int kReserveBytes = 32000;
// The missing catalogue's note, top-aligned below its line.
constexpr int kMissingNoteGap = 28;
// How often a long read shows its progress and looks at the input, in
// records (about 4 MB, a few milliseconds of reading); a catalogue of
// ordinary size is read before the first look.
constexpr int32_t kProgressRecords = 65536;
constexpr size_t kStarFileBufferBytes = 64 * 1024;
// The note under the count when the read stopped at its bound.
constexpr const char* kRecordLimitFormat = "Records past %d not read";
constexpr int kLimitLineOffset = 25;

uint32_t readLittleEndian32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// A little-endian IEEE single; copied bit for bit (memcpy rather than
// std::bit_cast, which not every standard library of the supported
// toolchains has yet).
float readFloat(const uint8_t* bytes) {
    const uint32_t bits = readLittleEndian32(bytes);
    float value = 0;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Copies a text field of `size` bytes, stopping at its first zero; the
// destination (size + 1 bytes) is always zero-terminated.
void readText(const uint8_t* bytes, int size, char* out) {
    int n = 0;
    while (n < size && bytes[n] != 0) {
        out[n] = char(bytes[n]);
        ++n;
    }
    out[n] = '\0';
}

// A record is usable when its position lies on the sphere and its magnitude
// is a plausible finite value.
bool usableRecord(const StarRecord& r) {
    return std::isfinite(r.rightAscension) && std::isfinite(r.declination) && std::isfinite(r.magnitude) &&
           r.rightAscension >= 0.0f && r.rightAscension <= 24.0f && r.declination >= -90.0f &&
           r.declination <= 90.0f && r.magnitude >= -30.0f && r.magnitude <= 30.0f;
}

void freeComets(Catalogue& c) {
    freeCometList(c.comets);
    c.cometCount = 0;
    c.skippedComets = 0;
    c.cometLimitReached = false;
}

void freeObjects(Catalogue& c) {
    CatalogueObject* object = c.list.next;
    while (object != nullptr) {
        CatalogueObject* next = object->next;
        delete object;
        object = next;
    }
    c.list = CatalogueObject{};
    c.count = 0;
    c.skippedRecords = 0;
    c.faintestMagnitude = -99.0f;
    c.brightestMagnitude = 99.0f;
}

// Opens the catalogue file and reads its revision; nullptr when the file
// cannot be opened, with opened telling why. revision is NaN when the header
// is incomplete. Only a regular file is a catalogue: a folder, a FIFO or a
// device of that name counts as not found.
std::FILE* openStarFile(const std::string& path, float& revision, plat::OpenResult& opened) {
    std::FILE* file = plat::openRegularFile(path.c_str(), "rb", &opened);
    if (file == nullptr) return nullptr;
    // The file is read from end to end: in large pieces, not the stream's 4 KB.
    std::setvbuf(file, nullptr, _IOFBF, kStarFileBufferBytes);
    uint8_t header[kStarFileHeaderBytes];
    revision = std::fread(header, 1, sizeof header, file) == sizeof header ? readFloat(header) : NAN;
    return file;
}

bool compatibleRevision(float revision) {
    return std::isfinite(revision) && double(revision) >= kOldestStarFileRevision &&
           double(revision) <= kNewestStarFileRevision;
}

// The refusal of an incompatible catalogue: graphics left, then the message.
void refuseStarFile(std::FILE* file, const std::string& path, float revision) {
    std::fclose(file);
    leaveLoaderGraphics();
    std::fprintf(stderr, "%s NOT compatible with this version\n", plat::printableText(path).c_str());
    std::fprintf(stderr, "Your version:%1.2f  You need:%1.2f\n", std::isfinite(revision) ? revision : 0.0,
                 kOldestStarFileRevision);
    std::fflush(stderr);
}

void showHeading(const Catalogue& catalogue, double magnitudeLimit, float revision) {
    char text[96];
    if (magnitudeLimit == kNoMagnitudeLimit) {
        std::snprintf(text, sizeof text, "Reading STARFILE. (Rev %1.1f)", double(revision));
    } else {
        std::snprintf(text, sizeof text, "Reading STARFILE. > %1.2lf (Rev %1.1f)", magnitudeLimit,
                      double(revision));
    }
    const LoaderLayout layout = loaderLayout();
    showLoaderText(text, layout.baseY - 5, false, 11);
    std::snprintf(text, sizeof text,
                  catalogue.cometLimitReached ? "%d Comets Loaded, more not read" : "%d Comets Loaded",
                  int(catalogue.cometCount));
    showLoaderText(text, layout.baseY - 10, true, 10);
}

// Shows how many records have been read, over the previous count (erased by
// drawing it again in black) on the line the final count takes later.
void showRecordsRead(int32_t records, char (&shown)[48]) {
    const LoaderLayout layout = loaderLayout();
    if (shown[0] != '\0') showLoaderText(shown, layout.lastLineY, false, 0);
    if (records < 0) {
        shown[0] = '\0';
        return;
    }
    std::snprintf(shown, sizeof shown, "%d Records Read", int(records));
    showLoaderText(shown, layout.lastLineY, false, 10);
}

// The note under the count line when the read stopped at its bound.
void showRecordLimit() {
    char text[48];
    std::snprintf(text, sizeof text, kRecordLimitFormat, int(kStarRecordsReadLimit));
    showLoaderText(text, loaderLayout().lastLineY + kLimitLineOffset, false, 12);
}

// Appends one record to the list as the object of file position n.
bool appendObject(Catalogue& c, CatalogueObject*& last, const StarRecord& record, int32_t n) {
    auto* object = new (std::nothrow) CatalogueObject;
    if (object == nullptr) return false;
    object->index = n;
    object->rightAscension = record.rightAscension;
    object->declination = record.declination;
    object->magnitude = record.magnitude;
    last->next = object;
    last = object;
    if (object->magnitude > c.faintestMagnitude) c.faintestMagnitude = object->magnitude;
    if (object->magnitude < c.brightestMagnitude) c.brightestMagnitude = object->magnitude;
    ++c.count;
    return true;
}

// Reads the records after the header into the list, counting every whole
// record read in n, and at most kStarRecordsReadLimit of them. When memory
// runs out the reserve is released at once. A long read shows its progress
// and looks at the input now and then, so that a break is seen.
void readObjects(Catalogue& c, std::FILE* file, double magnitudeLimit, int32_t starCountLimit,
                 void*& reserve) {
    CatalogueObject* last = &c.list;
    uint8_t bytes[kStarRecordBytes];
    char shown[48] = "";
    int32_t n = 0;
    for (; std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes; ++n) {
        if (c.count >= starCountLimit) break;
        if (n == kStarRecordsReadLimit) {
            showRecordLimit();
            break;
        }
        if (n % kProgressRecords == 0 && n > 0) {
            showRecordsRead(n, shown);
            loaderPoll();
        }
        const StarRecord record = decodeStarRecord(bytes);
        if (!usableRecord(record)) {
            ++c.skippedRecords;
            continue;
        }
        if (double(record.magnitude) < magnitudeLimit) continue;
        if (!appendObject(c, last, record, n)) {
            std::free(reserve);
            reserve = nullptr;
            loaderFailureCue(3);
            break;
        }
    }
    showRecordsRead(-1, shown);
}

}  // namespace

StarRecord decodeStarRecord(const uint8_t* bytes) {
    StarRecord r;
    r.rightAscension = readFloat(bytes + 2);
    r.declination = readFloat(bytes + 6);
    readText(bytes + 10, 17, r.constellation);
    readText(bytes + 27, 21, r.name);
    r.magnitude = readFloat(bytes + 48);
    readText(bytes + 52, 3, r.typeCode);
    readText(bytes + 55, 3, r.spectralType);
    return r;
}

void clearCatalogue(Catalogue& catalogue) {
    freeComets(catalogue);
    freeObjects(catalogue);
}

Catalogue::~Catalogue() {
    clearCatalogue(*this);
}

void useStarFile(const std::string& path) {
    starPath = path;
    loadStarMotions(starMotionPathBeside(path));
}

const std::string& starFilePath() {
    return starPath;
}

// Loads the comets, then the catalogue, with progress lines on the graphics
// screen. A short last record is ignored; records with a position off the
// sphere or a non-finite magnitude are skipped and counted.
CatalogueLoad loadCatalogue(Catalogue& catalogue, const std::string& cometPath, const std::string& starFile,
                            bool skipPauses, double magnitudeLimit, int32_t starCountLimit) {
    clearCatalogue(catalogue);
    starPath = starFile;
    loadStarMotions(starMotionPathBeside(starFile));
    if (loadComets(catalogue, cometPath) == CometFileStatus::Unbound) return CatalogueLoad::UnboundComet;
    void* reserve = std::malloc(kReserveBytes);
    const LoaderLayout layout = loaderLayout();
    float revision = 0;
    plat::OpenResult opened = plat::OpenResult::Missing;
    std::FILE* file = openStarFile(starFile, revision, opened);
    if (file == nullptr) {
        showLoaderText(
            opened == plat::OpenResult::Unreadable ? "STARFILE. cannot be read" : "STARFILE. not found",
            layout.baseY, false, 12);
        showMissingCatalogueNote(layout.baseY + kMissingNoteGap);
        loaderFailureCue(5);
        if (!skipPauses) loaderPause(3000);
        std::free(reserve);
        return CatalogueLoad::Loaded;
    }
    if (!compatibleRevision(revision)) {
        refuseStarFile(file, starFile, revision);
        std::free(reserve);
        return CatalogueLoad::IncompatibleCatalogue;
    }
    showHeading(catalogue, magnitudeLimit, revision);
    readObjects(catalogue, file, magnitudeLimit, starCountLimit, reserve);
    std::fclose(file);
    char text[48];
    std::snprintf(text, sizeof text, "%d Objects Loaded", int(catalogue.count));
    showLoaderText(text, layout.lastLineY, false, 10);
    if (!skipPauses) loaderPause(3000);
    std::free(reserve);
    return CatalogueLoad::Loaded;
}

int readStarRecord(int32_t index, StarRecord& out, uint8_t* raw) {
    if (index < 0) return -1;
    std::FILE* file = plat::openRegularFile(starPath.c_str(), "rb");
    if (file == nullptr) return -1;
    uint8_t bytes[kStarRecordBytes];
    const long offset = long(kStarFileHeaderBytes) + long(kStarRecordBytes) * long(index);
    const bool ok =
        std::fseek(file, offset, SEEK_SET) == 0 && std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
    std::fclose(file);
    if (!ok) return -1;
    out = decodeStarRecord(bytes);
    if (raw != nullptr) std::memcpy(raw, bytes, sizeof bytes);
    return 0;
}

int scanStarRecords(const std::function<bool(int32_t index, const StarRecord& record)>& visit) {
    float revision = 0;
    plat::OpenResult opened = plat::OpenResult::Missing;
    std::FILE* file = openStarFile(starPath, revision, opened);
    if (file == nullptr) return -1;
    if (!compatibleRevision(revision)) {
        std::fclose(file);
        return -1;
    }
    uint8_t bytes[kStarRecordBytes];
    for (int32_t n = 0; std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes; ++n) {
        if (!visit(n, decodeStarRecord(bytes))) break;
    }
    std::fclose(file);
    return 0;
}
