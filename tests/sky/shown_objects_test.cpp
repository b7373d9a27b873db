// The shown catalogue objects: only those not hidden, in list order, each
// with its own drawn point.
#include "sky/shown_objects.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_files.h"

namespace {

TEST(ShownObjectsTest, GathersTheObjectsNotHiddenInListOrderUndrawn) {
    CatalogueObject head, objects[5];
    const uint8_t kinds[5] = {11, 14, 13, 14, 12};
    CatalogueObject* last = &head;
    for (int i = 0; i < 5; ++i) {
        objects[i].kind = kinds[i];
        last->next = &objects[i];
        last = &objects[i];
    }
    ShownObjects shown;
    ShownObject earlier;
    earlier.object = &objects[1];
    shown.objects.push_back(earlier);  // left from an earlier gathering
    shown.points.push_back(ScreenPoint{5, 5});
    gatherShownObjects(shown, &head);
    ASSERT_EQ(shown.objects.size(), 3u);
    EXPECT_EQ(shown.objects[0].object, &objects[0]);
    EXPECT_EQ(shown.objects[1].object, &objects[2]);
    EXPECT_EQ(shown.objects[2].object, &objects[4]);
    ASSERT_EQ(shown.points.size(), 3u);
    for (const ScreenPoint& p : shown.points) EXPECT_EQ(p.x, -1);
    EXPECT_EQ(shown.columns.decDeg.size(), 3u);

    keepDrawnPoint(shown, &objects[2], ScreenPoint{10, 20});
    keepDrawnPoint(shown, &objects[1], ScreenPoint{30, 40});  // hidden: not in the array, ignored
    EXPECT_EQ(drawnPoint(shown, &objects[2]).y, 20);
    EXPECT_EQ(drawnPoint(shown, &objects[0]).x, -1);
    EXPECT_EQ(drawnPoint(shown, &objects[1]).x, -1);

    gatherShownObjects(shown, nullptr);
    EXPECT_TRUE(shown.objects.empty());
    EXPECT_TRUE(shown.points.empty() && shown.columns.dirX.empty());
}

}  // namespace
