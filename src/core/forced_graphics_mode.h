// The display mode that a command-line option forces (None: detect).
#pragma once

enum class ForcedGraphicsMode {
    None,
    Vga,          // v: VGA 640x480, 16 colours
    Ega,          // e: EGA 640x350, 16 colours
    EgaMono,      // E: EGA monochrome 640x350, 2 colours
    Cga,          // c: CGA 320x200, 4 colours
    CgaMono,      // m: CGA 640x200, 2 colours
    Hercules,     // h: Hercules 720x348, 2 colours
    Ibm8514Low,   // i: IBM 8514 640x480, 256 colours
    Ibm8514High,  // I: IBM 8514 1024x768, 256 colours
    SuperVga256,  // V1..V4
    SuperVga16,   // V0
};
