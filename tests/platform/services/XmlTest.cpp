/*
 * Checks the XML reader on the kind of document it is used for, a reverse-geocoding reply, and
 * then on input it has to refuse or leave alone. Each test loads text into an XmlDocument and
 * walks it through XmlNode handles; lookups that find nothing give null nodes, which can be
 * queried further. The later tests cover broken markup, external files, entity definitions,
 * nesting and size. A failed load has to leave the document empty, so no nodes of an earlier or
 * partial parse can be read.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/services/Xml.h"

namespace zk::test {
namespace {

// The second result carries the country XX, so a search that strays past the first result gives a
// wrong answer instead of a missing one.
constexpr const char* kGeocodeReply = R"(<?xml version="1.0" encoding="UTF-8"?>
<GeocodeResponse>
 <status>OK</status>
 <result>
  <type>street_address</type>
  <formatted_address>1 Trang Tien, Hoan Kiem, Ha Noi, Viet Nam</formatted_address>
  <address_component>
   <long_name>Hoan Kiem</long_name>
   <short_name>Hoan Kiem</short_name>
   <type>locality</type>
   <type>political</type>
  </address_component>
  <address_component>
   <long_name>Ha Noi</long_name>
   <short_name>HN</short_name>
   <type>administrative_area_level_1</type>
  </address_component>
  <address_component>
   <long_name>Viet Nam</long_name>
   <short_name>VN</short_name>
   <type>country</type>
   <type>political</type>
  </address_component>
  <address_component>
   <long_name>100000</long_name>
   <short_name>100000</short_name>
   <type>postal_code</type>
  </address_component>
 </result>
 <result><address_component><short_name>XX</short_name><type>country</type></address_component></result>
</GeocodeResponse>)";

// The walk a reverse-geocoding reader does: the country component of the first result.
std::string CountryOf(const XmlDocument& doc) {
  XmlNode status = doc.FindFirst("status");
  // An element has no value of its own; its text sits in a child node, hence the step through
  // FirstChild.
  if (!status || status.FirstChild().Value() != "OK") return "";
  XmlNode result = doc.FindFirst("result");
  for (XmlNode component : result.Children()) {
    if (component.Name() != "address_component") continue;
    std::string shortName;
    // Both facts are gathered over all children before deciding, since a component may have
    // several types and its name need not come after them. In the sample reply, the first two
    // components have no country type and the third yields "VN".
    bool country = false;
    for (XmlNode child : component.Children()) {
      if (child.Name() == "short_name") shortName = child.FirstChild().Value();
      if (child.Name() == "type" && child.FirstChild().Value() == "country") country = true;
    }
    if (country) return shortName;
  }
  return "";
}

TEST(Xml, ReadsAGeocodingReplyNodeByNode) {
  XmlDocument doc;
  std::string error;
  ASSERT_TRUE(doc.Load(kGeocodeReply, &error)) << error;
  EXPECT_EQ(doc.DocumentElement().Name(), "GeocodeResponse");
  EXPECT_EQ(doc.Root().Name(), "#document");
  EXPECT_EQ(CountryOf(doc), "VN");

  XmlNode result = doc.FindFirst("result");
  // The search from a node stays within its subtree, giving the first result's four components,
  // while the document-wide one also finds the fifth in the second result.
  EXPECT_EQ(result.ElementsByTagName("address_component").size(), 4u);
  EXPECT_EQ(doc.ElementsByTagName("address_component").size(), 5u);
  EXPECT_EQ(doc.ElementsByTagName("short_name").back().Text(), "XX");  // document order
  EXPECT_EQ(result.Child("type").Text(), "street_address");
  EXPECT_EQ(result.Child("type").Value(), "");  // elements have no value of their own
  XmlNode text = result.Child("formatted_address").FirstChild();
  EXPECT_EQ(text.GetType(), XmlNode::Type::Text);
  EXPECT_EQ(text.Name(), "#text");
  EXPECT_EQ(text.Parent().Name(), "formatted_address");
  EXPECT_TRUE(result.Child("missing").IsNull());
  EXPECT_EQ(result.Child("missing").Text(), "");
  EXPECT_TRUE(doc.FindFirst("missing").FirstChild().IsNull());  // null nodes chain safely
}

TEST(Xml, RefusedAndEmptyRepliesAreDistinguishable) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Load("<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>"));
  EXPECT_EQ(CountryOf(doc), "");
  ASSERT_TRUE(
      doc.Load("<GeocodeResponse><status>OK</status><result><address_component><short_name>FR"
               "</short_name><type>locality</type></address_component></result></GeocodeResponse>"));
  // The only component is a locality, so its short name FR must not be taken for a country.
  EXPECT_EQ(CountryOf(doc), "");
  ASSERT_TRUE(doc.Load("<a>&lt;&amp;&#x56;&#78;</a>"));
  EXPECT_EQ(doc.DocumentElement().Text(), "<&VN");
}

TEST(Xml, BrokenTextFailsWithAPositionAndEmptiesTheDocument) {
  XmlDocument doc;
  // Starts from a loaded document, so the null root checked after each failure shows that the old
  // content was cleared.
  ASSERT_TRUE(doc.Load("<ok/>"));
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {
      {"<a>\n<b></a>", "line 2"},
      {"", "line 1"},
      {"<a><b>text</b>\n\n<c", "line 3"},
      {"not xml at all", "line 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(doc.Load(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
    EXPECT_TRUE(doc.DocumentElement().IsNull());
  }
}

// Points three kinds of declaration at a real file with known content: a general entity, an
// external document type and a parameter entity. Whether the load fails or succeeds, that content
// must not turn up in the text.
TEST(Xml, ExternalEntitiesAreNeverRead) {
  ScratchDir dir;
  const auto secret = dir / "secret.txt";
  WriteFile(secret, "TOP-SECRET-CONTENT");
  const std::string uri = "file://" + secret.string();
  const std::string texts[] = {
      "<!DOCTYPE r [<!ENTITY xxe SYSTEM \"" + uri + "\">]><r><status>&xxe;</status></r>",
      "<!DOCTYPE r SYSTEM \"" + uri + "\"><r><status>OK</status></r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + uri + "\"> %p;]><r><status>x</status></r>",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    XmlDocument doc;
    std::string error;
    if (!doc.Load(text, &error)) continue;  // refusing the document is also safe
    for (XmlNode n : doc.ElementsByTagName("status"))
      EXPECT_EQ(n.Text().find("TOP-SECRET"), std::string::npos);
    EXPECT_EQ(doc.DocumentElement().Text().find("TOP-SECRET"), std::string::npos);
  }
}

TEST(Xml, DeepNestingDoesNotExhaustTheStack) {
  std::string text;
  const int depth = 100000;  // about 0.7 MB, within the default size limit
  for (int i = 0; i < depth; ++i) text += "<a>";
  text += "<status>OK</status>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  XmlDocument doc;
  std::string error;
  // Refused by default, after parsing without recursion...
  EXPECT_FALSE(doc.Load(text, &error));
  EXPECT_NE(error.find("nested deeper than 256"), std::string::npos) << error;
  EXPECT_TRUE(doc.FindFirst("status").IsNull());
  // ...and walked without recursion where a caller allows that much.
  XmlLimits deep;
  deep.maxBytes = text.size();
  // The status element sits inside all the nested ones, so it is one level deeper than they are;
  // its text adds no further level.
  deep.maxDepth = depth + 1;
  ASSERT_TRUE(doc.Load(text, &error, deep)) << error;
  EXPECT_EQ(doc.FindFirst("status").Text(), "OK");
  EXPECT_EQ(doc.ElementsByTagName("a").size(), static_cast<size_t>(depth));
}

TEST(Xml, DepthAndSizeLimitsAreExactBounds) {
  auto nested = [](int depth) {
    std::string t;
    for (int i = 0; i < depth; ++i) t += "<e>";
    for (int i = 0; i < depth; ++i) t += "</e>";
    return t;
  };
  XmlLimits limits;
  limits.maxDepth = 4;
  // Four levels take 4 * 3 bytes to open and 4 * 4 to close, 28 in all, so this text meets both
  // limits exactly.
  limits.maxBytes = nested(4).size();
  XmlDocument doc;
  std::string error;
  EXPECT_TRUE(doc.Load(nested(4), &error, limits)) << error;
  EXPECT_FALSE(doc.Load(nested(5), &error, limits));
  // Text nodes do not count as a level; the bytes do.
  EXPECT_TRUE(doc.Load("<e><e><e><e>x</e></e></e></e>", &error, {64, 4})) << error;
  std::string error2;
  // One trailing space makes 29 bytes against a limit of 28, with the depth still allowed, so only
  // the size can be the reason.
  EXPECT_FALSE(doc.Load(nested(4) + " ", &error2, limits));
  EXPECT_NE(error2.find("longer than"), std::string::npos) << error2;
  EXPECT_TRUE(doc.DocumentElement().IsNull());
}

// Declared entities are never expanded: a reference stays as the text it was, so a
// document of nested entity definitions stays as small as it was written.
TEST(Xml, DeclaredEntitiesAreNotExpanded) {
  std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n";
  for (int i = 1; i <= 9; ++i) {
    laughs += " <!ENTITY lol" + std::to_string(i) + " \"";
    // Each level refers ten times to the one below, and the first refers to plain "lol". Fully
    // expanded, lol9 would be 10^9 copies of three characters, about 3 GB.
    for (int k = 0; k < 10; ++k) laughs += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
    laughs += "\">\n";
  }
  laughs += "]>\n<GeocodeResponse><status>&lol9;</status><short_name>&lol;</short_name></GeocodeResponse>";
  XmlDocument doc;
  std::string error;
  ASSERT_TRUE(doc.Load(laughs, &error)) << error;
  EXPECT_EQ(doc.FindFirst("status").Text(), "&lol9;");
  EXPECT_EQ(doc.FindFirst("short_name").Text(), "&lol;");
  EXPECT_EQ(doc.DocumentElement().Children().size(), 2u);
  // The five predefined entities and character references still read as their characters.
  ASSERT_TRUE(doc.Load("<s>&lt;&amp;&gt;&quot;&apos;&#65;&#x42;</s>", &error)) << error;
  EXPECT_EQ(doc.FindFirst("s").Text(), "<&>\"'AB");
}

}  // namespace
}  // namespace zk::test
