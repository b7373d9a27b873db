// The per-user data directory: which path the settings give, when it is
// used, and how it is seeded from the shipped data.
#include "shell/user_data_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so the file is flushed and closed before the next statement can read
// it. An existing file is truncated. The parent folder must exist already, since a failed open
// goes unreported here.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string. Comparing the result with a non-empty
// text therefore also proves that the file exists.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets three trees under one scratch folder: the shipped data, a home, and an empty
// folder standing for the current directory. The settings travel in `places`, so no test depends
// on the real HOME or XDG_DATA_HOME.
class UserDataDirectoryTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        scratch = fs::temp_directory_path() / ("celovine_user_data_" + std::to_string(getpid()));
        // Clears what a killed run with the same process id may have left; a missing folder is no
        // error.
        fs::remove_all(scratch);
        shipped = scratch / "prefix" / "share" / "celovine";
        fs::create_directories(shipped);
        writeText(shipped / "starfile", "shipped stars");
        writeText(shipped / "cometfil", "shipped comets");
        writeText(shipped / "success.voc", "shipped sound");
        fs::create_directories(scratch / "home");
        fs::create_directories(scratch / "empty");
        // The order is installed data, XDG data home, home. XDG data home stays empty so that the
        // home decides the path, which is what userDirectory() expects.
        places = {shipped.string() + "/", "", (scratch / "home").string()};
    }
    void TearDown() override { fs::remove_all(scratch); }
    std::string emptyDirectory() const { return (scratch / "empty").string() + "/"; }
    // This has no trailing separator, while the path returned by prepareUserDataDirectory ends in
    // one; the comparisons add the "/" themselves.
    fs::path userDirectory() const { return scratch / "home" / ".local" / "share" / "celovine"; }

    fs::path scratch, shipped;
    UserDataPlaces places;
};

// An absolute XDG data home gets "celovine/" added, and an absolute HOME gets
// ".local/share/celovine/". A relative value counts as unset, so "data" with "/home/me" falls
// through to HOME, and "me" alone gives an empty path.
TEST_F(UserDataDirectoryTest, PathFromTheSettings) {
    struct Case {
        const char* label;
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"XDG data home first", "/data/me", "/home/me", "/data/me/celovine/"},
        {"XDG data home with its separator", "/data/me/", "/home/me", "/data/me/celovine/"},
        {"no XDG data home: under HOME", "", "/home/me", "/home/me/.local/share/celovine/"},
        {"a relative XDG data home is ignored", "data", "/home/me", "/home/me/.local/share/celovine/"},
        {"neither setting", "", "", ""},
        {"a relative HOME names nothing", "", "me", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(userDataDirectoryPath({"/usr/share/celovine/", c.xdgDataHome, c.home}), c.expected);
    }
}

// Neither .local nor anything below it exists under the home yet, so this call has to make the
// whole chain of folders as well as copy the three files.
TEST_F(UserDataDirectoryTest, FirstUseMakesAndSeedsTheDirectory) {
    EXPECT_EQ(prepareUserDataDirectory(places, emptyDirectory()).path, userDirectory().string() + "/");
    EXPECT_EQ(readText(userDirectory() / "starfile"), "shipped stars");
    EXPECT_EQ(readText(userDirectory() / "cometfil"), "shipped comets");
    EXPECT_EQ(readText(userDirectory() / "success.voc"), "shipped sound");
    // The .part name is used only while a copy is under way, so none may remain after a successful
    // run.
    EXPECT_FALSE(fs::exists(userDirectory() / "starfile.part"));
}

TEST_F(UserDataDirectoryTest, LaterRunsKeepTheUsersFilesAndRestoreMissingOnes) {
    // The first call does the seeding. It is an ASSERT because the rest of the test writes into
    // the folder it makes.
    ASSERT_FALSE(prepareUserDataDirectory(places, emptyDirectory()).path.empty());
    writeText(userDirectory() / "cometfil", "the user's comets");
    // This name is not among the shipped files, so it shows that files the seeding knows nothing
    // of survive too.
    writeText(userDirectory() / "celovine.mnu", "saved menu");
    // One file is changed and another removed, so the second call must decide file by file and not
    // by whether the folder exists.
    fs::remove(userDirectory() / "success.voc");
    EXPECT_EQ(prepareUserDataDirectory(places, emptyDirectory()).path, userDirectory().string() + "/");
    EXPECT_EQ(readText(userDirectory() / "cometfil"), "the user's comets");
    EXPECT_EQ(readText(userDirectory() / "celovine.mnu"), "saved menu");
    EXPECT_EQ(readText(userDirectory() / "success.voc"), "shipped sound");
}

