// The number/text rules on any text: parsing never fails loudly, and what the forms write reads
// back as the same number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "model/Number.h"

using namespace vexlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const double lead = LeadingNumber(text);
    (void)RoundTo16(lead);
    (void)RoundTo32(lead);
    if (auto spelled = SpelledNumber(text)) {
        // A spelled number also leads its text.
        if (std::isfinite(*spelled) && *spelled != LeadingNumber(text)) {
            std::abort();
        }
    }
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        // Any double, infinities and NaNs included, fits the writers' fixed room.
        for (Number n : {Number::Double(d), Number::Single(float(d))}) {
            char room[kMaxFormLength];
            if (WritePlainForm(room, n) - room > std::ptrdiff_t(kMaxFormLength)) std::abort();
            if (WriteSignBlankForm(room, n) - room > std::ptrdiff_t(kMaxFormLength)) std::abort();
        }
        if (std::isfinite(d) && std::fabs(d) < 1e300) {  // 15 digits of DBL_MAX overflow
            for (Number n : {Number::Double(d), Number::Single(float(d))}) {
                if (!std::isfinite(n.value)) continue;
                auto back = SpelledNumber(PlainForm(n));
                auto back2 = SpelledNumber(SignBlankForm(n));
                if (!back || !back2) std::abort();
                const double digits = n.kind == NumKind::Single ? 1e-6 : 1e-14;
                if (std::fabs(*back - n.value) > std::fabs(n.value) * digits + 1e-300) std::abort();
                if (*back != *back2) std::abort();
            }
        }
    }
    return 0;
}
