// A small XML element tree: a name, sorted attributes, a text value and ordered
// children. Export writes one line; XMLParser (xml_parser.h) reads it back.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/object.h"

class XMLNode;
using XMLNodePtr = std::shared_ptr<XMLNode>;

class XMLNode : public Object {
  public:
    XMLNode() = default;
    XMLNode(std::string name, std::string value);

    // The attribute's value, "" when the node has none of that name.
    const std::string& GetAttribute(const std::string& attrName) const;
    void SetAttribute(const std::string& attrName, const std::string& attrValue);

    // The first child named `name` (any child for "") whose attribute attrName
    // equals attrValue (not tested for an empty attrName); the empty node when
    // none matches, so lookups can be chained without null tests.
    XMLNode* FindChild(const std::string& name, const std::string& attrName = "",
                       const std::string& attrValue = "");
    // Every child that FindChild would accept, in order.
    std::vector<XMLNode*> ChildrenNamed(const std::string& name, const std::string& attrName = "",
                                        const std::string& attrValue = "");
    // The node's placeholder for failed lookups: made once, never a child.
    XMLNode* GetEmptyNode();

    void AddChild(XMLNodePtr child);
    const std::vector<XMLNodePtr>& Children() const { return children; }
    const std::map<std::string, std::string>& Attributes() const { return attributes; }

    // The whole subtree as one line, every element with an end tag.
    std::string Export() const;

    std::vector<XMLNodePtr> children;
    std::map<std::string, std::string> attributes;
    XMLNodePtr emptyNode;
    std::string value;
    std::string name;

  private:
    bool Matches(const std::string& childName, const std::string& attrName,
                 const std::string& attrValue) const;
    void ExportTo(std::string& out) const;
};

// The child of parent found as FindChild finds it, or a new node named `name`
// (with attrName := attrValue when attrName is not empty) appended to parent.
// parent may be null: then the new node stands alone.
XMLNodePtr GetOrCreateChild(XMLNode* parent, const std::string& name,
                            const std::string& attrName = "", const std::string& attrValue = "");
