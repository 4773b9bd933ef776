#pragma once
// UTF-8 helpers for labels and input fields.

#include <string>
#include <string_view>

namespace zk::Utf8 {

/// Decodes text; a malformed byte becomes U+FFFD so bad content still shows.
std::u32string Decode(std::string_view text);
/// Appends one code point.
void Append(std::string& out, char32_t codepoint);
std::string Encode(std::u32string_view text);
/// Number of code points.
size_t Length(std::string_view text);
/// The text without its last code point (used by the backspace of input fields).
std::string_view DropLast(std::string_view text);
/// The first `count` code points of text.
std::string_view Prefix(std::string_view text, size_t count);

}  // namespace zk::Utf8
