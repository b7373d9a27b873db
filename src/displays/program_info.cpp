#include "displays/program_info.h"

void showProgramInfo() {}
