// What a projection plots at the point it computes.
#pragma once

#include <cstdint>

// kind: the object's symbol (BodyId 0..10, catalogue kinds 11..14, comets
// and the orbit views' marks above); below 0 the point is only computed.
// trails 0 draws by exclusive-or, so that drawing again erases. The symbol
// argument is a body's phase (degrees) for its symbol; enlargedStars draws
// the catalogue's symbols larger; the magnitude picks a star's grey shade.
struct PlotSymbol {
    int16_t kind = -1;
    int16_t trails = 0;
    int16_t symbolArgument = 0;
    int16_t enlargedStars = 0;
    double magnitude = 0;
};
