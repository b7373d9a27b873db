// The display modes celovine-sky can draw in, by name and size: the modes
// the program's graphics layer offers, in the order the help lists them.
#pragma once

#include "sky_tool/tool_values.h"

inline constexpr ToolMode kToolModes[] = {
    {"vga", ForcedGraphicsMode::Vga, 0, 640, 480},
    {"ega", ForcedGraphicsMode::Ega, 0, 640, 350},
    {"egamono", ForcedGraphicsMode::EgaMono, 0, 640, 350},
    {"cga", ForcedGraphicsMode::Cga, 0, 320, 200},
    {"mono", ForcedGraphicsMode::CgaMono, 0, 640, 200},
    {"hercules", ForcedGraphicsMode::Hercules, 0, 720, 348},
    {"8514", ForcedGraphicsMode::Ibm8514Low, 0, 640, 480},
    {"8514hi", ForcedGraphicsMode::Ibm8514High, 0, 1024, 768},
    {"svga0", ForcedGraphicsMode::SuperVga16, 0, 1024, 768},
    {"svga1", ForcedGraphicsMode::SuperVga256, 1, 640, 400},
    {"svga2", ForcedGraphicsMode::SuperVga256, 2, 640, 480},
    {"svga3", ForcedGraphicsMode::SuperVga256, 3, 800, 600},
    {"svga4", ForcedGraphicsMode::SuperVga256, 4, 1024, 768},
};
