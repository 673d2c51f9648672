// Any text must parse or fail cleanly; a tree that parses must export to a text
// that parses again into the same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/xml/xml_parser.h"
#include "tests/fuzz/quiet_backend.h"

namespace {

void ParseExportAndParseAgain(const std::uint8_t* data, std::size_t size) {
    XMLParser parser(std::string(reinterpret_cast<const char*>(data), size));
    if (!parser.GetRoot()) return;
    std::string text = parser.GetRoot()->Export();
    XMLParser again(text);
    if (!again.GetRoot() || again.GetRoot()->Export() != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HeadlessBackend& backend = fuzz_support::QuietBackend();
    ParseExportAndParseAgain(data, size);
    fuzz_support::ForgetRun(backend);
    return 0;
}
