// Writes the reference tables the almanac's searches are tested against,
// from astronomy-engine (an independent ephemeris: VSOP87 planets, a
// truncated ELP Moon) with its default Delta T.
//
//   cd tools/almanac_reference && npm install
//   node make_almanac.mjs phases      > ../../tests/astro/data/almanac_moon_phases.txt
//   node make_almanac.mjs seasons     > ../../tests/astro/data/almanac_seasons.txt
//   node make_almanac.mjs apsides     > ../../tests/astro/data/almanac_apsides.txt
//   node make_almanac.mjs twilight    > ../../tests/astro/data/almanac_twilight.txt
//   node make_almanac.mjs planets     > ../../tests/astro/data/almanac_planet_events.txt
//   node make_almanac.mjs eclipses    > ../../tests/astro/data/almanac_eclipses.txt
import * as Astronomy from 'astronomy-engine';

const iso = (time) => time.date.toISOString().replace(/\.\d\d\dZ$/, 'Z');
const rounded = (time) => new Date(Math.round(time.date.getTime() / 1000) * 1000).toISOString().replace('.000Z', 'Z');
const header = (lines) => lines.forEach((line) => console.log('# ' + line));
const source = 'From astronomy-engine 2.1.19 (npm) by tools/almanac_reference/make_almanac.mjs.';

function phases() {
    header(['The Moon\'s principal phases, 2020 to 2030: geocentric ecliptic longitude of the Moon minus', 
            'the Sun\'s = 0, 90, 180, 270 degrees. ' + source, 'moment_utc quarter(0 new, 1 first, 2 full, 3 last)']);
    let q = Astronomy.SearchMoonQuarter(new Date(Date.UTC(2020, 0, 1)));
    while (q.time.date < new Date(Date.UTC(2031, 0, 1))) {
        console.log(`${rounded(q.time)} ${q.quarter}`);
        q = Astronomy.NextMoonQuarter(q);
    }
}

function seasons() {
    header(['Equinoxes and solstices 2000 to 2050: the Sun\'s apparent ecliptic longitude of date = 0, 90,',
            '180, 270 degrees. ' + source, 'moment_utc season(0 March equinox, 1 June solstice, 2 September equinox, 3 December solstice)']);
    for (let year = 2000; year <= 2050; ++year) {
        const s = Astronomy.Seasons(year);
        [s.mar_equinox, s.jun_solstice, s.sep_equinox, s.dec_solstice].forEach((t, k) => console.log(`${rounded(t)} ${k}`));
    }
}

function apsides() {
    header(['The Earth\'s perihelion and aphelion 2000 to 2050 (heliocentric distance of the Earth) and',
            'the Moon\'s perigee and apogee 2020 to 2030 (geocentric distance). ' + source,
            'body moment_utc kind(0 nearest, 1 farthest) distance(AU for the Earth, km for the Moon)']);
    let a = Astronomy.SearchPlanetApsis(Astronomy.Body.Earth, new Date(Date.UTC(2000, 0, 1)));
    while (a.time.date < new Date(Date.UTC(2051, 0, 1))) {
        console.log(`Earth ${rounded(a.time)} ${a.kind} ${a.dist_au.toFixed(9)}`);
        a = Astronomy.NextPlanetApsis(Astronomy.Body.Earth, a);
    }
    let m = Astronomy.SearchLunarApsis(new Date(Date.UTC(2020, 0, 1)));
    while (m.time.date < new Date(Date.UTC(2031, 0, 1))) {
        console.log(`Moon ${rounded(m.time)} ${m.kind} ${m.dist_km.toFixed(1)}`);
        m = Astronomy.NextLunarApsis(m);
    }
}

// Places at 45 and 60 degrees of latitude, and one south.
const places = [['Bordeaux', 44.84, -0.58], ['Minneapolis', 45.05, -93.21], ['Oslo', 59.91, 10.75],
                ['Anchorage', 61.2, -149.9], ['Uppsala', 59.86, 17.64], ['Dunedin', -45.87, 170.5]];

