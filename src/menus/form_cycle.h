// What every setup form shares: text at a place of the menu window and the
// cycle that visits the form's fields with their editors.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "devices/console.h"  // printAt

struct FormField {
    int column = 1, row = 1;        // inside the menu window
    std::function<int16_t()> edit;  // runs the field's editor, returns its ending key
};

// Shows the text cursor, then edits the fields in turn from the first,
// wrapping, until an editor returns Escape; hides the cursor again. When
// mayMoveOn is given and returns false, the cycle stays on the same field.
void runFieldCycle(const std::vector<FormField>& fields, const std::function<bool()>& mayMoveOn = {});
