// The magnitude classes given before a sky display.
#include "catalogue/catalogue_preparation.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/catalogue_files.h"

namespace {

// A chain as the loader would hand it over: the sentinel carries no object of its own and its next
// points at the first. The vector gets its full size before any address is taken, since growing it
// later would move the objects and leave the links dangling.
struct List {
    CatalogueObject sentinel;
    std::vector<CatalogueObject> objects;

    explicit List(const std::vector<float>& magnitudes) : objects(magnitudes.size()) {
        CatalogueObject* last = &sentinel;
        for (size_t i = 0; i < magnitudes.size(); ++i) {
            objects[i].magnitude = magnitudes[i];
            last->next = &objects[i];
            last = &objects[i];
        }
    }
    // Read from the vector, not along the links, so entry i belongs to magnitude i even if the
    // chain were changed.
    std::vector<int> kinds() const {
        std::vector<int> k;
        for (const CatalogueObject& o : objects) k.push_back(o.kind);
        return k;
    }
};

TEST(CataloguePreparationTest, MagnitudeClasses) {
    const struct {
        const char* label;
        double c1, c2, c3;
        int16_t displayStars;
        std::vector<int> kinds;
    } cases[] = {
        {"cut-offs fall to the fainter class", 1.0, 2.0, 3.0, 1, {11, 12, 12, 13, 13, 14, 14}},
        {"stars off hides all", 1.0, 2.0, 3.0, 0, {14, 14, 14, 14, 14, 14, 14}},
        {"equal cut-offs", 2.0, 2.0, 2.0, 1, {11, 11, 11, 14, 14, 14, 14}},
    };
    // A magnitude equal to a cut-off belongs to the next class: with 1, 2, 3 the object at 1.0
    // gets 12, not 11. With all three at 2.0, classes 12 and 13 have no room and 2.0 goes straight
    // to 14.
    for (const auto& c : cases) {
        List list({0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 9.0f});
        prepareCatalogue(list.sentinel, c.c1, c.c2, c.c3, c.displayStars);
        EXPECT_EQ(list.kinds(), c.kinds) << c.label;
    }
    List empty({});
    prepareCatalogue(empty.sentinel, 1, 2, 3, 1);
    EXPECT_EQ(empty.sentinel.next, nullptr);
}

}  // namespace
