// The choices at the reports' prompt: the keys and chords that start auto
// update and that leave; any other input refreshes the report once.
#pragma once

#include "devices/input_event.h"
#include "platform/keyboard.h"

enum class ReportAction : uint8_t { AutoUpdate, Quit };

using ReportBinding = InputBinding<ReportAction>;

// The help texts are the prompt's own words for each input.
inline constexpr ReportBinding kReportBindings[] = {
    {chordInput(kChordRight), ReportAction::AutoUpdate, kEveryView, "(R)"},
    {keyInput('A'), ReportAction::AutoUpdate, kEveryView, "A-Auto Update"},
    {keyInput('a'), ReportAction::AutoUpdate, kEveryView, "A-Auto Update"},
    {chordInput(kChordLeftRight), ReportAction::Quit, kEveryView, "(L-R)"},
    {keyInput(plat::keys::kEscape), ReportAction::Quit, kEveryView, "Escape-Quit"},
};
