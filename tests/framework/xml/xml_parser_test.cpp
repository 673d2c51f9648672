/*
 * Parses small texts and checks the tree, the values and the console line that a failure writes.
 * The XMLParser constructor already parses, so a test can ask for the root straight away; a null
 * root means the text was rejected. Found nodes are plain pointers into the parser's tree. Tests
 * of good input also expect an empty log, so a text that parses but still complains would fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/xml/xml_parser.h"
#include "platform/headless/headless_backend.h"

namespace {

// Zero times gives an empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace

TEST(XMLParserTest, FindsChildrenByNameAndAttribute) {
    HeadlessBackend backend;
    XMLParser parser("<a><b x=\"1\">hi</b><b x=\"2\"/></a>");
    ASSERT_TRUE(parser.GetRoot());
    XMLNode* a = parser.GetRoot().get();
    ASSERT_EQ(a->children.size(), 2u);
    EXPECT_EQ(a->FindChild("b", "x", "2"), a->children[1].get());
    EXPECT_EQ(a->FindChild("b")->value, "hi");
    // An empty name matches any element, so only the attribute decides here.
    EXPECT_EQ(a->FindChild("", "x", "2"), a->children[1].get());
    XMLNode* none = a->FindChild("c");
    EXPECT_EQ(none, a->GetEmptyNode());
    EXPECT_EQ(none->name, "");
    // ChildrenNamed returns every match, where FindChild stops at the first, and a miss gives an
    // empty list instead of the placeholder.
    EXPECT_EQ(a->ChildrenNamed("b").size(), 2u);
    EXPECT_EQ(a->ChildrenNamed("b", "x", "1").size(), 1u);
    EXPECT_TRUE(a->ChildrenNamed("c").empty());
}

// One text with what its root element should hold; children counts direct children only.
struct ValueCase {
    const char* text;
    const char* name;
    const char* value;
    int children;
};

TEST(XMLParserTest, ReadsValuesAsTheGrammarDefines) {
    HeadlessBackend backend;
    // The rows fix these rules: blanks before the text are dropped but those after it are kept,
    // comments vanish, CDATA is taken as it stands, and entities are not decoded. Text around
    // child elements is joined into one value, so "x", "y" and "z" make "xyz". Reading stops after
    // the root's end tag, so junk behind it is no error.
    const ValueCase cases[] = {
        {"<e/>", "e", "", 0},
        {"<e />", "e", "", 0},
        {"<a>  x  </a>", "a", "x  ", 0},
        {"<a>1<!-- c -->2<![CDATA[<3>]]>4</a>", "a", "12<3>4", 0},
        {"<a>&amp;</a>", "a", "&amp;", 0},
        {"<a>x<b/>y<c></c>z</a>", "a", "xyz", 2},
        {"<?xml version=\"1.0\"?><!-- saved --><r>v</r>", "r", "v", 0},
        {"  <r9>v</r9>trailing < junk", "r9", "v", 0},
        {"<a><![CDATA[x]]><![CDATA[y]]></a>", "a", "xy", 0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        XMLParser parser(c.text);
        ASSERT_TRUE(parser.GetRoot());
        EXPECT_EQ(parser.GetRoot()->name, c.name);
        EXPECT_EQ(parser.GetRoot()->value, c.value);
        EXPECT_EQ(static_cast<int>(parser.GetRoot()->children.size()), c.children);
    }
    EXPECT_TRUE(backend.logLines.empty());
}

TEST(XMLParserTest, ReadsAttributesAndTheDeclaration) {
    HeadlessBackend backend;
    XMLParser parser("<?xml version=\"1.0\" encoding=\"x\"?><e b=\" v\" a = \"1\" b=\"2\"></e>");
    ASSERT_TRUE(parser.GetRoot());
    EXPECT_EQ(parser.GetRoot()->GetAttribute("a"), "1");
    EXPECT_EQ(parser.GetRoot()->GetAttribute("b"), "2");  // a repeated name keeps its last value
    EXPECT_EQ(parser.GetRoot()->GetAttribute("none"), "");
    EXPECT_EQ(parser.DeclarationAttributes().at("encoding"), "x");

    // The leading blank of " v" is dropped from the attribute value. This needs its own text,
    // because above the second b overwrites the first.
    XMLParser blank("<e b=\" v\"/>");
    ASSERT_TRUE(blank.GetRoot());
    EXPECT_EQ(blank.GetRoot()->GetAttribute("b"), "v");
}

// A damaged text and the exact console line it must produce.
struct ErrorCase {
    std::string text;
    std::string line;
};

// Every error writes exactly one console line and leaves no root.
TEST(XMLParserTest, ErrorsWriteOneLineAndLeaveNoRoot) {
    // Positions count from 0 and name the character that didn't fit. In the first row the opening
    // tag fills 0 to 7 and "</abcdef" 8 to 15; the blank at 16 is skipped, so the x is reported at
    // 17. In the last row the outer element plus 255 inner ones reach the limit of 256, and the
    // next one opens at 3 + 255 * 3 = 768.
    const ErrorCase cases[] = {
        {"<abcdef></abcdef x>",
         "XMLParser:: Expected '>'[62] at position 17. Found 'x'[120] instead."},
        {"<a></b>", "XMLParser:: Expected 'a' at position 5. Found 'b' instead."},
        {"<a><!x></a>",
         "XMLParser:: Expected valid identifier at position 4. Found '!'[33] instead."},
        {"<a b></a>", "XMLParser:: Expected '='[61] at position 4. Found '>'[62] instead."},
        {"<a b='1'/>", "XMLParser:: Expected '\"'[34] at position 5. Found '''[39] instead."},
        {"<a b=\"12", "XMLParser:: Expected '\"'[34] at position 8. Found EOF instead."},
        {"<a><!-- x", "XMLParser:: Expected --> at position 9. Found EOF instead."},
        {"<a><![CDATA[x", "XMLParser:: Expected ]]> at position 13. Found EOF instead."},
        {"<a>text", "XMLParser:: Expected '<'[60] at position 7. Found EOF instead."},
        {"", "XMLParser:: Expected '<'[60] at position 0. Found EOF instead."},
        {"<1a/>", "XMLParser:: Expected valid identifier at position 1. Found '1'[49] instead."},
        {"<a><b></a></b>", "XMLParser:: Expected 'b' at position 8. Found 'a' instead."},
        {"<?xml version=\"1\"",
         "XMLParser:: Expected valid identifier at position 17. Found EOF instead."},
        {"<a x=\"1\"", "XMLParser:: Expected '/'[47] at position 8. Found EOF instead."},
        {"<a>" + Repeat("<b>", 256),
         "XMLParser:: Expected at most 256 nested elements at position 768. Found '<'[60] "
         "instead."},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Must exist before the parser, which writes its line while it is being constructed.
        HeadlessBackend backend;
        XMLParser parser(c.text);
        EXPECT_FALSE(parser.GetRoot());
        // Stops the test here on a wrong count, since reading the first entry of an empty log
        // would be out of range.
        ASSERT_EQ(backend.logLines.size(), 1u);
        EXPECT_EQ(backend.logLines[0], c.line);
    }
}

TEST(XMLParserTest, NestingUpToTheLimitParses) {
    HeadlessBackend backend;
    int depth = XMLParser::kMaxDepth;
    XMLParser parser(Repeat("<a>", depth) + "v" + Repeat("</a>", depth));
    ASSERT_TRUE(parser.GetRoot());
    XMLNode* node = parser.GetRoot().get();
    // The root is already level 1, so depth - 1 steps reach the innermost element. A missing level
    // would give the placeholder, whose empty value fails the check below.
    for (int i = 1; i < depth; ++i) node = node->FindChild("a");
    EXPECT_EQ(node->value, "v");
}

// A damaged save of a hundred thousand open elements must neither exhaust the
// stack nor hang.
TEST(XMLParserTest, HugeNestingFailsCleanly) {
    HeadlessBackend backend;
    XMLParser parser("<SAVE>" + Repeat("<a>", 100000));
    EXPECT_FALSE(parser.GetRoot());
    // The error is written once, not again for each open element on the way out.
    EXPECT_EQ(backend.logLines.size(), 1u);
}

TEST(XMLParserTest, ParsingAgainForgetsTheLastRoot) {
    HeadlessBackend backend;
    XMLParser parser("<a>1</a>");
    ASSERT_TRUE(parser.GetRoot());
    // Holding the first root keeps it alive, so the new root can't be given the same address and
    // the comparison below means something.
    XMLNodePtr first = parser.GetRoot();
    parser.Parse();
    ASSERT_TRUE(parser.GetRoot());
    EXPECT_NE(parser.GetRoot(), first);
    EXPECT_EQ(parser.GetRoot()->value, "1");
}

// -1 stands for the end of the input and has no character to show; other codes appear as the
// character with its number.
TEST(XMLParserTest, DescribeChar) {
    EXPECT_EQ(XMLParser::DescribeChar(62), "'>'[62]");
    EXPECT_EQ(XMLParser::DescribeChar(-1), "EOF");
}
