// The main menu's display table against the menu's own lists and the help
// pages: every offered key runs a display, every entry is offered, and every
// display's help page belongs to one entry.
#include "shell/display_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menus/main_menu_entries.h"

namespace {

// The keys that the menu's display lines offer as "k - Name".
std::set<char> offeredKeys() {
    std::set<char> keys;
    for (const MenuLine& line : kDisplayLines) {
        const std::string text = line.text;
        for (size_t at = text.find(" - "); at != std::string::npos; at = text.find(" - ", at + 1))
            if (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9') keys.insert(text[at - 1]);
    }
    return keys;
}

TEST(DisplayTableTest, TheMenuOffersEveryDisplayAndOnlyThose) {
    std::set<char> tableKeys;
    for (const DisplayEntry& e : kDisplayTable) {
        EXPECT_TRUE(tableKeys.insert(e.menuKey).second) << "key " << e.menuKey << " twice";
        EXPECT_NE(e.run, nullptr) << e.menuKey;
    }
    EXPECT_EQ(offeredKeys(), tableKeys);
    for (const auto& row : kMouseLineKeys)
        for (int key : row)
            if (key >= '0' && key <= '9') {
                EXPECT_NE(findDisplay(key), nullptr) << char(key);
            }
    EXPECT_EQ(findDisplay('i'), nullptr);
}

TEST(DisplayTableTest, EachDisplayHelpPageBelongsToOneEntry) {
    std::multiset<int> pages;
    for (const DisplayEntry& e : kDisplayTable)
        for (HelpPageIndex page : {e.helpPage, e.secondHelpPage})
            if (page != kNoHelpPage) pages.insert(page);
    for (int page = kHorizonHelpPage; page < static_cast<int>(kHelpPages.size()); ++page)
        EXPECT_EQ(pages.count(page), 1u) << "help page " << page;
    EXPECT_EQ(pages.count(kMouseHelpPage), 0u);
    EXPECT_TRUE(findDisplay('1')->preparesCatalogue && findDisplay('3')->preparesCatalogue);
    EXPECT_FALSE(findDisplay('4')->preparesCatalogue);
}

}  // namespace
