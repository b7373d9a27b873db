/*
 * Runs the programs under test through the shell, inside a temporary folder that the constructor
 * creates and the destructor deletes. The run methods differ in the program and environment they
 * put on the command line; they all hand it to runCommand, which returns the exit status and the
 * captured output. The captures go to fixed names in the folder, so a second run replaces the
 * first one's files, while the ToolRun already returned keeps its own text.
 */
#include "sky_tool_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../backends/png_reader.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ToolRun runCommand(const std::string& folder, const std::string& command) {
    const std::string full = "cd '" + folder + "' && " + command + " > run.out 2> run.err < /dev/null";
    ToolRun run;
    const int raw = std::system(full.c_str());
    // system() gives a wait status, not an exit code, so it must be unpacked before a test can
    // compare it with 2; -1 means the shell did not exit normally.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(folder + "/run.out");
    run.err = slurp(folder + "/run.err");
    return run;
}

}  // namespace

SkyToolFolder::SkyToolFolder() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/celovine-sky-test-XXXXXX";
    folder = ::mkdtemp(pattern);
    const std::string data = dataPath();
    const std::string shipped = std::string(CELOVINE_SOURCE_DIR) + "/data";
    std::system(("mkdir -p '" + data + "' && ln -s '" + shipped + "'/* '" + data + "/'").c_str());
}

SkyToolFolder::~SkyToolFolder() {
    std::system(("rm -rf '" + folder + "'").c_str());
}

void SkyToolFolder::writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
}

std::string SkyToolFolder::readFile(const std::string& name) const {
    return slurp(folder + "/" + name);
}

ToolRun SkyToolFolder::runTool(const std::string& arguments, const std::string& environment) const {
    // The extra environment words come after CELOVINE, so they can override it.
    return runCommand(folder, "env -u CELOVINE_CLOCK CELOVINE='" + dataPath() + "' " + environment +
                                  " '" CELOVINE_SKY_PROGRAM "' " + arguments);
}

ToolRun SkyToolFolder::runToolFindingData(const std::string& program, const std::string& arguments) const {
    return runCommand(folder, "env -u CELOVINE_CLOCK -u CELOVINE '" + program + "' " + arguments);
}

ToolRun SkyToolFolder::runProgram(const std::string& script, const std::string& clock,
                                  const std::string& arguments) const {
    writeFile("script.txt", script);
    return runCommand(folder,
                      "env -u CELOVINE_TRACE -u CELOVINE_PACE CELOVINE_DISPLAY=headless "
                      "CELOVINE_SCRIPT=script.txt CELOVINE_CLOCK='" +
                          clock + "' CELOVINE='" + dataPath() + "' HOME='" + folder +
                          "' '" CELOVINE_PROGRAM "' " + arguments);
}

DecodedImage decodePng(const std::string& path) {
    DecodedImage image;
    const pngtest::DecodedPng png = pngtest::decodePng(pngtest::readFileBytes(path));
    if (!png.ok) return image;
    image.width = png.width;
    image.height = png.height;
    // Index 2 takes palette bytes 6, 7 and 8; an index past the palette's end gives zeros.
    for (uint8_t index : png.pixels)
        for (int k = 0; k < 3; ++k)
            image.rgb.push_back(3u * index + k < png.palette.size() ? png.palette[3u * index + k] : 0);
    return image;
}
