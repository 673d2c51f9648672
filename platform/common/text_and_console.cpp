// Console output, the fatal-error exit and the two text helpers.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

void WriteDebugLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void WriteProblemLine(const std::string& text) {
    // Earlier debug lines go out first, so they stay ahead of this one when both streams share a
    // terminal.
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

[[noreturn]] void FatalError(const std::string& message) {
    // _Exit need not flush stdio buffers, so lines still waiting in stdout could be lost without
    // this.
    std::fflush(stdout);
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // At once: no destructor of the half-running game may run.
    std::_Exit(1);
}

// Without digits the result is 0, and whatever follows the digits is ignored: " -12ab" gives -12.
int TextToInt(const std::string& text) {
    // Leading blanks count towards the 63: a number after 63 spaces reads as 0.
    const std::size_t n = text.size() < 63 ? text.size() : 63;
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < n && blank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t limit = 2147483648LL;  // |INT32_MIN|
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) value = limit;  // saturates; digits beyond change nothing
    }
    // The limit fits an int only when negated: "-2147483648" keeps its value, "2147483648" becomes
    // 2147483647.
    if (negative) return static_cast<int>(-value);
    return value > 2147483647LL ? 2147483647 : static_cast<int>(value);
}

std::string TextTrim(const std::string& text) {
    // Compared unsigned, as UTF-8 bytes from 128 up could otherwise be negative and get trimmed.
    // All-blank text ends with b == e, giving "".
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
    return text.substr(b, e - b);
}
