// The main menu's displays: the key that chooses each, what runs it, its
// pages among the help pages, and whether the shown stars are gathered first.
#pragma once

#include "displays/help_texts.h"
#include "shell/display_runs.h"

struct DisplayEntry {
    char menuKey;
    void (*run)(Session& session);
    HelpPageIndex helpPage;        // kNoHelpPage for none
    HelpPageIndex secondHelpPage;  // the orbit display's edge-on page
    bool preparesCatalogue;        // the sky views draw the catalogue
};

inline constexpr DisplayEntry kDisplayTable[] = {
    {'0', runHelpPages, kNoHelpPage, kNoHelpPage, false},
    {'1', runHorizonView, kHorizonHelpPage, kNoHelpPage, true},
    {'2', runZenithView, kZenithHelpPage, kNoHelpPage, true},
    {'3', runSkyMapView, kSkyMapHelpPage, kNoHelpPage, true},
    {'4', runOrbitDisplay, kOrbitTopHelpPage, kOrbitEdgeHelpPage, false},
    {'5', runJupiterDisplay, kJupiterHelpPage, kNoHelpPage, false},
    {'6', runSizesDisplay, kSizeHelpPage, kNoHelpPage, false},
    {'7', runDistanceReport, kNoHelpPage, kNoHelpPage, false},
    {'8', runRiseSetReport, kNoHelpPage, kNoHelpPage, false},
    {'9', runPositionReport, kNoHelpPage, kNoHelpPage, false},
};

// The entry for a menu key, or nullptr.
constexpr const DisplayEntry* findDisplay(int menuKey) {
    for (const DisplayEntry& e : kDisplayTable)
        if (e.menuKey == menuKey) return &e;
    return nullptr;
}
