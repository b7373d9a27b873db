// The events of a span for one place: the Moon's phases and apsides, the
// seasons, the Earth's apsides, the planets' oppositions, conjunctions,
// elongations and stations, the Moon passing planets and bright stars, the
// eclipses and occultations and what the place sees of them, and the peaks
// of the major meteor showers, each with a text a person reads.
#pragma once

#include <string>
#include <vector>

#include "astro/almanac_event.h"
#include "core/geo_place.h"
#include "sky_tool/almanac_objects.h"
#include "sky_tool/almanac_table.h"
#include "sky_tool/ics_calendar.h"

struct EventsRequest {
    DayNumber fromUt = 0, toUt = 0;  // the span, Greenwich moments
    double withinDegrees = 2.0;      // planetary conjunctions closer than this
    int zoneHoursWest = 0;
    GeoPlace place;                      // the place of the eclipses and occultations
    std::vector<CatalogueTarget> stars;  // the first-magnitude stars
};

struct DescribedEvent {
    AlmanacEvent event;
    std::string tag;      // a short stable name for the UID: "full-moon", "conjunction-venus-jupiter"
    std::string summary;  // "Full Moon", "Venus 0.5° from Jupiter"
    std::string details;  // the figures: distance, elongation, the Moon's light at a shower's peak
    // What an eclipse or an occultation spans, from its first contact to its
    // last (both 0 for an event of one moment).
    DayNumber beginUt = 0, endUt = 0;
};

// Every event in the span, in time order.
std::vector<DescribedEvent> findEvents(const EventsRequest& request);

AlmanacTable eventsTable(const std::vector<DescribedEvent>& events, const EventsRequest& request,
                         bool localTimes);
std::vector<CalendarEvent> eventsCalendar(const std::vector<DescribedEvent>& events);
