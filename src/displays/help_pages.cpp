#include "displays/help_pages.h"

int16_t showHelp() {
    return 27;
}
