// Any print file can be decoded and drawn: every graphics line lands on the
// picture of its page or is left out, never outside the picture's buffer.
#include "devices/escp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const EscpPrint print = decodeEscp(data, size);
    for (int page = 0; page < print.pages && page < 4; ++page) renderEscpPage(print, page);
    return 0;
}
