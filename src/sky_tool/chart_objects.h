// The objects a sky chart may show, with what the chart writes beside them:
// the catalogue's stars and deep-sky objects with their names, types and
// spectral classes from the catalogue file, and the Sun, the Moon, the
// planets and the comets at the chart's moment.
#pragma once

#include <string>
#include <vector>

#include "astro/horizontal_frame.h"
#include "catalogue/catalogue.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/geo_place.h"

enum class ChartObjectKind { Star, DeepSky, Body, Comet };
enum class DeepSkyKind { Galaxy, OpenCluster, GlobularCluster, Nebula, PlanetaryNebula, Other };

struct ChartObject {
    ChartObjectKind kind = ChartObjectKind::Star;
    double raHours = 0, decDeg = 0;
    EquatorialDirection direction;
    double magnitude = 0;
    std::string name;   // the catalogue's (or the body's, the comet's)
    std::string label;  // what the chart writes; empty for none
    bool properName = false;
    bool messier = false;
    char spectralClass = ' ';
    DeepSkyKind deepSky = DeepSkyKind::Other;
    int body = -1;          // BodyId for a body
    double phaseDeg = 0;    // the Moon's elongation from the Sun
    double sunRaHours = 0;  // the Moon's and the comets': where the Sun stands
    double sunDecDeg = 0;
};

// What to gather: the observer, the moment, the model, the body and comet
// switches, and the faintest star.
struct ChartObjectRequest {
    const Catalogue* catalogue = nullptr;  // its objects and comets (none for nullptr)
    GeoPlace place;
    DayNumber dayNumber = 0;
    EphemerisModel model = EphemerisModel::Classic;
    const int16_t* showBody = nullptr;  // 11 switches
    bool showComets = true;
    bool showStars = true;
    double faintestStar = 5.5;
    double faintestDeepSky = 9;  // Messier objects are gathered whatever their magnitude
    double faintestComet = 12;
};

// The catalogue list's objects (read again from the catalogue file for
// their names) at the model's places (the accurate model's of date), then
// the bodies, then the comets.
std::vector<ChartObject> gatherChartObjects(const ChartObjectRequest& request);

// What a chart writes for a catalogue name: a proper name as it is, a Bayer
// designation ("Alp Ori") as its Greek letter, a Flamsteed one ("61 Cyg")
// as its number, a deep-sky name ("M31 Andromeda") as its catalogue number
// ("M31"); nothing for a catalogue number (HD, HIP).
std::string chartLabelOf(const std::string& name, bool deepSky, bool& properName);
