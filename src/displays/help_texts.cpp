// The help pages' texts. Line ends are carriage return and line feed, since
// the pages are written with the console's output.
#include "displays/help_texts.h"

#include <iterator>

namespace {

// Holds the wording of the help screens as constant tables. Each page joins an intro, a table of
// key lines and an outro, and any of these may be empty. The page writer prints them in that
// order, puts the shared heading above the keys and ends with the shared prompt. It adds no blank
// rows between the parts, so the spacing lies in the line ends of the texts. The exported spans at
// the end only view the arrays, which live as long as the program.
constexpr int H = kHelpHeadingColour, P = kHelpProseColour, M = kHelpMouseColour;

// Comes first because the later pages use its button notation. With no key table, the text is all
// intro and the keys heading is left out.
constexpr HelpPiece kMousePage[] = {
    {M, "                          Mouse Button Notation\n\r\n\r"},
    {M,
     "  The display descriptions that follow show the mouse buttons that go with\n\r"
     "  each feature.  On colour displays the buttons are shown in light green,\n\r"
     "  in parentheses.  L, R and C stand for the Left, Right and Centre buttons;\n\r"
     "  a combination of buttons is written as their letters joined by dashes,\n\r"
     "  eg. (L-R) means the Left AND Right button should be pressed at the\n\r"
     "  same time.\n\r\n\r"
     "  On the main menu the mouse selects a display from the top half of the\n\r"
     "  screen with the Left button; the Right button acts as the TAB key and\n\r"
     "  (L-R) as the RETRN key.\n\r"},
    {kHelpPromptColour, "\n\r"},
};

// The doubled line end at the close leaves the empty row above the keys heading, which is written
// directly after the intro.
constexpr HelpPiece kHorizonIntro[] = {
    {H, "                             Horizon Display\n\r\n\r"},
    {P,
     "  Shows the quarter of the sky that you would see when looking at the\n\r"
     "  horizon in the chosen view direction.\n\r\n\r"},
};

// A piece has one colour, so the subheading in the middle splits the text into four pieces.
constexpr HelpPiece kZenithIntro[] = {
    {H, "                             Zenith  Display\n\r\n\r"},
    {P,
     "  Shows the objects overhead.  The zenith view angle counts from 0 at the\n\r"
     "  horizon to 90 at the zenith: 0 shows everything above the horizon, 89\n\r"
     "  only objects within one degree of the zenith; 45 is typical.\n\r"},
    {H, "  The Orientation of the Display is:\n\r"},
    {P, "  North - UP   South - DOWN  East - LEFT  West - RIGHT\n\r\n\r"},
};

// Single line ends here save rows for the longest key table: 3 intro rows, the heading, 13 key
// lines and one second line already make 18 if nothing wraps.
constexpr HelpPiece kSkyMapIntro[] = {
    {H, "                             Sky Map Display\n\r"},
    {P,
     "  A map of the sky at a given right ascension and declination showing all\n\r"
     "  objects within its boundary; useful for zooming in on a region.\n\r"},
};

// Explains the pan rows of kSkyMapKeys, which show the same buttons for both directions. The lone
// line feed is enough for an empty row, since the last key line has already returned the cursor to
// the first column.
constexpr HelpPiece kSkyMapOutro[] = {
    {M, "\n ( L-C-R ): Changes ( L-C ) ( C-R ) buttons between left/right and up/down\n\r"},
};

constexpr HelpPiece kOrbitZenithIntro[] = {
    {H, "                         Orbital (zenith) Display\n\r\n\r"},
    {P, "  The solar system seen from above.\n\r\n\r"},
};

constexpr HelpPiece kOrbitEclipticIntro[] = {
    {H, "                        Orbital (ecliptic) Display\n\r\n\r"},
    {P,
     "  The solar system seen edge on, from the bottom direction of the orbit\n\r"
     "  display.\n\r\n\r"},
};

constexpr HelpPiece kJupiterIntro[] = {
    {H, "                         Jupiter's Moons Display\n\r\n\r"},
    {P, "  The orbiting moons of Jupiter as they are seen through a telescope.\n\r\n\r"},
};

// Like the mouse page it has no key table. The single line end at the close joins the one that
// opens the prompt to leave one empty row.
constexpr HelpPiece kSizePage[] = {
    {H, "                               Size Display\n\r\n\r"},
    {P,
     "  Shows the relative size of two planets, moons or stars.  Each is labelled\n\r"
     "  with its name at the bottom and its diameter in miles above it, and the\n\r"
     "  ratio of their diameters is written between them.\n\r\n\r"
     "  The moons belong to these planets:\n\r"
     "     Jupiter : Io, Europa, Ganymede, Callisto\n\r"
     "     Saturn  : Titan, Rhea, Phoebe, Iapetus\n\r"
     "     Uranus  : Miranda, Oberon, Ariel, 1986 U8\n\r"
     "     Neptune : Triton, Nereid, 1989 N1\n\r"
     "     Pluto   : Charon\n\r"
     "  1986 U8 and 1989 N1 were discovered by the Voyager space craft.\n\r\n\r"
     "       NOTE: A Size Ratio written in Red indicates that the screen\n\r"
     "             resolution limits would not allow true scaling.\n\r"},
};

// Wording shared between the key tables, so that a change here reaches each page that uses it. The
// page writer passes these as string arguments to a format, so a percent sign in them needs no
// doubling.
constexpr const char* kPauseMeaning = "Pause the Updating of the Display";
// Goes in the second-line field of the pause row, on the pages whose pause also starts Pick mode.
constexpr const char* kPickSecondLine = "and Enter Pick mode.";
constexpr const char* kSelectMeaning = "Select Object at Cursor (In Pick Mode)";
constexpr const char* kOutlineMeaning = "Toggle Outlines of the Constellations (Pick Mode)";
// Used by the three sky pages; the orbit and Jupiter tables word it for planets and moons instead.
constexpr const char* kTrailMeaning = "Toggles whether objects leave a trail as they move";
constexpr const char* kFindMeaning = "Find an object by name and point to it";
constexpr const char* kTimeMeaning = "Toggles between Sidereal time and Local time";
constexpr const char* kPrintMeaning = "Print Current Display to Print Device";

// Each row gives the key, its meaning, the mouse buttons and a second line. A null button text
// prints nothing, and a null second line adds no row. The left button stands in two rows because
// it pauses first and selects once Pick mode is on.
constexpr HelpKey kHorizonKeys[] = {
    {"p", kPauseMeaning, "( L )", kPickSecondLine},
    {"Enter", kSelectMeaning, "( L )", nullptr},
    {"o", kOutlineMeaning, "( C )", nullptr},
    {"t", kTrailMeaning, nullptr, nullptr},
    {"f", kFindMeaning, nullptr, nullptr},
    {"s", kTimeMeaning, nullptr, nullptr},
    {"l", kPrintMeaning, nullptr, nullptr},
    {"Left / Right Arrows", "Scroll View Direction left/right", "( L-C ) ( C-R )", nullptr},
    {"ESC", "Exit  Pick Mode / Horizon Display", "( L-R )", nullptr},
};

// The horizon rows without the scrolling arrows. Changes to a shared feature must be made in both
// tables.
constexpr HelpKey kZenithKeys[] = {
    {"p", kPauseMeaning, "( L )", kPickSecondLine},
    {"Enter", kSelectMeaning, "( L )", nullptr},
    {"o", kOutlineMeaning, "( C )", nullptr},
    {"t", kTrailMeaning, nullptr, nullptr},
    {"f", kFindMeaning, nullptr, nullptr},
    {"s", kTimeMeaning, nullptr, nullptr},
    {"l", kPrintMeaning, nullptr, nullptr},
    {"ESC", "Exit  Pick Mode / Zenith Display", "( L-R )", nullptr},
};

// The blanks after "Up / Down" bring that meaning to 31 characters, the length of the "Left /
// Right" one above, so the button texts of the two rows line up.
constexpr HelpKey kSkyMapKeys[] = {
    {"Left / Right Arrows", "Pan Display Window Left / Right", "( L-C ) ( C-R )", nullptr},
    {"Up / Down Arrows", "Pan Display Window Up / Down   ", "( L-C ) ( C-R )", nullptr},
    {"+", "Zooms in on the Center of the Window", "( C )", nullptr},
    {"-", "Zooms out from Center of the Window", "( R )", nullptr},
    {"m", "Toggle Between Current View and Full-Map View", nullptr, nullptr},
    {"s", kTimeMeaning, nullptr, nullptr},
    {"f", kFindMeaning, nullptr, nullptr},
    {"p", kPauseMeaning, "( L )", kPickSecondLine},
    {"Enter", kSelectMeaning, "( L )", nullptr},
    {"o", kOutlineMeaning, "( C )", nullptr},
    {"t", kTrailMeaning, nullptr, nullptr},
    {"l", kPrintMeaning, nullptr, nullptr},
    {"ESC", "Exit  Pick Mode / Sky Map Display", "( L-R )", nullptr},
};

// The centre button switches trails here, while on the sky pages it goes with the outlines.
constexpr HelpKey kOrbitZenithKeys[] = {
    {"p", kPauseMeaning, "( L )", kPickSecondLine},
    {"Enter", kSelectMeaning, "( L )", nullptr},
    {"t", "Toggles whether planets leave a trail as they move", "( C )", nullptr},
    {"+", "Zooms in on the Sun", "( L-C )", nullptr},
    {"-", "Zooms out from the Sun", "( C-R )", nullptr},
    {"*", "Zooms out from the Sun (x10)", nullptr, nullptr},
    {"r", "Return to Default Zoom Factor", "( L-C-R )", nullptr},
    {"l", kPrintMeaning, nullptr, nullptr},
    {"ESC", "Exit the Orbit Display", "( L-R )", nullptr},
};

// The pause row has no button and no second line, and there is no Enter row: this page offers no
// Pick mode.
constexpr HelpKey kOrbitEclipticKeys[] = {
    {"p", kPauseMeaning, nullptr, nullptr},
    {"t", "Toggles whether planets leave a trail as they move", "( C )", nullptr},
    {"+", "Zooms in on the Sun", "( L-C )", nullptr},
    {"-", "Zooms out from the Sun", "( C-R )", nullptr},
    {"*", "Zooms out from the Sun (x10)", nullptr, nullptr},
    {"r", "Return to Default Zoom Factor", "( L-C-R )", nullptr},
    {"l", kPrintMeaning, nullptr, nullptr},
    {"ESC", "Exit the Ecliptic Orbit Display", "( L-R )", nullptr},
};

// Has no pause row, and the single left and right buttons tilt the view instead. The * key zooms
// by 2 here, against 10 on the orbit pages.
constexpr HelpKey kJupiterKeys[] = {
    {"Up Arrow", "View moves from moon-orbit-plane to above Jupiter", "( L )", nullptr},
    {"Down Arrow", "View moves from above Jupiter to moon-orbit-plane", "( R )", nullptr},
    {"t", "Toggles whether moons leave a trail as they move", "( C )", nullptr},
    {"o", "Toggles whether moons have orbital paths shown", nullptr, nullptr},
    {"+", "Zooms in on Jupiter", "( L-C )", nullptr},
    {"-", "Zooms out from Jupiter", "( C-R )", nullptr},
    {"*", "Zooms out from Jupiter (x2)", nullptr, nullptr},
    {"r", "Return to Default Zoom Factor", "( L-C-R )", nullptr},
    {"l", kPrintMeaning, nullptr, nullptr},
    {"ESC", "Exit the Orbit Display", "( L-R )", nullptr},
};

// Each row is intro, keys, outro, with {} for an empty part. The order is the one in which
// showHelp turns the pages, and it must also match HelpPageIndex.
constexpr HelpPage kPages[] = {
    {kMousePage, {}, {}},
    {kHorizonIntro, kHorizonKeys, {}},
    {kZenithIntro, kZenithKeys, {}},
    {kSkyMapIntro, kSkyMapKeys, kSkyMapOutro},
    {kOrbitZenithIntro, kOrbitZenithKeys, {}},
    {kOrbitEclipticIntro, kOrbitEclipticKeys, {}},
    {kJupiterIntro, kJupiterKeys, {}},
    {kSizePage, {}, {}},
};
// Compares the count only: eight pages need kSizeHelpPage to be 7. Two pages in swapped places
// would still compile.
static_assert(std::size(kPages) == kSizeHelpPage + 1, "one page for each HelpPageIndex, in its order");

// The pieces join into one row, split only where the colour changes. The opening line end sets it
// off from the page, and without a closing one the cursor waits at its end.
constexpr HelpPiece kPrompt[] = {
    {kHelpPromptColour, "\n\r   Any key "},    {M, "( L )"},
    {kHelpPromptColour, " Continues or ESC "}, {M, "( L-R )"},
    {kHelpPromptColour, " to Exit ..."},
};

}  // namespace

// Its line end puts the first key line on a row of its own.
const char* const kHelpKeysHeading = "                CONTROL KEYS for this display are:\n\r";
// Takes its size from kPages, so a page added there is shown without a change here.
const std::span<const HelpPage> kHelpPages = kPages;
// Written after each page, the last one included.
const std::span<const HelpPiece> kHelpPrompt = kPrompt;