TEST_F(UserDataDirectoryTest, InstalledUnderTheUsersOwnPrefixTheShippedDataIsTheUserDirectory) {
    // cmake --install --prefix ~/.local puts the shipped data where the user
    // directory is: it is used as it stands and nothing is copied over itself.
    fs::create_directories(userDirectory());
    // The text differs from the "shipped stars" of the fixture, so a copy from the wrong source
    // would show.
    writeText(userDirectory() / "starfile", "installed stars");
    UserDataPlaces ownPrefix = places;
    ownPrefix.installedData = userDirectory().string() + "/";
    EXPECT_EQ(prepareUserDataDirectory(ownPrefix, emptyDirectory()).path, userDirectory().string() + "/");
    EXPECT_EQ(readText(userDirectory() / "starfile"), "installed stars");
    // One entry means that the lone starfile has gained no .part file beside it and no other data
    // files.
    EXPECT_EQ(std::distance(fs::directory_iterator(userDirectory()), fs::directory_iterator()), 1);
}

TEST_F(UserDataDirectoryTest, NotUsedWhereItDoesNotApply) {
    // Data in the current directory is used as it always was.
    writeText(scratch / "empty" / "starfile", "local stars");
    // A starfile alone is enough to mark the current directory as holding data; no cometfil is
    // there.
    EXPECT_EQ(prepareUserDataDirectory(places, emptyDirectory()).path, "");
    // With the local file left in place, the cases below would give an empty path for this reason
    // and not for their own.
    fs::remove(scratch / "empty" / "starfile");
    // A program that is not installed has nothing to seed from.
    UserDataPlaces notInstalled = places;
    notInstalled.installedData.clear();
    EXPECT_EQ(prepareUserDataDirectory(notInstalled, emptyDirectory()).path, "");
    UserDataPlaces homeless = places;
    // XDG data home is already empty in `places`, so clearing the home leaves no setting to build
    // a path from.
    homeless.home.clear();
    EXPECT_EQ(prepareUserDataDirectory(homeless, emptyDirectory()).path, "");
    // None of these is a failure to be said on the screen.
    EXPECT_FALSE(prepareUserDataDirectory(notInstalled, emptyDirectory()).failed);
    EXPECT_FALSE(prepareUserDataDirectory(homeless, emptyDirectory()).failed);
    // Checked after the last call, so it covers every case above: a directory that is not used is
    // not made either.
    EXPECT_FALSE(fs::exists(userDirectory()));
}

TEST_F(UserDataDirectoryTest, AFileInTheWayIsReportedAndTheCurrentDirectoryKept) {
    // Only the parent folders are made, so the plain file written next takes the exact name the
    // data directory needs.
    fs::create_directories(userDirectory().parent_path());
    writeText(userDirectory(), "not a directory");
    testing::internal::CaptureStderr();
    EXPECT_EQ(prepareUserDataDirectory(places, emptyDirectory()).path, "");
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("Cannot prepare the data directory " + userDirectory().string()), std::string::npos)
        << error;
}

// A HOME that names no folder had the program make folders under the
// made-up path. It is named on standard error, reported as a failure (for
// the screen), and nothing is made.
TEST_F(UserDataDirectoryTest, HomePointingNowhereMadeFolders) {
    // The same mistake is tried through each setting in turn.
    for (const bool xdg : {false, true}) {
        SCOPED_TRACE(xdg ? "XDG data home" : "HOME");
        const fs::path nowhere = scratch / "no" / "such" / "home";
        // A fresh copy each time round. In the XDG case the home is still a good one, so the empty
        // path also shows that a bad XDG data home does not fall back to it.
        UserDataPlaces lost = places;
        (xdg ? lost.xdgDataHome : lost.home) = nowhere.string();
        testing::internal::CaptureStderr();
        const PreparedUserData prepared = prepareUserDataDirectory(lost, emptyDirectory());
        EXPECT_EQ(prepared.path, "");
        EXPECT_TRUE(prepared.failed);
        const std::string error = testing::internal::GetCapturedStderr();
        // The folder that must exist differs: HOME itself, but for XDG data home its parent, here
        // scratch/no/such.
        const fs::path named = xdg ? nowhere.parent_path() : nowhere;
        EXPECT_NE(error.find(named.string() + " is not a folder"), std::string::npos) << error;
        // Looks at the topmost missing folder, so even a partly made chain would be caught.
        EXPECT_FALSE(fs::exists(scratch / "no"));
    }
}

// A link planted at the passing name of a copy was written through.
TEST_F(UserDataDirectoryTest, PlantedLinkAtThePassingNameIsNotFollowed) {
    // The folder exists without a starfile, so the run has to copy one and meets the link at
    // starfile.part.
    fs::create_directories(userDirectory());
    writeText(scratch / "victim", "keep");
    fs::create_symlink(scratch / "victim", userDirectory() / "starfile.part");
    EXPECT_EQ(prepareUserDataDirectory(places, emptyDirectory()).path, userDirectory().string() + "/");
    // Writing through the link would have replaced "keep" with the shipped text.
    EXPECT_EQ(readText(scratch / "victim"), "keep");
    EXPECT_EQ(readText(userDirectory() / "starfile"), "shipped stars");
}

}  // namespace
