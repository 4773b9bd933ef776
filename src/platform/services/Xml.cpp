/*
 * Parses XML text with pugixml and lets callers walk the result through small read-only node
 * handles. A load first drops the old tree, then checks size, syntax and nesting depth in that
 * order, and any failure leaves the document empty. Handles hold a bare pointer into the
 * document's tree, so they must not be used after the next load or after the document is gone. A
 * lookup that finds nothing gives a null handle, on which further calls yield null handles or
 * empty strings, so lookups can be chained without checks.
 */
#include "platform/services/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

#include "platform/Log.h"

namespace zk {

namespace {

pugi::xml_node Wrap(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

// The type test matters because declarations and processing instructions have names too. The match
// is exact, including case and any namespace prefix.
bool NameIs(const pugi::xml_node& n, std::string_view name) {
  return n.type() == pugi::node_element && std::string_view(n.name()) == name;
}

// Walks the descendants in document order without recursion, so a deeply nested
// reply cannot exhaust the stack.
void Collect(const pugi::xml_node& root, std::string_view name, std::vector<pugi::xml_node>& out,
             bool firstOnly) {
  // Starting at the first child means root itself is never a match.
  pugi::xml_node cur = root.first_child();
  while (cur) {
    if (NameIs(cur, name)) {
      out.push_back(cur);
      if (firstOnly) return;
    }
    // A match is descended into as well, so searching `<r><a><a/></a></r>` for "a" yields both,
    // outer first.
    if (cur.first_child()) {
      cur = cur.first_child();
      continue;
    }
    while (cur != root && !cur.next_sibling()) cur = cur.parent();
    // Stopping at root keeps the search from running on into root's own siblings.
    if (cur == root) return;
    cur = cur.next_sibling();
  }
}

// The nesting depth of the deepest element, walked without recursion.
size_t MaxDepth(const pugi::xml_node& root) {
  size_t depth = 0, deepest = 0;
  pugi::xml_node cur = root.first_child();
  while (cur) {
    // Only elements count, so `<a><b>t</b></a>` gives 2 although the text lies a level lower.
    if (cur.type() == pugi::node_element) deepest = std::max(deepest, depth + 1);
    if (cur.first_child()) {
      cur = cur.first_child();
      ++depth;
      continue;
    }
    while (cur != root && !cur.next_sibling()) {
      cur = cur.parent();
      --depth;
    }
    // Once the climb reaches root, depth is not read again, so the extra decrement there has no
    // effect.
    if (cur == root) break;
    cur = cur.next_sibling();
  }
  return deepest;
}

}  // namespace

XmlNode::Type XmlNode::GetType() const {
  switch (Wrap(node_).type()) {
    case pugi::node_null: return Type::Null;
    case pugi::node_document: return Type::Document;
    case pugi::node_element: return Type::Element;
    case pugi::node_pcdata:
    case pugi::node_cdata: return Type::Text;
    default: return Type::Other;
  }
}

std::string XmlNode::Name() const {
  pugi::xml_node n = Wrap(node_);
  switch (n.type()) {
    case pugi::node_element: return n.name();
    case pugi::node_pcdata:
    case pugi::node_cdata: return "#text";
    case pugi::node_comment: return "#comment";
    case pugi::node_document: return "#document";
    default: return n.name();
  }
}

std::string XmlNode::Value() const {
  pugi::xml_node n = Wrap(node_);
  return n.type() == pugi::node_element ? std::string() : std::string(n.value());
}

// Takes only the first direct text or CDATA child: `<a>x<b/>y</a>` gives "x".
std::string XmlNode::Text() const { return Wrap(node_).text().get(); }

// The copy supplies the terminating zero that pugixml needs. A missing attribute and an empty one
// both give "".
std::string XmlNode::Attribute(std::string_view name) const {
  return Wrap(node_).attribute(std::string(name).c_str()).value();
}

XmlNode XmlNode::FirstChild() const { return XmlNode(Wrap(node_).first_child().internal_object()); }
XmlNode XmlNode::NextSibling() const { return XmlNode(Wrap(node_).next_sibling().internal_object()); }
XmlNode XmlNode::Parent() const { return XmlNode(Wrap(node_).parent().internal_object()); }

// Includes text nodes, but whitespace-only text between elements is absent because parse_default
// discards it.
std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> out;
  for (pugi::xml_node c = Wrap(node_).first_child(); c; c = c.next_sibling())
    out.push_back(XmlNode(c.internal_object()));
  return out;
}

// Looks at direct children only; FindFirst searches the whole subtree.
XmlNode XmlNode::Child(std::string_view name) const {
  for (pugi::xml_node c = Wrap(node_).first_child(); c; c = c.next_sibling())
    if (NameIs(c, name)) return XmlNode(c.internal_object());
  return {};
}

std::vector<XmlNode> XmlNode::ElementsByTagName(std::string_view name) const {
  std::vector<pugi::xml_node> found;
  if (node_) Collect(Wrap(node_), name, found, false);
  std::vector<XmlNode> out;
  out.reserve(found.size());
  for (const pugi::xml_node& n : found) out.push_back(XmlNode(n.internal_object()));
  return out;
}

XmlNode XmlNode::FindFirst(std::string_view name) const {
  std::vector<pugi::xml_node> found;
  if (node_) Collect(Wrap(node_), name, found, true);
  return found.empty() ? XmlNode() : XmlNode(found.front().internal_object());
}

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
// The tree stays at its heap address, so existing handles follow it to the new owner. The
// moved-from object has no tree and must be assigned one before further use.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::Load(std::string_view text, std::string* error, const XmlLimits& limits) {
  doc_->reset();
  if (text.size() > limits.maxBytes) {
    if (error) *error = Log::Concat("longer than ", limits.maxBytes, " bytes");
    return false;
  }
  // The default options leave the document type declaration unparsed and expand only
  // the five predefined entities and character references; nothing outside the text is
  // read. The parser itself does not recurse, so the depth is checked on the result.
  pugi::xml_parse_result result =
      doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (result) {
    // A depth equal to the limit still passes.
    if (MaxDepth(*doc_) <= limits.maxDepth) return true;
    if (error) *error = Log::Concat("nested deeper than ", limits.maxDepth, " elements");
    doc_->reset();
    return false;
  }
  if (error) {
    // Clamped to the text, since substr throws when the start lies past the end.
    const size_t offset = std::min(static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0)), text.size());
    const std::string_view before = text.substr(0, offset);
    const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const size_t lineStart = before.rfind('\n');
    // Both numbers start at 1, and columns count bytes, not characters. Offset 6 with the last
    // line break at 3 gives column 6 - 4 + 1 = 3.
    const size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    *error = Log::Concat("line ", line, ", column ", column, ": ", result.description());
  }
  doc_->reset();
  return false;
}

// This is the document node above the top element, present even when nothing is loaded;
// DocumentElement is null then.
XmlNode XmlDocument::Root() const { return XmlNode(doc_->internal_object()); }
XmlNode XmlDocument::DocumentElement() const { return XmlNode(doc_->document_element().internal_object()); }

}  // namespace zk
