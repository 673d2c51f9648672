/*
 * Turns a text into a tree of XMLNode objects in one forward pass over a single cursor, position,
 * which the reading methods share and advance. Parse resets the state, reads the optional
 * declaration and then the root, and ParseElement calls itself for each child. The Expect methods
 * skip whitespace on both sides of what they match, so indentation between tags needs no handling
 * of its own. A mismatch ends in ParseError, which throws Failure; Parse catches it, and the
 * half-built tree is dropped.
 */
#include "framework/xml/xml_parser.h"

#include <cstring>

#include "platform/platform.h"

namespace {

bool IsWhitespace(int unit) {
    return unit == 13 || unit == 10 || unit == 32 || unit == 9;
}

}  // namespace

XMLParser::XMLParser(const std::string& input) : text(input) {
    Parse();
}

bool XMLParser::IsLetter(int unit) {
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
}

bool XMLParser::IsNameChar(int unit) {
    return IsLetter(unit) || (unit >= '0' && unit <= '9');
}

std::string XMLParser::DescribeChar(int unit) {
    if (unit == -1) return "EOF";
    return "'" + std::string(1, static_cast<char>(unit)) + "'[" + std::to_string(unit) + "]";
}

void XMLParser::Reset() {
    position = 0;
    root = nullptr;
    declarationAttributes.clear();
}

void XMLParser::Parse() {
    Reset();
    try {
        ParseDeclaration();
        // The result is stored only after the whole element has been read, so GetRoot gives a
        // complete tree or null. Text after the root's end tag is not looked at.
        XMLNodePtr parsed = ParseElement(1);
        root = parsed;
    } catch (const Failure&) {
        root = nullptr;
    }
}

void XMLParser::ParseError(const std::string& expected, int at, const std::string& found) {
    DebugLog("XMLParser:: Expected " + expected + " at position " + std::to_string(at) +
             ". Found " + found + " instead.");
    throw Failure{};
}

int XMLParser::PeekChar(int offset) const {
    long at = static_cast<long>(position) + offset;
    if (at < 0 || at >= static_cast<long>(text.size())) return -1;
    // The cast keeps bytes above 127 positive: 0xFF comes back as 255 and cannot be mistaken for
    // the -1 that means the end of the text.
    return static_cast<unsigned char>(text[static_cast<size_t>(at)]);
}

bool XMLParser::StartsWith(const char* word) const {
    size_t length = std::strlen(word);
    return text.size() - static_cast<size_t>(position) >= length &&
           text.compare(static_cast<size_t>(position), length, word) == 0;
}

void XMLParser::SkipWhitespace() {
    while (IsWhitespace(PeekChar(0))) ++position;
}

std::string XMLParser::ReadName() {
    int start = position;
    while (IsNameChar(PeekChar(0))) ++position;
    return text.substr(static_cast<size_t>(start), static_cast<size_t>(position - start));
}

std::string XMLParser::ReadIdentifier() {
    SkipWhitespace();
    // ReadName alone would accept a leading digit or return an empty name, so the first unit is
    // tested here: "a1" passes, "1a" is refused.
    if (!IsLetter(PeekChar(0))) ParseError("valid identifier", position, DescribeChar(PeekChar(0)));
    std::string name = ReadName();
    SkipWhitespace();
    return name;
}

void XMLParser::ExpectChar(int unit) {
    SkipWhitespace();
    if (PeekChar(0) != unit) ParseError(DescribeChar(unit), position, DescribeChar(PeekChar(0)));
    ++position;
    SkipWhitespace();
}

void XMLParser::ExpectWord(const std::string& word) {
    SkipWhitespace();
    int start = position;
    std::string name = ReadName();
    // ReadName has taken the whole run of letters and digits, so </ab> does not close an element
    // named a. The error reports start because position has already moved past the word.
    if (name != word) ParseError("'" + word + "'", start, "'" + name + "'");
    SkipWhitespace();
}

std::string XMLParser::ReadUntilQuote() {
    size_t end = text.find('"', static_cast<size_t>(position));
    if (end == std::string::npos) {
        position = static_cast<int>(text.size());
        ParseError(DescribeChar(34), position, "EOF");
    }
    std::string result = text.substr(static_cast<size_t>(position), end - position);
    // Stays on the closing quote, which ReadAttributeValue then consumes with ExpectChar.
    position = static_cast<int>(end);
    return result;
}

