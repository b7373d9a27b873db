#include "menus/field_editors.h"

#include "devices/console.h"

int16_t fieldKey() {
    return waitKeyOrButton();
}
int16_t editInteger(int16_t&, int) {
    return 27;
}
int16_t editReal(double&, int) {
    return 27;
}
int16_t editFileName(char*, int) {
    return 27;
}
int16_t editText(char*, int) {
    return 27;
}
int16_t editYesNo(int16_t&) {
    return 27;
}
int16_t editSign(char&) {
    return 27;
}
