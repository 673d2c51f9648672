/*
 * Cuts the whole text into pieces once, in New, and then only moves an index over them, so
 * NextToken never searches the text again.
 */
#include "framework/text/sequential_tokenizer.h"

#include "platform/platform.h"

std::vector<std::string> SplitText(const std::string& text, const std::string& separator) {
    std::vector<std::string> out;
    // An empty separator would be found at the same place forever, so the text stays one piece.
    if (separator.empty()) {
        out.push_back(text);
        return out;
    }
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) break;
        out.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator counts even when empty: "a,b," gives "a", "b" and "".
    out.push_back(text.substr(start));
    return out;
}

SequentialTokenizer* SequentialTokenizer::New(const std::string& text,
                                              const std::string& separator) {
    pieces = SplitText(text, separator);
    index = 0;
    return this;
}

std::string SequentialTokenizer::NextToken() {
    // A blank piece also comes out as "", so only GetTokensLeft tells the end for certain.
    if (index >= static_cast<int>(pieces.size())) return "";
    return TextTrim(pieces[index++]);
}

int SequentialTokenizer::GetTokensLeft() const {
    return static_cast<int>(pieces.size()) - index;
}
