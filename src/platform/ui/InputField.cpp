/*
 * Keeps a line of typed text that obeys a content type and a length limit, and tracks whether the
 * field has the focus. Typing and deleting both end in SetText, which filters, cuts, refreshes the
 * label and notifies listeners. Focus is held both here and in the event system, and the activate
 * and deactivate methods keep the two in step.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/Engine.h"
#include "platform/text/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace zk {

std::string InputField::Filter(std::string_view utf8) const {
  std::u32string in = Utf8::Decode(utf8), out;
  size_t existing = Utf8::Length(text_);
  for (char32_t c : in) {
    if (c == U'\n' || c == U'\r') continue;  // one line only
    bool ascii = c < 0x80;
    switch (contentType) {
      case InputContentType::IntegerNumber:
        // The ASCII test comes first because isdigit accepts only values that fit an unsigned
        // char. A minus passes only as the very first character of the whole text. Here continue
        // drops the character, while break leads to the push_back below.
        if (!(ascii && (std::isdigit(static_cast<int>(c)) || (c == U'-' && existing + out.size() == 0))))
          continue;
        break;
      case InputContentType::DecimalNumber:
        if (!(ascii &&
              (std::isdigit(static_cast<int>(c)) || c == U'.' || (c == U'-' && existing + out.size() == 0))))
          continue;
        break;
      case InputContentType::Alphanumeric:
        if (!(ascii && std::isalnum(static_cast<int>(c)))) continue;
        break;
      case InputContentType::Standard: break;
    }
    out.push_back(c);
  }
  return Utf8::Encode(out);
}

void InputField::Show() {
  if (Text* t = label_.Get()) t->SetText(text_);
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_.clear();  // the filter counts what is already there
  text_ = Filter(text);
  // Cutting after filtering means rejected characters don't use up the limit: "a1b2c3" as an
  // integer with limit 3 gives "123".
  if (characterLimit > 0) text_ = std::string(Utf8::Prefix(text_, static_cast<size_t>(characterLimit)));
  Show();
}

void InputField::SetText(std::string text) {
  std::string before = text_;
  SetTextWithoutNotify(std::move(text));
  // Input that is filtered out or cut off entirely leaves the text equal, so listeners aren't
  // called.
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Text* label) {
  label_ = label;
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* es = e->GetSystem<EventSystem>()) es->SetFocus(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the calls below, so a listener or the event system calling back in returns at
  // the check above and the end of the edit is reported once.
  focused_ = false;
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* es = e->GetSystem<EventSystem>(); es && es->Focused() == this) es->SetFocus(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view utf8) {
  if (!focused_) return;
  std::string next = text_;
  // The addition is filtered against the current text, so a minus typed after "12" is dropped.
  next += Filter(utf8);
  SetText(std::move(next));
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  SetText(std::string(Utf8::DropLast(text_)));
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A field disabled while focused still gives up the focus and reports the end of the edit.
  DeactivateInputField();
}

}  // namespace zk
