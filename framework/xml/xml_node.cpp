/*
 * Holds a tree of named nodes with attributes, a text value and shared children, searches it and
 * writes it out as XML. FindChild answers a miss with a nameless placeholder instead of null, so
 * lookups can be chained and the empty name is the test for a miss. Export passes one string down
 * the tree through ExportTo, wrapping values in CDATA where plain text would not survive.
 */
#include "framework/xml/xml_node.h"

#include <utility>

namespace {

// GetAttribute returns a reference, so a missing attribute needs a string that outlives the call.
const std::string kEmpty;

// The reader keeps CDATA sections verbatim, so a value that would not survive as
// plain character data (a "<" would open an element, leading blanks would be
// skipped) goes out as CDATA; "]]>" is split across two sections.
bool NeedsCData(const std::string& text) {
    if (text.empty()) return false;
    char first = text[0];
    // Only the first character is tested for blanks; trailing ones do not call for CDATA.
    if (first == ' ' || first == '\t' || first == '\r' || first == '\n') return true;
    return text.find_first_of("<&") != std::string::npos || text.find("]]>") != std::string::npos;
}

void AppendCData(std::string& out, const std::string& text) {
    out += "<![CDATA[";
    size_t start = 0;
    for (size_t at = text.find("]]>"); at != std::string::npos; at = text.find("]]>", start)) {
        // Takes the two brackets but not the ">": for "a]]>b" the first section holds "a]]" and
        // the next starts with ">b", so neither contains the whole closing mark.
        out.append(text, start, at + 2 - start);
        out += "]]><![CDATA[";
        start = at + 2;
    }
    out.append(text, start, std::string::npos);
    out += "]]>";
}

}  // namespace

XMLNode::XMLNode(std::string name, std::string value)
    : value(std::move(value)), name(std::move(name)) {}

const std::string& XMLNode::GetAttribute(const std::string& attrName) const {
    auto it = attributes.find(attrName);
    return it == attributes.end() ? kEmpty : it->second;
}

void XMLNode::SetAttribute(const std::string& attrName, const std::string& attrValue) {
    attributes[attrName] = attrValue;
}

bool XMLNode::Matches(const std::string& childName, const std::string& attrName,
                      const std::string& attrValue) const {
    // An empty childName or attrName means no condition, so with both empty every child matches.
    if (!childName.empty() && name != childName) return false;
    // A missing attribute reads as empty, so asking for an empty attrValue also matches children
    // that lack the attribute.
    return attrName.empty() || GetAttribute(attrName) == attrValue;
}

XMLNode* XMLNode::FindChild(const std::string& childName, const std::string& attrName,
                            const std::string& attrValue) {
    for (const XMLNodePtr& child : children) {
        if (child->Matches(childName, attrName, attrValue)) return child.get();
    }
    return GetEmptyNode();
}

std::vector<XMLNode*> XMLNode::ChildrenNamed(const std::string& childName,
                                             const std::string& attrName,
                                             const std::string& attrValue) {
    std::vector<XMLNode*> found;
    for (const XMLNodePtr& child : children) {
        // These are plain pointers in child order; the shared pointers in the tree keep the nodes
        // alive, not this list.
        if (child->Matches(childName, attrName, attrValue)) found.push_back(child.get());
    }
    return found;
}

XMLNode* XMLNode::GetEmptyNode() {
    // Made at the first miss and reused for later ones, so anything a caller writes to it is still
    // there next time.
    if (!emptyNode) emptyNode = std::make_shared<XMLNode>("", "");
    return emptyNode.get();
}

void XMLNode::AddChild(XMLNodePtr child) {
    // Null is dropped here because the searches and the export dereference each child unchecked.
    if (child) children.push_back(std::move(child));
}

std::string XMLNode::Export() const {
    std::string out;
    ExportTo(out);
    return out;
}

void XMLNode::ExportTo(std::string& out) const {
    out += '<';
    out += name;
    for (const auto& [key, text] : attributes) {
        out += ' ';
        out += key;
        out += "=\"";
        out += text;
        out += '"';
    }
    out += '>';
    // The value goes out ahead of the children, and a node with neither still gets both an opening
    // and a closing tag.
    if (NeedsCData(value)) {
        AppendCData(out, value);
    } else {
        out += value;
    }
    for (const XMLNodePtr& child : children) child->ExportTo(out);
    out += "</";
    out += name;
    out += '>';
}

XMLNodePtr GetOrCreateChild(XMLNode* parent, const std::string& name, const std::string& attrName,
                            const std::string& attrValue) {
    if (parent) {
        XMLNode* found = parent->FindChild(name, attrName, attrValue);
        // FindChild gives a plain pointer, so the loop looks for the shared pointer that owns the
        // same node; returning that one shares its ownership.
        if (!found->name.empty()) {
            for (const XMLNodePtr& child : parent->children) {
                if (child.get() == found) return child;
            }
        }
    }
    auto node = std::make_shared<XMLNode>(name, "");
    // The new node carries the attribute searched for, so the same call finds it next time instead
    // of adding another.
    if (!attrName.empty()) node->SetAttribute(attrName, attrValue);
    // Without a parent the node is attached nowhere and lives only as long as the caller keeps the
    // result.
    if (parent) parent->AddChild(node);
    return node;
}
