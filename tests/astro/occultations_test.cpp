// Occultations by the Moon as one place sees them: the Moon's parallax decides
// who sees one, so the same passing is an occultation in Europe and none in
// Australia.
#include "astro/occultations.h"

#include <gtest/gtest.h>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "core/body_id.h"

namespace {

DayNumber isoDay(const std::string& iso) {
    int year = 0;
    return reference::dayNumberOfIso(iso, year);
}

struct OccultationCase {
    const char* label;
    const char* from;
    int planet;
    double latitude, longitudeWest;
    bool seen;
    const char* disappearsAfter;  // a half-hour window around the moment expected for the place
    const char* disappearsBefore;
};

// Venus on 2023 November 9 in daylight from Europe; Mars on 2022 December 8
// before dawn from Europe; neither from Sydney.
constexpr OccultationCase kCases[] = {
    {"Venus from Paris", "2023-11-08T12:00:00Z", Venus, 48.85, -2.35, true, "2023-11-09T09:40:00Z",
     "2023-11-09T10:10:00Z"},
    {"Venus from Sydney", "2023-11-08T12:00:00Z", Venus, -33.87, -151.21, false, "", ""},
    {"Mars from Paris", "2022-12-07T12:00:00Z", Mars, 48.85, -2.35, true, "2022-12-08T04:50:00Z",
     "2022-12-08T05:20:00Z"},
    {"Mars from Sydney", "2022-12-07T12:00:00Z", Mars, -33.87, -151.21, false, "", ""},
};

TEST(OccultationsTest, WhoSeesTheMoonHideAPlanet) {
    for (const OccultationCase& c : kCases) {
        SCOPED_TRACE(c.label);
        const DayNumber from = isoDay(c.from);
        std::vector<AlmanacEvent> passes;
        for (const AlmanacEvent& e : findMoonPasses(from, from + 2, {}))
            if (e.other == c.planet) passes.push_back(e);
        ASSERT_EQ(passes.size(), 1u);
        const std::vector<Occultation> seen = findOccultations(
            passes, {}, GeoPlace{.latitudeDegrees = c.latitude, .longitudeWestDegrees = c.longitudeWest});
        ASSERT_EQ(seen.size(), c.seen ? 1u : 0u);
        if (!c.seen) continue;
        EXPECT_GT(seen[0].disappearanceUt, isoDay(c.disappearsAfter));
        EXPECT_LT(seen[0].disappearanceUt, isoDay(c.disappearsBefore));
        EXPECT_GT(seen[0].reappearanceUt - seen[0].disappearanceUt, 0.5 / 24);  // most of an hour
        EXPECT_LT(seen[0].reappearanceUt - seen[0].disappearanceUt, 1.5 / 24);
    }
}

}  // namespace
