// Writes reference tables from astronomy-engine, an independent modern
// ephemeris (VSOP87 planets, a truncated ELP Moon, TOP2013 Pluto), for a
// fixed spread of moments from 1900 to 2100 and places on every continent:
// the apparent places and rise/set times that the classic model is measured
// against, Jupiter's moons and the physical data. The accurate model's places,
// horizon places, stars and rise/set come from JPL DE405 and the Swiss
// Ephemeris (make_jpl_reference.py).
//
//   cd tools/ephemeris_reference && npm install astronomy-engine@2
//   node make_reference.mjs positions > ../../tests/astro/data/ephemeris_positions.txt
//   node make_reference.mjs riseset   > ../../tests/astro/data/ephemeris_riseset.txt
//   node make_reference.mjs jupiter   > ../../tests/astro/data/galilean_offsets.txt
//   node make_reference.mjs elongations > ../../tests/displays/data/jupiter_moon_offsets.txt
//   node make_reference.mjs physical  > ../../tests/astro/data/physical_data.txt
import * as Astronomy from 'astronomy-engine';

const bodies = ['Sun', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto', 'Moon'];
// name, latitude (north positive), longitude (east positive), zone (hours west)
const places = [
    ['Minneapolis', 45.05, -93.21, 6], ['Greenwich', 51.48, 0.0, 0], ['Sydney', -33.87, 151.21, -10],
    ['Tromso', 69.65, 18.96, -1], ['Quito', -0.18, -78.47, 5], ['CapeTown', -33.92, 18.42, -2],
];

// A fixed linear congruential sequence, so that every run writes the same table.
let seed = 19800101;
function nextUnit() {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
}

function moments(count) {
    const start = Date.UTC(1900, 0, 1), end = Date.UTC(2100, 11, 31);
    const list = [];
    for (let k = 0; k < count; ++k) {
        const ms = start + Math.floor(nextUnit() * (end - start) / 1000) * 1000;
        list.push([new Date(ms), places[k % places.length]]);
    }
    return list;
}

const iso = (date) => date.toISOString().replace('.000Z', 'Z');

function positions() {
    console.log('# Apparent places, true equator and equinox of date, with light time and aberration, no');
    console.log('# refraction: topocentric (observer at sea level) and geocentric. From astronomy-engine (npm)');
    console.log('# with its default Delta T, by tools/ephemeris_reference/make_reference.mjs.');
    console.log('# moment_utc place latitude longitude_east body ra_hours dec_degrees geo_ra_hours geo_dec_degrees');
    for (const [date, [name, lat, lon]] of moments(150)) {
        const observer = new Astronomy.Observer(lat, lon, 0);
        for (const body of bodies) {
            const equ = Astronomy.Equator(body, date, observer, true, true);
            const geo = Astronomy.EquatorFromVector(
                Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(date), Astronomy.GeoVector(body, date, true)));
            console.log(`${iso(date)} ${name} ${lat} ${lon} ${body} ${equ.ra.toFixed(7)} ${equ.dec.toFixed(6)} ` +
                        `${geo.ra.toFixed(7)} ${geo.dec.toFixed(6)}`);
        }
    }
}

function riseSet() {
    console.log('# Rise and set times (UTC) within the 24 hours from local standard midnight of the date,');
    console.log('# with the standard refraction and the upper limb for the Sun and the Moon, as almanacs');
    console.log('# give them; "-" where there is none. From astronomy-engine (npm) with its default');
    console.log('# Delta T, by tools/ephemeris_reference/make_reference.mjs.');
    console.log('# local_date place latitude longitude_east zone_hours_west body rise_utc set_utc');
    for (const [date, [name, lat, lon, zone]] of moments(60)) {
        const observer = new Astronomy.Observer(lat, lon, 0);
        const midnight = new Date(Date.UTC(date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate()) +
                                  zone * 3600000);
        const day = date.toISOString().slice(0, 10);
        for (const body of bodies) {
            const events = [+1, -1].map((direction) => {
                const t = Astronomy.SearchRiseSet(body, observer, direction, midnight, 1);
                return t && t.date - midnight < 86400000 ? iso(new Date(Math.round(t.date / 1000) * 1000)) : '-';
            });
            console.log(`${day} ${name} ${lat} ${lon} ${zone} ${body} ${events[0]} ${events[1]}`);
        }
    }
}

const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
const unit = (a) => { const n = Math.hypot(...a); return a.map((x) => x / n); };

