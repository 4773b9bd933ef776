#pragma once
// A small read-only XML document API. Documents are parsed from text only:
// no document type processing, no entity declarations or expansion beyond the five
// predefined ones, no external entities, nothing is fetched or read; text and
// nesting depth are bounded.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace zk {

/// A node of a loaded document; valid while its document lives. A default node is null.
class XmlNode {
 public:
  enum class Type { Null, Document, Element, Text, Other };

  XmlNode() = default;
  /// A null node stands for "not found"; every query on it answers null or "".
  bool IsNull() const { return node_ == nullptr; }
  explicit operator bool() const { return node_ != nullptr; }
  /// What kind of node this is.
  Type GetType() const;
  /// Tag name of an element; "#text" for text and character data, "#comment",
  /// "#document"; "" for a null node.
  std::string Name() const;
  /// The text of a text node; "" for elements and null nodes.
  std::string Value() const;
  /// Text of the first text child ("<status>OK</status>" gives "OK").
  std::string Text() const;
  /// Value of the named attribute, "" when absent.
  std::string Attribute(std::string_view name) const;

  /// The first child node of any kind (text included); null when there is none.
  XmlNode FirstChild() const;
  /// The next node under the same parent; null after the last.
  XmlNode NextSibling() const;
  XmlNode Parent() const;
  /// Every child node in document order, text nodes included.
  std::vector<XmlNode> Children() const;
  /// First child element with this tag name.
  XmlNode Child(std::string_view name) const;
  /// Every descendant element with this tag name, in document order.
  std::vector<XmlNode> ElementsByTagName(std::string_view name) const;
  /// First descendant element with this tag name.
  XmlNode FindFirst(std::string_view name) const;

  bool operator==(const XmlNode& o) const { return node_ == o.node_; }

 private:
  friend class XmlDocument;
  explicit XmlNode(pugi::xml_node_struct* n) : node_(n) {}
  pugi::xml_node_struct* node_ = nullptr;
};

/// Bounds on what Load accepts; outside input never gets more than this.
struct XmlLimits {
  /// Longest text parsed, in bytes.
  size_t maxBytes = size_t{1} << 20;
  /// Deepest element nesting (the top element is depth 1).
  size_t maxDepth = 256;
};

class XmlDocument {
 public:
  /// An empty document; Load fills it.
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;

  /// Parses UTF-8 text, replacing what was loaded; false with "line L, column C: reason"
  /// in error when the text is not well-formed XML, and with the limit named when it is
  /// longer or nested deeper than limits allow (the document is then empty). A document
  /// type declaration is skipped: the entities it declares are never expanded, and a
  /// reference to one stays in the text as written.
  bool Load(std::string_view text, std::string* error = nullptr, const XmlLimits& limits = {});
  /// The document node (parent of the top element).
  XmlNode Root() const;
  /// The top element.
  XmlNode DocumentElement() const;
  /// Every element with this tag name, in document order.
  std::vector<XmlNode> ElementsByTagName(std::string_view name) const {
    return Root().ElementsByTagName(name);
  }
  /// The first element with this tag name.
  XmlNode FindFirst(std::string_view name) const { return Root().FindFirst(name); }

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace zk
