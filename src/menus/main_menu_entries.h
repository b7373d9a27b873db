// The fixed layout of the main menu: the display lines of the upper half, the
// ten setup entries of the grid with their cells and descriptions, and the
// horizon view directions.
#pragma once

struct SetupEntry {
    const char* label;  // initial text; the value labels get their tail rewritten
    int row;
    int cell;  // 1..5
    const char* description;
};

constexpr int kSetupEntryCount = 10;

constexpr SetupEntry kSetupEntries[kSetupEntryCount] = {
    {"Time", 22, 1, "Press Retrn to Setup Display Time/Updating Parameters"},
    {"Stars", 22, 2, "Press Retrn to Setup Star Display Paramters"},
    {"Planets", 22, 3, "Press Retrn to Setup Planet Display Parameters"},
    {"Location", 22, 4, "Press Retrn to Change Observers Location on Earth"},
    {"Trails ???", 22, 5, "Press Retrn to Toggle whether 'Trails are left by Moving Bodies'"},
    {"View Dir -??", 24, 1, "Press Retrn to Advance View Direction for Horizon Display"},
    {"View Angle ????", 24, 2, "Press Retrn to Change View Angle for Zenith Display"},
    {"Map Bounds", 24, 3, "Press Retrn to Change Map Coordinates for Sky Map Display"},
    {"Menu Save", 24, 4, "Press Retrn to Save Menu Parameters to SAVE File"},
    {"Restore", 24, 5, "Press Retrn to Restore Menu Parameters from SAVE File"},
};

// The grid's cells: first and last column of cells 1..5.
constexpr int kCellLeft[6] = {0, 2, 17, 33, 49, 65};
constexpr int kCellRight[6] = {0, 17, 33, 49, 65, 79};

// Where the value labels' tails start (0-based) and how long they are.
constexpr int kTrailsTail = 7, kTrailsWidth = 3;
constexpr int kViewDirTail = 10, kViewDirWidth = 2;
constexpr int kViewAngleTail = 11, kViewAngleWidth = 4;

constexpr const char* kDirectionLabels[8] = {" N", "NE", " E", "SE", " S", "SW", " W", "NW"};

// The display lines, centred between columns 5 and 75.
struct MenuLine {
    int row;
    const char* text;
};
constexpr MenuLine kDisplayLines[4] = {
    {9, "1 - Horizon           2 - Zenith             3 - Sky Map     "},
    {11, "4 - Solar Orbits      5 - Jupiter's Moons    6 - Object Sizes"},
    {13, "7 - Distances         8 - Rise/Set Times     9 - Positions   "},
    {15, "0 - Help Displays     I - Program Info       Esc to Exit     "},
};

// The headings, centred between columns 2 and 79.
constexpr MenuLine kHeadingLines[5] = {
    {3, "C E L O V I N E"},
    {4, "Planetarium Simulator"},
    {7, "Press one of these keys to select a display"},
    {17, "OR"},
    {20, "Use Arrow Keys to Select a Setup Menu Listed Below"},
};

constexpr const char* kSubmenuHelpLine = " Esc=Proceed  Tab=next field  Retrn=set value ";

// The mouse on the display lines (driver text coordinates, 8 per cell): the
// rows of the four lines and the edges of their thirds.
constexpr int kMouseMinX = 40, kMouseMaxX = 584, kMouseMinY = 64, kMouseMaxY = 112;
constexpr int kMouseLineY[4] = {64, 80, 96, 112};
constexpr int kMouseThirdEdges[2] = {232, 408};
constexpr int kMouseLineKeys[4][3] = {{'1', '2', '3'}, {'4', '5', '6'}, {'7', '8', '9'}, {'0', 'i', 27}};
