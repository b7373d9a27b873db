// The main loop: menu, settings check, display, and the menu again.
#include "catalogue/catalogue_preparation.h"
#include "devices/console.h"
#include "devices/program_end.h"
#include "menus/main_menu.h"
#include "shell/display_table.h"
#include "shell/settings_validation.h"
#include "shell/startup.h"

// Never returns: the loop has no break, and only choice -1 leaves it, through exitProgram.
void runMainLoop(Session& session) {
    Settings& settings = session.settings;
    for (;;) {
        const int16_t choice = runMainMenu(settings, session.catalogue, session.menu);
        if (choice == -1) {
            setTextCursor(1);
            clearTextScreen();
            exitProgram(0);
        }
        if (validateSettings(settings) != 0) continue;
        // The menu's number becomes its key character, so 4 gives '4', the orbit display; a number
        // outside 0 to 9 finds no entry and the menu runs again.
        const DisplayEntry* display = findDisplay('0' + choice);
        if (!display) continue;
        // Repeated before each sky view, so the cutoffs in force after the menu are the ones used.
        if (display->preparesCatalogue)
            prepareCatalogue(session.catalogue.list, settings.magnitudeCutoffs[0],
                             settings.magnitudeCutoffs[1], settings.magnitudeCutoffs[2],
                             settings.displayStars);
        display->run(session);
    }
}
