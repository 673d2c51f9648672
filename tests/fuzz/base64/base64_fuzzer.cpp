// Decoding any text stays in bounds and never yields more than the length
// allows; encoding any bytes always decodes back to them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/xml/base64.h"
#include "platform/headless/headless_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Most inputs are damaged and say so on the console: a line per run would
    // cost more than the run itself.
    static HeadlessBackend* backend = [] {
        auto* quiet = new HeadlessBackend();
        quiet->printLog = false;
        return quiet;
    }();
    backend->logLines.clear();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string decoded = Base64ToString(text);
    if (decoded.size() > size / 4 * 3) std::abort();
    // What decoded re-encodes and decodes to the same bytes.
    if (!decoded.empty() && Base64ToString(StringToBase64(decoded)) != decoded) std::abort();
    if (!text.empty() && Base64ToString(StringToBase64(text)) != text) std::abort();
    return 0;
}
