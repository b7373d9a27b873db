// Every test starts on the platform as the program finds it, as it would in
// a process of its own: the text screen (no graphics device left open by an
// earlier test, no mode remembered), no mouse driver state (no button still
// held, no counts, no mouse found), no voice output, the real clock (neither
// simulated nor frozen), no break pending or hooked, and the default action of
// the ending signals (no handler of an earlier test).
// Every suite starts with no catalogue loaded and the settings' defaults (a
// suite may load the catalogue once for its tests in SetUpTestSuite). The
// tests also run shuffled in one process, so what one test leaves must never
// reach another.
#include <gtest/gtest.h>

#include <csignal>

#include "catalogue/catalogue_files.h"
#include "devices/graphics.h"
#include "devices/mouse.h"
#include "devices/sound.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/mouse_driver.h"
#include "platform/process.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (plat::gfx::isOpen()) plat::gfx::close();
        forgetGraphicsMode();
        plat::mouse::resetDriver();
        forgetMouse();
        forgetSound();
        plat::clock::useSimulatedTime(false);
        plat::clock::thawLocalTime();
        plat::process::forgetBreaks();
        plat::process::setBreakHook(nullptr);
        for (int signal : kEndingSignals) std::signal(signal, SIG_DFL);
    }
    void OnTestSuiteStart(const ::testing::TestSuite&) override {
        clearCatalogue(testCatalogue());
        settings = Settings{};
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

}  // namespace
