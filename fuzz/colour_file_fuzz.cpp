// The colour-file reader on any bytes; what it read writes back as the same palette, and a
// second round changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/ColourFile.h"

using namespace vexlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<ColourData> read = ReadColourFile(text);
    if (read.empty()) std::abort();
    const std::string written = WriteColourFile(read);
    if (ReadColourFile(written) != read) std::abort();
    if (WriteColourFile(ReadColourFile(written)) != written) std::abort();
    return 0;
}
