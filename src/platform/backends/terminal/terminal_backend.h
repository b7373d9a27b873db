// The terminal backend's own calls beyond the backend table, for the
// benchmarks and tests.
#pragma once

#include <cstdint>

namespace plat::term {

// Frames presented since the terminal display started.
uint64_t presentCount();

}  // namespace plat::term
