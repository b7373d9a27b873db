// The almanac's searches done by astronomy-engine, for the benchmark that
// compares them with celovine-sky's in one run (bench/almanac_bench.cpp):
// "tonight" is one night's plan for Paris (twilights, the Moon, the planets
// and 40 deep-sky objects: rise, culmination, set, the minimum altitude),
// "year" a year of events for Paris (phases, seasons, apsides, oppositions,
// elongations, eclipses with the local solar circumstances, planet pairs and
// the Moon's passes scanned daily and every six hours, stations). Prints the
// milliseconds one repetition took, the best of the repetitions asked for.
//
//   node bench_almanac.mjs tonight 5
import * as Astronomy from 'astronomy-engine';

const observer = new Astronomy.Observer(48.85, 2.35, 0);
const planets = ['Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune'];

function tonight() {
    const noon = new Date(Date.UTC(2027, 0, 10, 12));
    for (const altitude of [-6, -12, -18])
        for (const direction of [-1, +1]) Astronomy.SearchAltitude('Sun', observer, direction, noon, 1, altitude);
    for (const direction of [-1, +1]) Astronomy.SearchRiseSet('Sun', observer, direction, noon, 1);
    for (const direction of [-1, +1]) Astronomy.SearchRiseSet('Moon', observer, direction, noon, 1);
    Astronomy.Illumination('Moon', noon);
    Astronomy.SearchMoonPhase(0, noon, -30);
    const night = (body) => {
        for (const direction of [-1, +1]) {
            Astronomy.SearchRiseSet(body, observer, direction, noon, 1);
            Astronomy.SearchAltitude(body, observer, direction, noon, 1, 20);
        }
        Astronomy.SearchHourAngle(body, observer, 0, noon);
    };
    for (const planet of planets) {
        night(planet);
        Astronomy.Illumination(planet, noon);
    }
    for (let k = 0; k < 40; ++k) {
        Astronomy.DefineStar('Star1', (k * 0.6) % 24, -30 + (k * 7) % 90, 1000);
        night('Star1');
    }
}

function year() {
    const start = new Date(Date.UTC(2027, 0, 1)), end = new Date(Date.UTC(2028, 0, 1));
    for (let q = Astronomy.SearchMoonQuarter(start); q.time.date < end; q = Astronomy.NextMoonQuarter(q));
    Astronomy.Seasons(2027);
    for (let a = Astronomy.SearchLunarApsis(start); a.time.date < end; a = Astronomy.NextLunarApsis(a));
    for (let a = Astronomy.SearchPlanetApsis('Earth', start); a.time.date < end; a = Astronomy.NextPlanetApsis('Earth', a));
    for (const planet of planets)
        for (const target of [0, 180]) Astronomy.SearchRelativeLongitude(planet, target, start);
    for (const planet of ['Mercury', 'Venus'])
        for (let t = start, k = 0; k < 4; ++k) t = Astronomy.SearchMaxElongation(planet, t).time.AddDays(1);
    for (let e = Astronomy.SearchLunarEclipse(start); e.peak.date < end; e = Astronomy.NextLunarEclipse(e.peak));
    for (let e = Astronomy.SearchGlobalSolarEclipse(start); e.peak.date < end; e = Astronomy.NextGlobalSolarEclipse(e.peak));
    for (let e = Astronomy.SearchLocalSolarEclipse(start, observer); e.peak.time.date < end;
         e = Astronomy.NextLocalSolarEclipse(e.peak.time, observer));
    const startTime = Astronomy.MakeTime(start);
    for (let day = 0; day < 365; ++day) {
        const t = startTime.AddDays(day);
        const vectors = planets.map((p) => Astronomy.GeoVector(p, t, true));
        for (let a = 0; a < vectors.length; ++a)
            for (let b = a + 1; b < vectors.length; ++b) Astronomy.AngleBetween(vectors[a], vectors[b]);
        for (const planet of planets) Astronomy.EclipticLongitude(planet, t);
        for (let quarter = 0; quarter < 4; ++quarter) {
            const moon = Astronomy.GeoVector('Moon', t.AddDays(quarter / 4), true);
            for (const v of vectors) Astronomy.AngleBetween(moon, v);
        }
    }
}

const work = { tonight, year }[process.argv[2]];
const repetitions = Number(process.argv[3] || 3);
if (!work) {
    console.error('usage: node bench_almanac.mjs tonight|year [REPETITIONS]');
    process.exit(2);
}
let best = Infinity;
for (let k = 0; k < repetitions; ++k) {
    const begin = process.hrtime.bigint();
    work();
    best = Math.min(best, Number(process.hrtime.bigint() - begin) / 1e6);
}
console.log(best.toFixed(3));
