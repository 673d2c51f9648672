/*
 * Builds node trees in code, exports them to text and, in the later tests, parses that text again
 * to see that nothing was lost. GetOrCreateChild grows a tree by looking for a child with the
 * given name and attribute before adding one, while FindChild only looks and answers a miss with a
 * placeholder node. Because attributes are written in sorted order, equal trees give equal text,
 * and comparing exports compares whole trees.
 */
#include <gtest/gtest.h>

#include "framework/xml/xml_node.h"
#include "framework/xml/xml_parser.h"
#include "platform/headless/headless_backend.h"

TEST(XMLNodeTest, ExportSortsAttributesAndAlwaysWritesAnEndTag) {
    XMLNode item("item", "");
    item.SetAttribute("uses", "12");
    // id is set after uses but comes out first, so the output doesn't depend on the order of the
    // calls.
    item.SetAttribute("id", "3");
    std::string text = item.Export();
    EXPECT_EQ(text, "<item id=\"3\" uses=\"12\"></item>");
    EXPECT_EQ(text.size(), 30u);

    item.SetAttribute("id", "4");  // a second set replaces the value
    EXPECT_EQ(item.Export(), "<item id=\"4\" uses=\"12\"></item>");
}

TEST(XMLNodeTest, GetOrCreateChildFindsTheChildItMadeBefore) {
    XMLNode parent("SAVE", "");
    XMLNodePtr first = GetOrCreateChild(&parent, "input", "player", "1");
    XMLNodePtr again = GetOrCreateChild(&parent, "input", "player", "1");
    XMLNodePtr other = GetOrCreateChild(&parent, "input", "player", "2");
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Three calls but two children: the second call returned the node made by the first. The
    // attribute value is part of the match, so player 2 gets a node of its own.
    ASSERT_EQ(parent.children.size(), 2u);
    EXPECT_EQ(parent.Export(),
              "<SAVE><input player=\"1\"></input><input player=\"2\"></input></SAVE>");

    // Without a parent the node is still made, and the returned pointer is its only owner.
    XMLNodePtr alone = GetOrCreateChild(nullptr, "key", "id", "0");
    EXPECT_EQ(alone->Export(), "<key id=\"0\"></key>");
}

TEST(XMLNodeTest, EmptyNodeIsKeptAndNeverExported) {
    XMLNode node("a", "");
    // A miss never gives null. Callers tell it apart by comparing with GetEmptyNode or by its
    // empty name.
    XMLNode* empty = node.FindChild("missing");
    EXPECT_EQ(empty, node.GetEmptyNode());
    EXPECT_TRUE(empty->name.empty());
    // Chained lookups on the placeholder stay safe.
    EXPECT_EQ(empty->FindChild("x")->FindChild("y")->value, "");
    EXPECT_EQ(node.Export(), "<a></a>");
}

// Values that would not survive as plain character data go out as CDATA, so
// what the writer stores the reader gives back unchanged.
TEST(XMLNodeTest, ExportAndParseGiveBackEveryValue) {
    HeadlessBackend backend;
    // Each value strains a different rule. The parser drops blanks at the start of plain text and
    // leaves "&amp;" undecoded, so leading blanks and markup characters need CDATA. "]]>" would
    // close a CDATA section early, so such a value can't go out as a single section.
    const std::string values[] = {"",       "W",       "<NONE>", "a&b",   "x]]>y]]>",
                                  "  lead", "trail  ", "]]",     "\n\t<", "1<![CDATA[2"};
    for (const std::string& v : values) {
        SCOPED_TRACE(v);
        XMLNode root("SAVE", "");
        XMLNodePtr key = GetOrCreateChild(&root, "key", "id", "0");
        key->value = v;
        XMLParser parser(root.Export());
        ASSERT_TRUE(parser.GetRoot());
        EXPECT_EQ(parser.GetRoot()->FindChild("key", "id", "0")->value, v);
    }
    EXPECT_TRUE(backend.logLines.empty());
}

TEST(XMLNodeTest, ExportedTreeParsesIntoAnEqualTree) {
    HeadlessBackend backend;
    XMLNode root("SAVE", "");
    XMLNodePtr options = GetOrCreateChild(&root, "options");
    // The returned pointer is a temporary, but options holds the new child too, so the value set
    // here stays in the tree.
    GetOrCreateChild(options.get(), "option", "name", "showMiniMap")->value = "1";
    for (int p = 1; p <= 2; ++p) {
        XMLNodePtr input = GetOrCreateChild(&root, "input", "player", std::to_string(p));
        input->SetAttribute("device", "keyboard");
        for (int k = 0; k < 8; ++k) {
            GetOrCreateChild(input.get(), "key", "id", std::to_string(k))->value =
                "K" + std::to_string(k);
        }
    }
    std::string text = root.Export();
    XMLParser parser(text);
    ASSERT_TRUE(parser.GetRoot());
    EXPECT_EQ(parser.GetRoot()->Export(), text);
    // If either lookup missed, the placeholder's empty value would fail the comparison rather than
    // crash the test.
    EXPECT_EQ(
        parser.GetRoot()->FindChild("input", "player", "2")->FindChild("key", "id", "7")->value,
        "K7");
}
