// Any text must parse or fail cleanly; a tree that parses must export to a text
// that parses again into the same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/xml/xml_parser.h"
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
    XMLParser parser(std::string(reinterpret_cast<const char*>(data), size));
    if (!parser.GetRoot()) return 0;
    std::string text = parser.GetRoot()->Export();
    XMLParser again(text);
    if (!again.GetRoot() || again.GetRoot()->Export() != text) std::abort();
    return 0;
}
