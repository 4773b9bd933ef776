/*
 * Exercises the JSON value type in both directions: building and dumping documents, and parsing
 * text that is valid, malformed or nested too deeply. Round trips can be compared as dumped text
 * because object keys keep the order in which they were first set. Failed parses must also explain
 * themselves in the error string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Json.h"

namespace zk::test {
namespace {

TEST(Json, DumpThenParseRoundTripsNestedValues) {
  Json doc = Json::MakeObject();
  doc.Set("seed", 5);
  doc.Set("name", "quote \" slash \\ line\n é");
  // Set and Push return a reference to the stored value, so the array is filled in place inside
  // the document.
  Json& states = doc.Set("states", Json::MakeArray());
  states.Push(Json::MakeObject()).Set("t", 1.25);
  doc.Set("ok", true);
  doc.Set("none", nullptr);
  std::string error;
  auto back = Json::Parse(doc.Dump(2), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->Dump(), doc.Dump());
  EXPECT_EQ(back->Get("states")->AsArray()[0].Get("t")->AsNumber(), 1.25);
  EXPECT_EQ(doc.Dump(),
            R"({"seed":5,"name":"quote \" slash \\ line\n é","states":[{"t":1.25}],"ok":true,"none":null})");
}

TEST(Json, RejectsMalformedTextWithAnOffset) {
  // Numbers outside the grammar, lone surrogates and bytes that are not UTF-8 included.
  const char* bad[] = {"{",     "[1,]",     "{\"a\" 1}", "\"open", "tru", "1 2",         "{\"a\":1,}",
                       "01x",   "+1",       "01",        ".5",     "1.",  "\"\\ud800\"", "\"\\ud83d\\u0041\"",
                       "1e400", "\"\xff\"", "",          "[1] x"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error)) << text;
    EXPECT_NE(error.find("offset"), std::string::npos) << text << ": " << error;
  }
  // Offsets count from zero and name the character that could not be accepted: in [1,] the closing
  // bracket is at 3, and in 01 the digit after the leading zero is at 1.
  struct Case {
    const char* text;
    const char* offset;
  } where[] = {{"[1,]", "offset 3"}, {"01", "offset 1"}, {"{\"a\":1,}", "offset 7"}, {"[1] x", "offset 4"}};
  for (const Case& c : where) {
    std::string error;
    EXPECT_FALSE(Json::Parse(c.text, &error));
    EXPECT_TRUE(error.ends_with(c.offset)) << c.text << ": " << error;
  }
}

TEST(Json, NestingStopsAtTwoHundredLevels) {
  auto nested = [](int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
  };
  EXPECT_TRUE(Json::Parse(nested(200)));
  std::string error;
  EXPECT_FALSE(Json::Parse(nested(201), &error));
  EXPECT_NE(error.find("200"), std::string::npos) << error;
  // The depth limit has to stop this text early; a parser that made one nested call per bracket
  // could run out of stack.
  EXPECT_FALSE(Json::Parse(std::string(100000, '[')));
}

TEST(Json, NumbersDumpAsTheShortestTextThatReadsBack) {
  // Shortest text explains the odd rows: 1e+15 takes fewer characters than sixteen digits, and
  // 1.1f widened to double is not 1.1, so it needs more digits to read back exactly.
  struct Case {
    double value;
    const char* text;
  } cases[] = {{5, "5"},
               {-12, "-12"},
               {0.1, "0.1"},
               {1234589012345.1, "1234589012345.1"},
               {1e15, "1e+15"},
               {1e300, "1e+300"},
               {-2.5e-10, "-2.5e-10"},
               {123456789.5, "123456789.5"},
               {static_cast<double>(1.1f), "1.100000023841858"}};
  for (const Case& c : cases) {
    const std::string text = Json(c.value).Dump();
    EXPECT_EQ(text, c.text);
    auto back = Json::Parse(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->AsNumber(), c.value) << text;
  }
  // JSON has no notation for NaN, so null stands in and the number is not recoverable.
  EXPECT_EQ(Json(std::nan("")).Dump(), "null");
}

TEST(Json, ARepeatedKeyKeepsItsPlaceAndTheLastValue) {
  auto v = Json::Parse(R"({"b":1,"a":2,"b":{"c":3}})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Dump(), R"({"b":{"c":3},"a":2})");
}

TEST(Json, UnicodeEscapesBecomeUtf8) {
  auto v = Json::Parse(R"("\u00e9\ud83d\ude00")");
  ASSERT_TRUE(v);
  // U+00E9 takes two bytes, and the surrogate pair joins into the single code point U+1F600, which
  // takes four, instead of becoming two separate sequences.
  EXPECT_EQ(v->AsString(), "\xc3\xa9\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace zk::test
