/*
 * Checks encoding and decoding against each other and against fixed vectors, then feeds the
 * decoder bad lengths and bad symbols. A HeadlessBackend alive during the calls collects console
 * output in logLines, which separates the two kinds of bad input: a wrong length is reported, a
 * wrong symbol is not.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/xml/base64.h"
#include "platform/headless/headless_backend.h"

TEST(Base64Test, MatchesTheStandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    HeadlessBackend backend;
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(StringToBase64(plain), encoded);
        // Decoding empty text returns empty text but also writes a console line, which would break
        // the check below that the log stayed empty.
        if (!encoded.empty()) {
            EXPECT_EQ(Base64ToString(encoded), plain);
        }
    }
    EXPECT_TRUE(backend.logLines.empty());
}

TEST(Base64Test, EveryByteSurvivesTheRoundTrip) {
    HeadlessBackend backend;
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    for (size_t length : {1u, 2u, 3u, 4u, 256u}) {
        std::string text = bytes.substr(0, length);
        std::string encoded = StringToBase64(text);
        // Each started group of three bytes becomes four symbols: 4 bytes give (4 + 2) / 3 * 4 =
        // 8, and 256 give 344.
        EXPECT_EQ(encoded.size(), (length + 2) / 3 * 4);
        EXPECT_EQ(Base64ToString(encoded), text);
    }
    // Zero bytes are data, not an end mark, so the length must come from the string's size.
    std::string zeros(5, '\0');
    EXPECT_EQ(Base64ToString(StringToBase64(zeros)), zeros);
}

TEST(Base64Test, BadLengthsAreReportedOnTheConsole) {
    for (const char* text : {"", "Zm9vY", "Zm9"}) {
        SCOPED_TRACE(text);
        // A new backend per text starts with an empty log, so the count of one belongs to this
        // call alone.
        HeadlessBackend backend;
        EXPECT_EQ(Base64ToString(text), "");
        ASSERT_EQ(backend.logLines.size(), 1u);
        EXPECT_EQ(backend.logLines[0], "Base64ToString: Data length must be divisible by 4");
    }
}

// Damaged symbols decode to nothing, so a damaged save leaves the defaults.
TEST(Base64Test, ASymbolOutsideTheAlphabet) {
    HeadlessBackend backend;
    using namespace std::string_literals;
    const std::pair<const char*, std::string> cases[] = {
        // First or second place: the whole text decodes to nothing.
        {"A*AA", ""},
        {"*AAA", ""},
        {"=AAA", ""},
        {"A===", ""},
        {"Zm9vA*AA", ""},
        // Third or fourth place: that group ends there, as with "=".
        {"AAA*", "\0\0"s},
        {"AA*=", "\0"s},
        {"Zm9*", "fo"},
        {"Zm*v", "f"},
        {"Zm 9", "f"},
        {"Zg==Zm8=", "ffo"},
        {"Zm*vZm9v", "ffoo"},
    };
    // An early end closes just its own group and decoding goes on with the next: "Zg==Zm8=" gives
    // "f" and then "fo", together "ffo".
    for (const auto& [text, decoded] : cases) {
        EXPECT_EQ(Base64ToString(text), decoded) << text;
    }
    EXPECT_TRUE(backend.logLines.empty());
}

// Bytes read as unsigned, so 0xff is 255 and not -1. An index outside the text gives 0, and
// IndexOfChar returns the first match or -1.
TEST(Base64Test, ByteHelpers) {
    EXPECT_EQ(CharByteAt("\xff", 0), 255);
    EXPECT_EQ(CharByteAt("a", 1), 0);
    EXPECT_EQ(CharByteAt("a", -1), 0);
    EXPECT_EQ(IndexOfChar("abcb", 'b'), 1);
    EXPECT_EQ(IndexOfChar("abc", 'z'), -1);
}
