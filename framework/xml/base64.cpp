#include "framework/xml/base64.h"

#include "platform/platform.h"

namespace {

const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

int CharByteAt(const std::string& text, int index) {
    if (index < 0 || index >= static_cast<int>(text.size())) return 0;
    return static_cast<unsigned char>(text[static_cast<size_t>(index)]);
}

int IndexOfChar(const std::string& text, int unit) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == unit) return static_cast<int>(i);
    }
    return -1;
}

std::string StringToBase64(const std::string& text) {
    int n = static_cast<int>(text.size());
    std::string out;
    out.reserve(static_cast<size_t>((n + 2) / 3) * 4);
    for (int i = 0; i < n; i += 3) {
        unsigned v = static_cast<unsigned>(CharByteAt(text, i)) << 16 |
                     static_cast<unsigned>(CharByteAt(text, i + 1)) << 8 |
                     static_cast<unsigned>(CharByteAt(text, i + 2));
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += n - i == 1 ? '=' : kAlphabet[(v >> 6) & 63];
        out += n - i <= 2 ? '=' : kAlphabet[v & 63];
    }
    return out;
}

std::string Base64ToString(const std::string& text) {
    size_t n = text.size();
    if (n == 0 || n % 4 != 0) {
        DebugLog("Base64ToString: Data length must be divisible by 4");
        return "";
    }
    std::string out;
    out.reserve(n / 4 * 3);
    for (size_t i = 0; i < n; i += 4) {
        int a = IndexOfChar(kAlphabet, static_cast<unsigned char>(text[i]));
        int b = IndexOfChar(kAlphabet, static_cast<unsigned char>(text[i + 1]));
        int c = IndexOfChar(kAlphabet, static_cast<unsigned char>(text[i + 2]));
        int d = IndexOfChar(kAlphabet, static_cast<unsigned char>(text[i + 3]));
        // A text whose first or second symbol of a group lies outside the
        // alphabet is damaged: it decodes to nothing, so no unit out of range is
        // made. In the third or fourth place such a symbol ends the group's
        // output as "=" does.
        if (a < 0 || b < 0) return "";
        out += static_cast<char>((a << 2) | ((b >> 4) & 3));
        if (c >= 0) out += static_cast<char>(((b & 15) << 4) | ((c >> 2) & 15));
        if (c >= 0 && d >= 0) out += static_cast<char>(((c & 3) << 6) | (d & 63));
    }
    return out;
}
