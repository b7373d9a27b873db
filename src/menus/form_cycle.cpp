// The field cycle of the setup forms.
#include "menus/form_cycle.h"

#include <cstdarg>

#include "devices/console.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

// Runs one editor at a time at its field's place; Enter and Tab advance alike.
void runFieldCycle(const std::vector<FormField>& fields, const std::function<bool()>& mayMoveOn) {
    // Leaves before the cursor changes; fields[0] and the modulo below need at least one field.
    if (fields.empty()) return;
    setTextCursor(1);
    size_t current = 0;
    for (;;) {
        const FormField& field = fields[current];
        plat::text::gotoXY(field.column, field.row);
        // Tested before mayMoveOn, so a refusing check cannot hold the user in the form.
        if (field.edit() == plat::keys::kEscape) break;
        if (!mayMoveOn || mayMoveOn()) current = (current + 1) % fields.size();
    }
    setTextCursor(0);
}
