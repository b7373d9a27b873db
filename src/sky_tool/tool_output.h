// Writing celovine-sky's output whole or not at all: the bytes go to a
// temporary file beside the target, which is renamed over it only when every
// byte was written and flushed.
#pragma once

#include <string>

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error);
