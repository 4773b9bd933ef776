#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/services/Xml.h"

namespace zk::test {
namespace {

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
  if (!status || status.FirstChild().Value() != "OK") return "";
  XmlNode result = doc.FindFirst("result");
  for (XmlNode component : result.Children()) {
    if (component.Name() != "address_component") continue;
    std::string shortName;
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
  EXPECT_EQ(CountryOf(doc), "");
  ASSERT_TRUE(doc.Load("<a>&lt;&amp;&#x56;&#78;</a>"));
  EXPECT_EQ(doc.DocumentElement().Text(), "<&VN");
}

TEST(Xml, BrokenTextFailsWithAPositionAndEmptiesTheDocument) {
  XmlDocument doc;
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
  const int depth = 200000;
  for (int i = 0; i < depth; ++i) text += "<a>";
  text += "<status>OK</status>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  XmlDocument doc;
  ASSERT_TRUE(doc.Load(text));
  EXPECT_EQ(doc.FindFirst("status").Text(), "OK");
  EXPECT_EQ(doc.ElementsByTagName("a").size(), static_cast<size_t>(depth));
}

}  // namespace
}  // namespace zk::test
