// Decoding any text stays in bounds and never yields more than the length
// allows; encoding any bytes always decodes back to them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/xml/base64.h"
#include "tests/fuzz/quiet_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HeadlessBackend& backend = fuzz_support::QuietBackend();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string decoded = Base64ToString(text);
    if (decoded.size() > size / 4 * 3) std::abort();
    // What decoded re-encodes and decodes to the same bytes.
    if (!decoded.empty() && Base64ToString(StringToBase64(decoded)) != decoded) std::abort();
    if (!text.empty() && Base64ToString(StringToBase64(text)) != text) std::abort();
    fuzz_support::ForgetRun(backend);
    return 0;
}
