// The catalogue pass before a sky display.
#include "catalogue/catalogue_preparation.h"

#include "catalogue/catalogue_files.h"
#include "catalogue/loader_screen.h"

// Gives each object its magnitude class for this display run; where objects
// were drawn is the sky display's own state, which starts empty. m equal to
// a cut-off falls into the fainter class. Inputs: the list's sentinel,
// cut-offs c1 <= c2 <= c3 (magnitudes), the stars switch.
void prepareCatalogue(CatalogueObject& list, double c1, double c2, double c3, int16_t displayStars) {
    showStandBy();
    for (CatalogueObject* object = list.next; object != nullptr; object = object->next) {
        const double m = object->magnitude;
        if (displayStars == 0) {
            object->kind = kKindHidden;
        } else if (m < c1) {
            object->kind = kKindBright;
        } else if (m < c2) {
            object->kind = kKindMedium;
        } else if (m < c3) {
            object->kind = kKindFaint;
        } else {
            object->kind = kKindHidden;
        }
    }
}
