#include "astro/star_places.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

constexpr double kJ2000Julian = 2451545.0;
constexpr double kDaysPerJulianYear = 365.25;
constexpr double kRadiansPerMas = ERFA_DAS2R / 1000.0;
constexpr int kInversePasses = 3;  // each pass leaves about 1e-4 of the error before it

// Unit vector of a right ascension (hours) and declination (degrees).
void unitVector(double raHours, double decDegrees, double p[3]) {
    eraS2c(raHours * 15.0 * ERFA_DD2R, decDegrees * ERFA_DD2R, p);
}

void anglesOf(const double p[3], double& raHours, double& decDegrees) {
    double ra, dec;
    eraC2s(const_cast<double*>(p), &ra, &dec);
    raHours = eraAnp(ra) * ERFA_DR2D / 15.0;
    decDegrees = dec * ERFA_DR2D;
}

// The apparent direction of date of a geocentric direction in ICRS axes.
void toApparent(const StarFrame& f, const double direction[3], double apparent[3]) {
    double velocity[3], aberrated[3];
    eraCp(const_cast<double*>(f.earthVelocityC), velocity);
    const double bm1 = std::sqrt(1.0 - eraPm(velocity) * eraPm(velocity));
    eraAb(const_cast<double*>(direction), velocity, f.sunDistanceAu, bm1, aberrated);
    eraRxp(const_cast<double(*)[3]>(f.toDate), aberrated, apparent);
}

}  // namespace

StarFrame starFrame(const AccurateSky& sky) {
    StarFrame f;
    eraCr(const_cast<double(*)[3]>(sky.toDate), f.toDate);
    eraCp(const_cast<double*>(sky.earthVelocityC), f.earthVelocityC);
    f.sunDistanceAu = eraPm(const_cast<double*>(sky.earthHelioAu));
    f.yearsFromJ2000 = (sky.tt1 - kJ2000Julian + sky.tt2) / kDaysPerJulianYear;
    return f;
}

// The proper motion moves the direction along the sphere's east and north
// at the star's place, linearly in time (well under a milliarcsecond of
// curvature over the model's years for every catalogue star).
void apparentStarPlace(const StarFrame& f, double raHours, double decDegrees, const StarMotion& motion,
                       double& apparentRaHours, double& apparentDecDegrees) {
    const double ra = raHours * 15.0 * ERFA_DD2R, dec = decDegrees * ERFA_DD2R;
    double p[3];
    unitVector(raHours, decDegrees, p);
    const double east = motion.raCosDecMasPerYear * kRadiansPerMas * f.yearsFromJ2000;
    const double north = motion.decMasPerYear * kRadiansPerMas * f.yearsFromJ2000;
    p[0] += -std::sin(ra) * east - std::sin(dec) * std::cos(ra) * north;
    p[1] += std::cos(ra) * east - std::sin(dec) * std::sin(ra) * north;
    p[2] += std::cos(dec) * north;
    double direction[3], apparent[3], length;
    eraPn(p, &length, direction);
    toApparent(f, direction, apparent);
    anglesOf(apparent, apparentRaHours, apparentDecDegrees);
}

void catalogueStarPlace(const StarFrame& f, double apparentRaHours, double apparentDecDegrees,
                        double& raHours, double& decDegrees) {
    double target[3], guess[3];
    unitVector(apparentRaHours, apparentDecDegrees, target);
    eraTrxp(const_cast<double(*)[3]>(f.toDate), target, guess);
    for (int pass = 0; pass < kInversePasses; ++pass) {
        double reached[3], back[3], error[3], corrected[3], length;
        toApparent(f, guess, reached);
        eraPmp(target, reached, error);
        eraTrxp(const_cast<double(*)[3]>(f.toDate), error, back);
        eraPpp(guess, back, corrected);
        eraPn(corrected, &length, guess);
    }
    anglesOf(guess, raHours, decDegrees);
}