// Jupiter's four large moons as seen from the Earth at a moment: the moons'
// jovicentric vectors (AU) where they were when the light seen then left
// them, and the sky's directions at Jupiter: the line of sight from the
// Earth, Jupiter's north projected on the sky, and east.
function moonGeometry(date) {
    const time = Astronomy.MakeTime(date);
    const jupiter = Astronomy.GeoVector('Jupiter', time, true);
    const lineOfSight = unit([jupiter.x, jupiter.y, jupiter.z]);
    const lightDays = Math.hypot(jupiter.x, jupiter.y, jupiter.z) * 0.0057755183;
    const axis = Astronomy.RotationAxis('Jupiter', time.AddDays(-lightDays)).north;
    const pole = [axis.x, axis.y, axis.z];
    const north = unit(pole.map((p, k) => p - dot(pole, lineOfSight) * lineOfSight[k]));
    const east = cross(north, lineOfSight);
    const moons = Astronomy.JupiterMoons(time.AddDays(-lightDays));
    const vectors = ['io', 'europa', 'ganymede', 'callisto'].map((name) => [moons[name].x, moons[name].y, moons[name].z]);
    return { lineOfSight, north, east, vectors };
}

// Offsets from Jupiter's centre in its equatorial radii (71492 km), x along
// Jupiter's equator to the west, y to Jupiter's north, z toward the Earth.
function galileanMoons() {
    console.log('# Offsets of the Galilean moons from Jupiter as seen from the Earth, in Jupiter equatorial');
    console.log('# radii: x along Jupiter\'s equator to the west, y to its north, z toward the Earth.');
    console.log('# From astronomy-engine (npm) JupiterMoons and RotationAxis, by');
    console.log('# tools/ephemeris_reference/make_reference.mjs.');
    console.log('# moment_utc io_x io_y io_z europa_x europa_y europa_z ganymede_x ganymede_y ganymede_z callisto_x callisto_y callisto_z');
    const radiusAu = 71492 / 149597870.7;
    for (const [date] of moments(40)) {
        const { lineOfSight, north, east, vectors } = moonGeometry(date);
        const fields = vectors.map((v) =>
            [-dot(v, east), dot(v, north), -dot(v, lineOfSight)].map((x) => (x / radiusAu).toFixed(3)).join(' '));
        console.log(`${iso(date)} ${fields.join(' ')}`);
    }
}

// The moons' places for the periodic model of the moons display: offsets in
// km east along Jupiter's equator and toward the Earth, at 0h UT on the 1st
// and the 15th of every tenth month from January 1984 (the model's years).
function moonElongations() {
    console.log('# Offsets of the Galilean moons from Jupiter\'s centre as seen from the Earth, in km:');
    console.log('# east_km along Jupiter\'s equator, positive to the east of the sky; toward_km along the line of');
    console.log('# sight, positive when the moon is nearer to the Earth than Jupiter. The moons are taken where');
    console.log('# they were when the light seen at the moment left them. From astronomy-engine 2.1.19 (npm)');
    console.log('# JupiterMoons and RotationAxis, by tools/ephemeris_reference/make_reference.mjs elongations.');
    console.log('# date_utc io_east_km io_toward_km europa_east_km europa_toward_km ganymede_east_km ' +
                'ganymede_toward_km callisto_east_km callisto_toward_km');
    const kmPerAu = 149597870.7;
    for (let k = 0; k < 28; ++k) {
        const month = 10 * Math.floor(k / 2);
        const date = new Date(Date.UTC(1984 + Math.floor(month / 12), month % 12, k % 2 === 0 ? 1 : 15));
        const { lineOfSight, east, vectors } = moonGeometry(date);
        const fields = vectors.map((v) => [dot(v, east), -dot(v, lineOfSight)].map((x) => Math.round(x * kmPerAu)).join(' '));
        console.log(`${date.toISOString().slice(0, 10)} ${fields.join(' ')}`);
    }
}

// Phase angle, illuminated fraction and visual magnitude seen from the
// Earth's centre (Illumination), and the apparent equatorial diameter from
// the geocentric distance and the IAU radii.
function physical() {
    console.log('# Geocentric physical data: phase angle (degrees), illuminated fraction, visual magnitude and');
    console.log('# equatorial diameter (seconds of arc, IAU 2015 radii). From astronomy-engine 2.1.19 (npm)');
    console.log('# Illumination, by tools/ephemeris_reference/make_reference.mjs physical.');
    console.log('# moment_utc body phase_angle_degrees illuminated_fraction magnitude diameter_arcsec');
    const radiusKm = { Sun: 696000, Mercury: 2440.53, Venus: 6051.8, Mars: 3396.19, Jupiter: 71492, Saturn: 60268,
                       Uranus: 25559, Neptune: 24764, Pluto: 1188.3, Moon: 1737.4 };
    for (const [date] of moments(40)) {
        for (const body of bodies) {
            const ill = Astronomy.Illumination(body, date);
            const km = ill.geo_dist * 149597870.7;
            const diameter = 2 * Math.asin(radiusKm[body] / km) * 180 / Math.PI * 3600;
            console.log(`${iso(date)} ${body} ${ill.phase_angle.toFixed(4)} ${ill.phase_fraction.toFixed(5)} ` +
                        `${ill.mag.toFixed(3)} ${diameter.toFixed(3)}`);
        }
    }
}

if (process.argv[2] === 'riseset') riseSet();
else if (process.argv[2] === 'physical') physical();
else if (process.argv[2] === 'jupiter') galileanMoons();
else if (process.argv[2] === 'elongations') moonElongations();
else positions();
