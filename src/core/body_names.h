// The short and full names of the drawing kinds 0..17: the eleven bodies in
// BodyId order, then the catalogue classes and the two kinds of comet.
#pragma once

constexpr int kNamedKindCount = 18;

constexpr const char* shortBodyNames[kNamedKindCount] = {
    "Sun",  "Mer",  "Ven",  "Ear",  "Mars",           "Jup",
    "Sat",  "Ura",  "Nep",  "Plu",  "Moon",           "Star",
    "Star", "Star", "Star", "Star", "Periodic Comet", "Parabolic Comet",
};

constexpr const char* fullBodyNames[kNamedKindCount] = {
    "Sun",   "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus",         "Neptune",
    "Pluto", "Moon",    "Star",  "Star",  "Star", "Star",    "Star",   "Periodic Comet", "Parabolic Comet",
};

// The name of a kind; an index outside 0..17 gives an empty text.
inline const char* shortBodyName(int kind) {
    return kind >= 0 && kind < kNamedKindCount ? shortBodyNames[kind] : "";
}
inline const char* fullBodyName(int kind) {
    return kind >= 0 && kind < kNamedKindCount ? fullBodyNames[kind] : "";
}
