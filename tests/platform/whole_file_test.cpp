// Files written whole: what is left behind by a run that ends in the middle,
// names at the length limit, and the targets that are not regular files.
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/celovine_whole_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string names() const {
        std::string text;
        for (const auto& entry : fs::directory_iterator(folder))
            text += entry.path().filename().string() + " ";
        return text;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path folder;
};

// Regression: a signal that ended the process between the temporary file's
// creation and its rename left the temporary file in the folder.
TEST_F(WholeFileTest, SignalDuringAWriteLeftTheTemporaryFile) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            plat::removeTemporaryFileOnSignals();
            plat::Replacement replacement;
            if (!plat::beginReplacement((folder / "chart.png").string(), replacement)) ::_exit(3);
            std::fputs("half a chart", replacement.file);
            std::raise(signal);
            ::_exit(4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << " " << status;
        EXPECT_EQ(names(), "") << signal;
    }
}

// Regression: a run killed outright (kill -9) leaves its temporary file; the
// next save removed none. Those of the same target older than a day go; a
// fresh one (another instance writing now) and other names stay.
TEST_F(WholeFileTest, TemporaryFilesOfKilledRunsPiledUp) {
    const fs::path target = folder / "celovine.mnu";
    const char* kept[] = {"celovine.mnu.fresh1", "celovine.mnu.old", "other.mnu.AbC123", "celovine.mnu"};
    for (const char* name : kept) std::ofstream(folder / name) << "x";
    std::ofstream(folder / "celovine.mnu.AbC123") << "x";
    const time_t twoDaysAgo = ::time(nullptr) - 2 * 24 * 3600;
    const utimbuf old{twoDaysAgo, twoDaysAgo};
    for (const char* name : {"celovine.mnu.AbC123", "celovine.mnu.old", "other.mnu.AbC123"})
        ASSERT_EQ(::utime((folder / name).c_str(), &old), 0);
    plat::removeStaleTemporaries(target.string(), 24 * 3600);
    EXPECT_FALSE(fs::exists(folder / "celovine.mnu.AbC123"));
    for (const char* name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

// Regression: a name of 249 to 255 bytes could not be written, the temporary
// name (the name and ".XXXXXX") being longer than a folder entry allows.
TEST_F(WholeFileTest, NamesNearTheLengthLimitFailedForTheTemporaryName) {
    for (size_t length : {248u, 249u, 255u}) {
        const fs::path target = folder / std::string(length, 'n');
        std::string error;
        EXPECT_TRUE(plat::writeWholeFile(target.string(), "table", 5, error)) << length << ": " << error;
        EXPECT_EQ(read(target), "table") << length;
        fs::remove(target);
        EXPECT_EQ(names(), "") << length;
    }
}

// Regression: a link was replaced by a regular file, so a link to standard
// output (or /dev/stdout) got nothing and was lost. A link to a regular file
// has that file replaced; one to anything else is written through.
TEST_F(WholeFileTest, LinksWereReplacedInsteadOfWrittenThrough) {
    std::ofstream(folder / "real.txt") << "old";
    fs::create_symlink(folder / "real.txt", folder / "to-file");
    fs::create_symlink("/dev/null", folder / "to-device");
    std::string error;
    ASSERT_TRUE(plat::writeWholeFile((folder / "to-file").string(), "new", 3, error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder / "to-file"));
    EXPECT_EQ(read(folder / "real.txt"), "new");
    ASSERT_TRUE(plat::writeWholeFile((folder / "to-device").string(), "new", 3, error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder / "to-device"));
    EXPECT_EQ(fs::read_symlink(folder / "to-device"), "/dev/null");
}

}  // namespace
