// Base64 (RFC 4648, standard alphabet, "=" padding, no line breaks) over texts
// whose units are bytes.
#pragma once

#include <string>

// The base64 of the text's bytes.
std::string StringToBase64(const std::string& text);
// The bytes a base64 text stands for. "" (with a console line) when the length is
// 0 or not a multiple of 4, and "" when the first or second symbol of a group
// lies outside the alphabet ("=" included). Outside the alphabet in the third
// or fourth place, a symbol ends that group's output as "=" does.
std::string Base64ToString(const std::string& text);
// The byte at index, 0 outside the text.
int CharByteAt(const std::string& text, int index);
// The index of the first occurrence of unit in text, -1 when it does not occur.
int IndexOfChar(const std::string& text, int unit);