std::string XMLParser::ReadAttributeValue() {
    SkipWhitespace();
    ExpectChar(34);
    std::string result = ReadUntilQuote();
    ExpectChar(34);
    SkipWhitespace();
    return result;
}

// stopUnit is one more end mark: '?' for the declaration, -1 for an element. With -1 the loop also
// ends at the end of the text, and the caller's next ExpectChar reports the error.
void XMLParser::ReadAttributes(std::map<std::string, std::string>& map, int stopUnit) {
    for (int unit = PeekChar(0); unit != '>' && unit != '/' && unit != stopUnit;
         unit = PeekChar(0)) {
        std::string key = ReadIdentifier();
        SkipWhitespace();
        if (PeekChar(0) != '=') ParseError(DescribeChar(61), position, DescribeChar(PeekChar(0)));
        ++position;
        SkipWhitespace();
        // A repeated attribute keeps its last value.
        map[key] = ReadAttributeValue();
    }
}

void XMLParser::SkipComment() {
    if (!StartsWith("<!--")) return;
    // The search starts behind the four opening units, so their dashes cannot count as the end:
    // "<!-->" is still an open comment.
    size_t end = text.find("-->", static_cast<size_t>(position) + 4);
    if (end == std::string::npos) {
        position = static_cast<int>(text.size());
        ParseError("-->", position, "EOF");
    }
    position = static_cast<int>(end + 3);
}

std::string XMLParser::ReadCData() {
    if (!StartsWith("<![CDATA[")) return "";
    position += 9;
    size_t end = text.find("]]>", static_cast<size_t>(position));
    if (end == std::string::npos) {
        position = static_cast<int>(text.size());
        ParseError("]]>", position, "EOF");
    }
    std::string result = text.substr(static_cast<size_t>(position), end - position);
    position = static_cast<int>(end + 3);
    return result;
}

std::string XMLParser::ReadText() {
    std::string result;
    for (;;) {
        if (StartsWith("<![CDATA[")) {
            result += ReadCData();
        } else {
            size_t end = text.find('<', static_cast<size_t>(position));
            if (end == std::string::npos) end = text.size();
            result.append(text, static_cast<size_t>(position), end - position);
            position = static_cast<int>(end);
        }
        // After a CDATA section the loop goes on with plain text up to the next '<': for
        // <![CDATA[a<b]]>c the first round adds a<b and the second adds c.
        if (PeekChar(0) == '<' || AtEnd()) return result;
    }
}

void XMLParser::ParseDeclaration() {
    SkipWhitespace();
    // Both units are tested because a root element or a comment also starts with '<'; in that case
    // nothing is consumed.
    if (PeekChar(0) != '<' || PeekChar(1) != '?') return;
    ExpectChar('<');
    ExpectChar('?');
    ExpectWord("xml");
    ReadAttributes(declarationAttributes, '?');
    ExpectChar('?');
    ExpectChar('>');
}

XMLNodePtr XMLParser::ParseElement(int depth) {
    if (depth > kMaxDepth) {
        ParseError("at most " + std::to_string(kMaxDepth) + " nested elements", position,
                   DescribeChar(PeekChar(0)));
    }
    auto node = std::make_shared<XMLNode>("", "");
    SkipComment();
    ExpectChar('<');
    node->name = ReadIdentifier();
    if (PeekChar(0) != '>') ReadAttributes(node->attributes, -1);
    // The attributes ended at something other than '>', so this must be an element closed by "/>",
    // which has neither value nor children.
    if (PeekChar(0) != '>') {
        ExpectChar('/');
        ExpectChar('>');
        return node;
    }
    ExpectChar('>');
    SkipComment();
    for (;;) {
        if (PeekChar(0) == '<' && PeekChar(1) == '/') break;
        if (PeekChar(0) != '<') {
            // Text on both sides of a child is joined into one value: <x>a<b/>c</x> gives x the
            // value "ac".
            node->value += ReadText();
        } else if (PeekChar(1) == '!' && (StartsWith("<![CDATA[") || StartsWith("<!--"))) {
            // At a comment ReadText adds nothing, since position is already on a '<', and the
            // SkipComment below removes it. That is how several comments in a row are passed.
            node->value += ReadText();
        } else {
            node->AddChild(ParseElement(depth + 1));
        }
        SkipComment();
        // With the text used up inside an open element, the ExpectChar below fails and reports
        // EOF.
        if (AtEnd()) break;
    }
    ExpectChar('<');
    ExpectChar('/');
    ExpectWord(node->name);
    ExpectChar('>');
    return node;
}