function twilight() {
    header(['Sunset (upper limb, standard refraction) and the Sun\'s centre crossing -6, -12 and -18 degrees',
            '(geometric altitude) in the evening, then the same in the morning, for the day from the local',
            'mean noon of the date; "-" where it does not happen. ' + source,
            'date place latitude longitude_east sunset civil_end nautical_end astronomical_end astronomical_start nautical_start civil_start sunrise']);
    const dates = [];
    for (let month = 0; month < 12; ++month) dates.push([2027, month, 21]);
    dates.push([2030, 5, 5], [2030, 6, 20], [2024, 4, 10]);
    for (const [name, lat, lon] of places) {
        const observer = new Astronomy.Observer(lat, lon, 0);
        for (const [year, month, day] of dates) {
            const noon = new Date(Date.UTC(year, month, day, 12) - lon / 15 * 3600e3);
            const find = (direction, altitude) => {
                const t = altitude === null ? Astronomy.SearchRiseSet('Sun', observer, direction, noon, 1)
                                            : Astronomy.SearchAltitude('Sun', observer, direction, noon, 1, altitude);
                return t ? rounded(t) : '-';
            };
            const evening = [null, -6, -12, -18].map((alt) => find(-1, alt));
            const morning = [-18, -12, -6, null].map((alt) => find(+1, alt));
            const date = `${year}-${String(month + 1).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
            console.log(`${date} ${name} ${lat} ${lon} ${evening.join(' ')} ${morning.join(' ')}`);
        }
    }
}

function planets() {
    header(['Planet events 2020 to 2030: greatest elongations of Mercury and Venus (the Sun-planet angle',
            'seen from the Earth at its greatest), and the moments the heliocentric ecliptic longitudes',
            'of the Earth and a planet agree (opposition of an outer planet, inferior conjunction of an',
            'inner one) or differ by 180 degrees (conjunction with the Sun, superior conjunction). ' + source,
            'body moment_utc kind(elongation-east, elongation-west, rel0, rel180) elongation_degrees_or_0']);
    const start = new Date(Date.UTC(2020, 0, 1)), end = new Date(Date.UTC(2031, 0, 1));
    for (const body of ['Mercury', 'Venus']) {
        let t = start;
        for (;;) {
            const e = Astronomy.SearchMaxElongation(body, t);
            if (e.time.date >= end) break;
            console.log(`${body} ${rounded(e.time)} elongation-${e.visibility === 'evening' ? 'east' : 'west'} ${e.elongation.toFixed(4)}`);
            t = e.time.AddDays(1);
        }
    }
    for (const body of ['Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune']) {
        for (const target of [0, 180]) {
            let t = Astronomy.MakeTime(start);
            for (;;) {
                const found = Astronomy.SearchRelativeLongitude(body, target, t);
                if (found.date >= end) break;
                console.log(`${body} ${rounded(found)} rel${target} 0`);
                t = found.AddDays(1);
            }
        }
    }
}

function eclipses() {
    header(['Every lunar eclipse 2000 to 2050: kind, peak and the semi-durations (minutes) in the penumbra,',
            'the umbra and totality (0 where none); every solar eclipse 2000 to 2050 seen from anywhere:',
            'kind, peak and where the shadow\'s axis meets the ground (- for a partial one); and each local',
            'solar eclipse 2000 to 2050 at four places: kind, the contacts (- where none) and the Sun\'s',
            'altitude at the peak. ' + source,
            'lunar peak_utc kind sd_penumbral sd_partial sd_total',
            'solar peak_utc kind latitude longitude_east',
            'local place latitude longitude_east kind partial_begin central_begin peak central_end partial_end sun_altitude']);
    const end = new Date(Date.UTC(2051, 0, 1));
    for (let e = Astronomy.SearchLunarEclipse(new Date(Date.UTC(2000, 0, 1))); e.peak.date < end;
         e = Astronomy.NextLunarEclipse(e.peak))
        console.log(`lunar ${rounded(e.peak)} ${e.kind} ${e.sd_penum.toFixed(3)} ${e.sd_partial.toFixed(3)} ${e.sd_total.toFixed(3)}`);
    for (let e = Astronomy.SearchGlobalSolarEclipse(new Date(Date.UTC(2000, 0, 1))); e.peak.date < end;
         e = Astronomy.NextGlobalSolarEclipse(e.peak)) {
        const where = e.latitude === undefined ? '- -' : `${e.latitude.toFixed(3)} ${e.longitude.toFixed(3)}`;
        console.log(`solar ${rounded(e.peak)} ${e.kind} ${where}`);
    }
    const spots = [['Paris', 48.85, 2.35], ['Dallas', 32.78, -96.8], ['Sydney', -33.87, 151.21], ['Oslo', 59.91, 10.75]];
    for (const [name, lat, lon] of spots) {
        const observer = new Astronomy.Observer(lat, lon, 0);
        for (let e = Astronomy.SearchLocalSolarEclipse(new Date(Date.UTC(2000, 0, 1)), observer); e.peak.time.date < end;
             e = Astronomy.NextLocalSolarEclipse(e.peak.time, observer)) {
            const t = (ev) => ev ? rounded(ev.time) : '-';
            console.log(`local ${name} ${lat} ${lon} ${e.kind} ${t(e.partial_begin)} ${t(e.total_begin)} ${t(e.peak)} ` +
                        `${t(e.total_end)} ${t(e.partial_end)} ${e.peak.altitude.toFixed(2)}`);
        }
    }
}

const tables = { phases, seasons, apsides, twilight, planets, eclipses };
const which = process.argv[2];
if (!tables[which]) {
    console.error('usage: node make_almanac.mjs ' + Object.keys(tables).join('|'));
    process.exit(2);
}
tables[which]();
