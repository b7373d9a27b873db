// The displays that are still being built: each shows a screen saying so,
// which Escape (or the left-right chord) leaves.
#pragma once

void showSolarOrbitsPending();
void showJupiterMoonsPending();
void showObjectSizesPending();
