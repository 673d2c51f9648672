// A recursive-descent reader for the XML subset the saved data uses: an optional
// declaration, at most one comment before the root, elements, double-quoted
// attributes, character data, comments and CDATA sections. No entities are
// decoded. An error writes one console line and leaves no root.
#pragma once

#include <map>
#include <string>

#include "framework/xml/xml_node.h"

class XMLParser {
  public:
    // Deeper nesting than this is refused as a parse error, so a damaged text
    // cannot exhaust the stack.
    static constexpr int kMaxDepth = 256;

    XMLParser() = default;
    explicit XMLParser(const std::string& text);

    void Parse();
    void Reset();
    // The root of the last parse; null when it failed.
    const XMLNodePtr& GetRoot() const { return root; }
    const std::map<std::string, std::string>& DeclarationAttributes() const {
        return declarationAttributes;
    }

    // "EOF" for -1, else the unit in single quotes and its code: '>'[62].
    static std::string DescribeChar(int unit);

    static bool IsLetter(int unit);
    static bool IsNameChar(int unit);

  private:
    struct Failure {};

    int PeekChar(int offset) const;
    bool StartsWith(const char* word) const;
    bool AtEnd() const { return position >= static_cast<int>(text.size()); }
    void SkipWhitespace();
    std::string ReadName();
    std::string ReadIdentifier();
    void ExpectChar(int unit);
    void ExpectWord(const std::string& word);
    std::string ReadUntilQuote();
    std::string ReadAttributeValue();
    void ReadAttributes(std::map<std::string, std::string>& map, int stopUnit);
    void SkipComment();
    std::string ReadCData();
    std::string ReadText();
    void ParseDeclaration();
    XMLNodePtr ParseElement(int depth);
    [[noreturn]] void ParseError(const std::string& expected, int at, const std::string& found);

    std::string text;
    int position = 0;
    XMLNodePtr root;
    std::map<std::string, std::string> declarationAttributes;
};
