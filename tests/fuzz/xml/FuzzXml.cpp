// The XML document on any text, every node of a loaded document visited
// through the read-only interface.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/services/Xml.h"

namespace {
size_t Visit(const zk::XmlNode& node, int depth) {
  size_t count = 1;
  (void)node.Name();
  (void)node.Value();
  (void)node.Text();
  (void)node.Attribute("id");
  FUZZ_CHECK(node.GetType() != zk::XmlNode::Type::Null, "a visited node is never null");
  // Deep documents are walked only so far: recursion here is the target's, not the parser's.
  if (depth > 200) return count;
  for (zk::XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    FUZZ_CHECK(child.Parent() == node, "a child's parent is the node it was found under");
    count += Visit(child, depth + 1);
  }
  return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zk::XmlDocument doc;
  std::string error;
  if (!doc.Load(text, &error)) {
    FUZZ_CHECK(!error.empty(), "a rejected document says why");
    FUZZ_CHECK(doc.DocumentElement().IsNull(), "a rejected document is empty");
    return 0;
  }
  Visit(doc.Root(), 0);
  zk::XmlNode top = doc.DocumentElement();
  if (top) {
    for (const zk::XmlNode& n : doc.ElementsByTagName(top.Name()))
      FUZZ_CHECK(n.Name() == top.Name(), "lookup by tag name finds only that tag");
  }
  return 0;
}
