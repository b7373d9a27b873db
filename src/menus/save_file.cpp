#include "menus/save_file.h"

char saveBaseName[kSaveBaseNameChars + 1] = "celovine";

std::string saveFilePath() {
    return std::string(saveBaseName) + ".mnu";
}
void saveMenu() {}
void restoreMenu(int) {}
void readSaveLine(std::FILE*, char* text, const std::string&) {
    text[0] = 0;
}
