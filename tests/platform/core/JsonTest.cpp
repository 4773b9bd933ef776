#include <gtest/gtest.h>

#include "platform/Json.h"

namespace zk::test {
namespace {

TEST(Json, DumpThenParseRoundTripsNestedValues) {
  Json doc = Json::MakeObject();
  doc.Set("seed", 5);
  doc.Set("name", "quote \" slash \\ line\n é");
  Json& states = doc.Set("states", Json::MakeArray());
  states.Push(Json::MakeObject()).Set("t", 1.25);
  doc.Set("ok", true);
  doc.Set("none", nullptr);
  std::string error;
  auto back = Json::Parse(doc.Dump(2), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->Dump(), doc.Dump());
  EXPECT_EQ(back->Get("states")->AsArray()[0].Get("t")->AsNumber(), 1.25);
  EXPECT_EQ(doc.Dump(), R"({"seed":5,"name":"quote \" slash \\ line\n é","states":[{"t":1.25}],"ok":true,"none":null})");
}

TEST(Json, RejectsMalformedTextWithAnOffset) {
  const char* bad[] = {"{", "[1,]", "{\"a\" 1}", "\"open", "tru", "1 2", "{\"a\":1,}", "01x"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error)) << text;
    EXPECT_NE(error.find("offset"), std::string::npos) << text;
  }
  std::string deep(1000, '[');
  EXPECT_FALSE(Json::Parse(deep));
}

TEST(Json, UnicodeEscapesBecomeUtf8) {
  auto v = Json::Parse(R"("\u00e9\ud83d\ude00")");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->AsString(), "\xc3\xa9\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace zk::test
