// Loading of the shipped catalogue and comet file and of crafted bad files.
#include "catalogue/catalogue_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_catalogue.h"

namespace {

const std::string kDataDir = std::string(CELOVINE_SOURCE_DIR) + "/data/";
const std::string kCaseDir = std::string(CELOVINE_SOURCE_DIR) + "/tests/catalogue/data/";

// The comet path names no file, so a test's counts and indices come from the star file alone. The
// load's own status is dropped here: a refused file and an empty one both come back as 0, and
// tests that need the difference call loadCatalogue directly.
int32_t loadStars(const std::string& starFile, double magnitudeLimit = kNoMagnitudeLimit,
                  int32_t starCountLimit = 32767) {
    int32_t count = -1;
    loadCatalogue(testCatalogue(), kCaseDir + "no_such_cometfil", kCaseDir + starFile, true, magnitudeLimit,
                  starCountLimit);
    count = testCatalogue().count;
    return count;
}

// The walk starts at list.next because the list begins with a head node that is no object. The
// numbers are record positions in the star file, so they show gaps where records were skipped or
// filtered out.
std::vector<int32_t> loadedIndices() {
    std::vector<int32_t> indices;
    for (const CatalogueObject* o = testCatalogue().list.next; o != nullptr; o = o->next)
        indices.push_back(o->index);
    return indices;
}

// Unlike the star list, this one has no head node: comets points straight at the first record, or
// is null when there are none. The vector holds pointers to the catalogue's own records, not
// copies.
std::vector<const CometRecord*> comets() {
    std::vector<const CometRecord*> list;
    for (const CometRecord* c = testCatalogue().comets; c != nullptr; c = c->next) list.push_back(c);
    return list;
}

class CatalogueFilesTest : public ::testing::Test {
  protected:
    // Every test in the fixture fills the same testCatalogue(). Clearing it here, rather than at
    // the end of each body, also covers a test that a failed ASSERT leaves early.
    void TearDown() override { clearCatalogue(testCatalogue()); }
};

TEST_F(CatalogueFilesTest, ShippedFilesLoadCompletely) {
    int32_t count = 0;
    const std::string starFile = kDataDir + "starfile";
    loadCatalogue(testCatalogue(), kDataDir + "cometfil", starFile, true, kNoMagnitudeLimit, 32767);
    count = testCatalogue().count;
    // The file is a 4-byte header followed by records of 58 bytes, so 3 records make 4 + 3 * 58 =
    // 178 bytes. The division alone would hide a partial last record, which the remainder check
    // below catches.
    const auto records = int32_t((std::filesystem::file_size(starFile) - 4) / 58);
    EXPECT_EQ((std::filesystem::file_size(starFile) - 4) % 58, 0u);
    EXPECT_GT(records, 11000);
    EXPECT_EQ(count, records);
    EXPECT_EQ(testCatalogue().count, records);
    EXPECT_EQ(testCatalogue().skippedRecords, 0);
    // With nothing skipped, the last object in the list must carry the number of the last record,
    // counted from 0.
    EXPECT_EQ(loadedIndices().back(), records - 1);
    EXPECT_NEAR(testCatalogue().brightestMagnitude, -1.44, 0.05);
    EXPECT_GT(testCatalogue().faintestMagnitude, 12.0f);
    EXPECT_LE(testCatalogue().faintestMagnitude, 13.0f);
    EXPECT_GE(testCatalogue().cometCount, 40);
    EXPECT_EQ(testCatalogue().skippedComets, 0);
    EXPECT_EQ(int(comets().size()), testCatalogue().cometCount);
}

TEST_F(CatalogueFilesTest, ShippedCatalogueHoldsSiriusAndFindableNames) {
    loadCatalogue(testCatalogue(), kDataDir + "cometfil", kDataDir + "starfile", true, kNoMagnitudeLimit,
                  32767);
    StarRecord sirius;
    // readStarRecord takes a record number and no file name, so the load above has to come first.
    // The number is taken from the first listed object, since the name and constellation are read
    // back from its record.
    ASSERT_EQ(readStarRecord(testCatalogue().list.next->index, sirius), 0);
    EXPECT_STREQ(sirius.name, "Sirius");
    EXPECT_STREQ(sirius.constellation, "Canis Major");
    EXPECT_NEAR(sirius.rightAscension, 6.75, 0.01);
    EXPECT_NEAR(sirius.declination, -16.7, 0.05);
    EXPECT_NEAR(sirius.magnitude, -1.46, 0.05);
    EXPECT_STREQ(objectTypeName(sirius.typeCode), "Star");

    int found = 0;
    ASSERT_EQ(scanStarRecords([&](int32_t, const StarRecord& r) {
                  // The fourth character compared is the space, so a name such as "M310" does not
                  // match, while more text may follow "M31 ".
                  if (std::strncmp(r.name, "M31 ", 4) == 0) {
                      EXPECT_STREQ(r.constellation, "Andromeda");
                      EXPECT_STREQ(objectTypeName(r.typeCode), "Spiral Galaxy");
                      ++found;
                  }
                  if (std::strcmp(r.name, "Polaris") == 0) {
                      EXPECT_STREQ(r.constellation, "Ursa Minor");
                      ++found;
                  }
                  return true;
              }),
              0);
    // The checks inside the callback run only on a match. Without this count, a scan that met
    // neither name would pass.
    EXPECT_EQ(found, 2);
}

TEST_F(CatalogueFilesTest, CraftedStarFilesKeepWhatWasGood) {
    struct Case {
        const char* label;
        const char* file;
        // File indices of the records that survive, in list order. In the row with {0, 5} and 5
        // skipped, records 1 to 4 and one after 5 are dropped, and record 5 keeps its number.
        std::vector<int32_t> kept;
        int32_t skipped;
    };
    const Case cases[] = {
        {"short last record ignored", "star_short_tail", {0, 1, 2}, 0},
        {"non-finite or off-sphere records skipped", "star_bad_values", {0, 5}, 5},
        {"header and no records", "star_header_only", {}, 0},
        {"revision 1000.0 accepted", "star_revision_1000", {0, 1}, 0},
        {"missing file", "no_such_starfile", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Nothing is cleared between the cases, so each load must also replace what the one before
        // it left.
        EXPECT_EQ(loadStars(c.file), int32_t(c.kept.size()));
        EXPECT_EQ(loadedIndices(), c.kept);
        EXPECT_EQ(testCatalogue().skippedRecords, c.skipped);
    }
    // These two checks rely on the missing file being the last row of the table. 99 and -99 are
    // the values that stand when no object has set a brightest or faintest magnitude; a row that
    // loads stars would leave others.
    EXPECT_EQ(testCatalogue().brightestMagnitude, 99.0f);  // the missing file loaded nothing
    EXPECT_EQ(testCatalogue().faintestMagnitude, -99.0f);
}

TEST_F(CatalogueFilesTest, LimitsKeepFileIndices) {
    // The kept objects run from magnitude 2.0 to 3.0, so this limit does not cut off numbers
    // larger than itself.
    EXPECT_EQ(loadStars("star_magnitudes", 2.0), 3);
    EXPECT_EQ(loadedIndices(), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_FLOAT_EQ(testCatalogue().brightestMagnitude, 2.0f);
    EXPECT_FLOAT_EQ(testCatalogue().faintestMagnitude, 3.0f);
    StarRecord record;
    // The first object kept is record 1. Reading by its list position, 0, would fetch a record
    // that the limit dropped.
    ASSERT_EQ(readStarRecord(testCatalogue().list.next->index, record), 0);
    EXPECT_FLOAT_EQ(record.magnitude, 2.1f);

    // A count limit of 0 means no objects at all, not an unlimited number.
    EXPECT_EQ(loadStars("star_magnitudes", kNoMagnitudeLimit, 0), 0);
    EXPECT_EQ(testCatalogue().list.next, nullptr);
    EXPECT_EQ(loadStars("star_magnitudes", kNoMagnitudeLimit, 2), 2);
}

TEST_F(CatalogueFilesTest, TextFieldsStayWithinTheirBytes) {
    ASSERT_EQ(loadStars("star_unterminated"), 1);
    StarRecord r;
    uint8_t raw[kStarRecordBytes];
    // The name fills its 21 bytes and the constellation its 17, with no terminator in the file, so
    // the reader has to end each text itself or it would run on into the next field. The optional
    // third argument receives the record's bytes as they stand in the file.
    ASSERT_EQ(readStarRecord(0, r, raw), 0);
    EXPECT_EQ(std::string(r.name), std::string(21, 'N'));
    EXPECT_EQ(std::string(r.constellation), std::string(17, 'C'));
    EXPECT_STREQ(r.typeCode, "SSx");
    EXPECT_STREQ(r.spectralType, "K5Z");
    EXPECT_STREQ(objectTypeName(r.typeCode), "SSx");  // not taken for "SS"
    EXPECT_EQ(raw[0], 0xff);
    // The file holds one record, number 0, so 1 is the first number past the end.
    EXPECT_EQ(readStarRecord(1, r), -1);  // no record there
    EXPECT_EQ(readStarRecord(-1, r), -1);
}

// 70000 records exceed both the signed and the unsigned 16-bit range. Cut to 16 bits, the last
// number, 69999, would become 69999 - 65536 = 4463.
TEST_F(CatalogueFilesTest, RecordNumbersPassSixteenBits) {
    // The process id keeps test runs at the same time from writing to one file.
    const std::string path = testing::TempDir() + "celovine_big_starfile_" + std::to_string(getpid());
    {
        // The stream lives in its own block so that it is flushed and closed before the load reads
        // the file.
        std::ofstream out(path, std::ios::binary);
        const float revision = 5.3f;
        out.write(reinterpret_cast<const char*>(&revision), 4);
        uint8_t record[kStarRecordBytes] = {};
        for (int32_t n = 0; n < 70000; ++n) {
            const float mag = float(n % 100) / 10.0f;
            // Right ascension rises with the record number and stays below 24 hours, which gives
            // each record a value that identifies it. Record 69999 gets about 23.9997, record 4463
            // about 1.53.
            const float ra = float(n) / 70000.0f * 24.0f;
            // Offset 2 is not aligned for a float, so the value is copied in as bytes instead of
            // being stored through a float pointer.
            std::memcpy(record + 2, &ra, 4);
            std::memcpy(record + 48, &mag, 4);
            out.write(reinterpret_cast<const char*>(record), sizeof record);
        }
    }
    // The count limit is raised well above 70000, because the 32767 used elsewhere would end the
    // load early.
    loadCatalogue(testCatalogue(), kCaseDir + "no_such_cometfil", path, true, kNoMagnitudeLimit, 1000000);
    EXPECT_EQ(testCatalogue().count, 70000);
    const CatalogueObject* o = testCatalogue().list.next;
    while (o->next != nullptr) o = o->next;
    EXPECT_EQ(o->index, 69999);
    StarRecord r;
    ASSERT_EQ(readStarRecord(69999, r), 0);
    EXPECT_FLOAT_EQ(r.rightAscension, o->rightAscension);
    std::filesystem::remove(path);
}

// The loader says why on the error stream and leaves the end to the program.
TEST_F(CatalogueFilesTest, IncompatibleRevisionsAreRefusedWithTheirMessage) {
    // The NaN file matters because every ordered comparison with NaN is false: a test that only
    // asks whether the revision is too low or too high would let it through.
    const char* files[] = {"star_revision_5_2", "star_revision_1000_5", "star_revision_nan",
                           "star_truncated_header"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        int32_t count = -1;
        testing::internal::CaptureStderr();
        const CatalogueLoad load = loadCatalogue(testCatalogue(), kCaseDir + "no_such_cometfil",
                                                 kCaseDir + file, true, kNoMagnitudeLimit, 32767);
        count = testCatalogue().count;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(load, CatalogueLoad::IncompatibleCatalogue);
        EXPECT_EQ(count, 0);
        EXPECT_NE(said.find("NOT compatible with this version"), std::string::npos) << said;
        if (std::string(file) == "star_revision_5_2") {
            EXPECT_NE(said.find("Your version:5.20  You need:5.30"), std::string::npos) << said;
        }
    }
}

// Regression: the comet file had no bound: a million comets took gigabytes
// and a minute a pass. Reading stops after kCometsReadLimit usable comets
// and says so; lines that are skipped do not count towards it.
TEST_F(CatalogueFilesTest, CometFileHadNoBound) {
    // mkdtemp replaces the X characters in place, so this must be a writable array, and the folder
    // name can be copied only after the call.
    char pattern[] = "/tmp/celovine_comets_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    // A file with exactly kCometsReadLimit usable comets counts as complete; only one with more is
    // reported as bounded.
    for (const int32_t lines : {kCometsReadLimit, kCometsReadLimit + 3}) {
        std::ofstream file(folder + "/cometfil");
        file << "p 1990.0 10 20 5.0 0 0.5 3.0 Unusable\n";  // an axis of 0 is skipped
        for (int32_t i = 0; i < lines; ++i)
            file << "p 1986.1 170.0 58.1 76.0 17.9 0.967 162.2 C" << i << "\n";
        // The stream is still in scope during the load, so it has to be closed by hand for all
        // lines to be in the file.
        file.close();
        int32_t count = 0;
        EXPECT_EQ(loadComets(testCatalogue(), folder + "/cometfil"),
                  lines > kCometsReadLimit ? CometFileStatus::Bounded : CometFileStatus::Complete);
        count = testCatalogue().cometCount;
        EXPECT_EQ(count, kCometsReadLimit);
        EXPECT_EQ(testCatalogue().cometLimitReached, lines > kCometsReadLimit);
        // Names count from C0, so the last one kept is the limit minus 1. The unusable first line
        // has used up no place.
        EXPECT_STREQ(comets().back()->name, ("C" + std::to_string(kCometsReadLimit - 1)).c_str());
    }
    std::filesystem::remove_all(folder);
}

TEST_F(CatalogueFilesTest, CometLinesKeepTheirOwnFields) {
    int32_t count = 0;
    loadComets(testCatalogue(), kCaseDir + "comet_cases");
    count = testCatalogue().cometCount;
    const auto list = comets();
    // These stop the test on a wrong count, since the entries 0 to 5 are indexed below.
    ASSERT_EQ(count, 6);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(testCatalogue().skippedComets, 6);

    const CometRecord& halley = *list[0];
    EXPECT_EQ(halley.kind, kKindPeriodicComet);
    EXPECT_STREQ(halley.name, "Halley");
    const double periodic[] = {halley.perihelionDate, halley.perihelionLongitude, halley.nodeLongitude,
                               halley.period,         halley.semiMajorAxis,       halley.eccentricity,
                               halley.inclination,    halley.perihelionDistance};
    // The first seven values follow the order of the fields on a "p" line. The last is 0 because
    // such a line gives no perihelion distance.
    const double expected[] = {1986.1, 170.0, 58.1, 76.0, 17.9, 0.967, 162.2, 0.0};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(periodic[i], expected[i]) << "field " << i;

    const CometRecord& parabolic = *list[1];
    EXPECT_EQ(parabolic.kind, kKindParabolicComet);
    EXPECT_DOUBLE_EQ(parabolic.perihelionDistance, 0.5);
    EXPECT_DOUBLE_EQ(parabolic.perihelionLongitude, 300.0);
    EXPECT_DOUBLE_EQ(parabolic.nodeLongitude, 200.0);
    EXPECT_DOUBLE_EQ(parabolic.inclination, 10.0);
    EXPECT_EQ(parabolic.period + parabolic.semiMajorAxis + parabolic.eccentricity, 0.0);

    EXPECT_DOUBLE_EQ(list[2]->inclination, 0.0);  // not left from the line before
    EXPECT_STREQ(list[2]->name, "");
    EXPECT_EQ(list[3]->kind, kKindPeriodicComet);  // capital P
    // The name is cut to 21 characters.
    EXPECT_STREQ(list[3]->name, "AVeryLongCometNameTha");
    EXPECT_STREQ(list[4]->name, "LongLine");  // the excess of the long line is no comet
    EXPECT_STREQ(list[5]->name, "NoLineEnd");
}

TEST_F(CatalogueFilesTest, MissingCometFileGivesNoComets) {
    int32_t count = 7;
    // A missing comet file is not an error: the status is the same as for a file read to its end.
    EXPECT_EQ(loadComets(testCatalogue(), kCaseDir + "no_such_cometfil"), CometFileStatus::Complete);
    count = testCatalogue().cometCount;
    EXPECT_EQ(testCatalogue().comets, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(testCatalogue().cometCount, 0);
}

// An eccentricity of exactly 1.0 is already refused. Where other unusable lines are skipped and
// counted, this one ends the reading, and the line is printed on standard output ahead of the
// reason.
TEST_F(CatalogueFilesTest, UnboundCometStopsTheLoadWithItsLine) {
    testing::internal::CaptureStdout();
    const CometFileStatus status = loadComets(testCatalogue(), kCaseDir + "comet_eccentric");
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, CometFileStatus::Unbound);
    EXPECT_EQ(said, "p 1990.0 10 20 5.0 2.9 1.0 3.0 Unbound\nEccentricity must be less 1.0\n");

    testing::internal::CaptureStdout();
    // The star file here is the shipped one, so the result can come only from the comet file.
    const CatalogueLoad load = loadCatalogue(testCatalogue(), kCaseDir + "comet_eccentric",
                                             kDataDir + "starfile", true, kNoMagnitudeLimit, 32767);
    // The text is not needed, but this call ends the capture; left open, it would swallow later
    // output and make the next CaptureStdout fail.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(load, CatalogueLoad::UnboundComet);
}

// A code without a name comes back unchanged, so "XX" gives "XX" and an empty code gives an empty
// text.
TEST(ObjectTypeNameTest, NamesEveryCode) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {{"SS", "Star"},
                 {"GP", "Sphereical Galaxy"},
                 {"GE", "Eliptical Cluster"},
                 {"GY", "Yound Galaxy"},
                 {"N", "Nova"},
                 {"SN", "Super Nova Remnant"},
                 {"QS", "Quasar"},
                 {"XX", "XX"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_STREQ(objectTypeName(c.code), c.name) << c.code;
}

}  // namespace
