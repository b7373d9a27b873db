// Every key and chord a display binds is told of on that display's help page:
// a key in the page's key column, a chord in its mouse column or after the
// key table.
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

#include "displays/help_texts.h"
#include "displays/jupiter_bindings.h"
#include "displays/orbit_bindings.h"
#include "sky/pick_bindings.h"
#include "sky/sky_bindings.h"

namespace {

// A key must equal the whole key column, since a one-letter name would turn up inside longer ones.
// A chord need only occur within the text, because one mouse column can name several, as in "( L-C
// ) ( C-R )".
bool pageTellsOf(const HelpPage& page, InputEvent input, const char* help) {
    const bool chord = input.kind == InputKind::Chord;
    for (const HelpKey& line : page.keys) {
        if (!chord && std::strcmp(line.key, help) == 0) return true;
        // Lines without a mouse column have a null here, which strstr must not be given.
        if (chord && line.mouse && std::strstr(line.mouse, help)) return true;
    }
    // Only chords are looked for after the table; a key named just there counts as missing.
    for (const HelpPiece& piece : page.outro)
        if (chord && std::strstr(piece.text, help)) return true;
    return false;
}

// Callers must name Action, as it can't be deduced from a plain array passed for a span.
template <typename Action>
void expectTold(std::span<const InputBinding<Action>> table, uint8_t viewBit, int pageIndex) {
    const HelpPage& page = kHelpPages[static_cast<size_t>(pageIndex)];
    for (const InputBinding<Action>& b : table) {
        // A table serves several views. If no entry has the view's bit, the check passes without
        // having compared anything.
        if ((b.views & viewBit) == 0) continue;
        // Leaves only this call, so the rest of this table goes unchecked while the other cases
        // still run.
        ASSERT_NE(b.help, nullptr);
        EXPECT_TRUE(pageTellsOf(page, b.input, b.help))
            << "\"" << b.help << "\" (code " << b.input.code << ") is not on help page " << pageIndex;
    }
}

TEST(BindingsHelpTest, EveryBoundInputIsOnItsDisplaysHelpPage) {
    struct Case {
        const char* label;
        // Lambdas without captures convert to this pointer, which lets tables of different action
        // types share one list.
        void (*check)();
    };
    // Pick mode has no page of its own: its inputs must be on the page of the display it is used
    // in. A new binding table is checked only once it has a row here.
    const Case cases[] = {
        {"horizon", [] { expectTold<SkyAction>(kSkyBindings, kHorizon, kHorizonHelpPage); }},
        {"zenith", [] { expectTold<SkyAction>(kSkyBindings, skyViewBit(ZenithView), kZenithHelpPage); }},
        {"sky map", [] { expectTold<SkyAction>(kSkyBindings, kSkyMap, kSkyMapHelpPage); }},
        {"sky map, swapped chords",
         [] { expectTold<SkyAction>(kSkySwappedPanChords, kSkyMap, kSkyMapHelpPage); }},
        {"orbit from above", [] { expectTold<OrbitAction>(kOrbitBindings, kOrbitTop, kOrbitTopHelpPage); }},
        {"orbit edge on", [] { expectTold<OrbitAction>(kOrbitBindings, kOrbitEdge, kOrbitEdgeHelpPage); }},
        {"pick mode, horizon",
         [] { expectTold<PickAction>(kPickBindings, pickViewBit(HorizonView), kHorizonHelpPage); }},
        {"pick mode, zenith",
         [] { expectTold<PickAction>(kPickBindings, pickViewBit(ZenithView), kZenithHelpPage); }},
        {"pick mode, sky map",
         [] { expectTold<PickAction>(kPickBindings, pickViewBit(SkyMapView), kSkyMapHelpPage); }},
        {"pick mode, orbits",
         [] { expectTold<PickAction>(kPickBindings, pickViewBit(OrbitTopView), kOrbitTopHelpPage); }},
        {"Jupiter's moons",
         [] { expectTold<JupiterAction>(kJupiterBindings, kEveryView, kJupiterHelpPage); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.check();
    }
}

// The check itself finds a line that is missing.
TEST(BindingsHelpTest, AKeyMissingFromThePageIsFound) {
    const HelpPage& horizon = kHelpPages[kHorizonHelpPage];
    EXPECT_FALSE(pageTellsOf(horizon, keyInput('m'), "m"));
    EXPECT_FALSE(pageTellsOf(horizon, chordInput(kChordAll), "( L-C-R )"));
    // The same chord text is found where it does stand, so the miss above isn't due to its
    // spelling.
    EXPECT_TRUE(pageTellsOf(kHelpPages[kSkyMapHelpPage], chordInput(kChordAll), "( L-C-R )"));
}

}  // namespace
