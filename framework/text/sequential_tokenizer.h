// Hands out the pieces of a text split at every occurrence of a separator,
// each trimmed of units <= 32 at both ends.
#pragma once

#include <string>
#include <vector>

class SequentialTokenizer {
  public:
    std::vector<std::string> pieces;
    int index = 0;

    SequentialTokenizer* New(const std::string& text, const std::string& separator);
    // The next piece, trimmed; "" after the last.
    std::string NextToken();
    int GetTokensLeft() const;
};

// The text split at every occurrence of the separator (empty pieces kept).
std::vector<std::string> SplitText(const std::string& text, const std::string& separator);
