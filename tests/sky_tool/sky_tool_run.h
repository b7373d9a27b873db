// Running the two programs from the tests: a private working folder with a
// data folder of links to the shipped files, the program headless on a
// script, celovine-sky with options, and the decoded pixels of a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ToolRun {
    int status = -1;
    std::string out, err;
};

class SkyToolFolder {
  public:
    SkyToolFolder();
    ~SkyToolFolder();
    const std::string& path() const { return folder; }
    std::string dataPath() const { return folder + "/data"; }
    void writeFile(const std::string& name, const std::string& text) const;
    std::string readFile(const std::string& name) const;
    // celovine-sky with the arguments (a shell word list) and CELOVINE set to
    // the data folder; environment: more NAME=value words for env.
    ToolRun runTool(const std::string& arguments, const std::string& environment = "") const;
    // A celovine-sky program (the build's, or a copy) with CELOVINE unset, so
    // that it looks for its data itself.
    ToolRun runToolFindingData(const std::string& program, const std::string& arguments) const;
    // The program headless on the script at the local clock time, in the
    // folder; extra arguments for its command line.
    ToolRun runProgram(const std::string& script, const std::string& clock,
                       const std::string& arguments) const;

  private:
    std::string folder;
};

// The image as r, g, b bytes a pixel (the palette applied); empty when the
// file is not an indexed PNG.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};
DecodedImage decodePng(const std::string& path);
