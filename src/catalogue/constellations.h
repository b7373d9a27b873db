// The constellation name lookup (the names and the outline figures are in
// constellation_tables.h; sky/constellation_outlines draws the figures).
#pragma once

// The English meaning of a Latin constellation name exactly as the catalogue
// spells it (case matters), or nullptr when the table lacks it.
const char* constellationMeaning(const char* latinName);
