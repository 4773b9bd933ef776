#pragma once
// A one-line text entry: a click focuses it, typed text arrives through the event
// system, and its label shows the text (or the placeholder while empty).

#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace zk {

class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable {
 public:
  const char* TypeName() const override { return "InputField"; }

  const std::string& GetText() const { return text_; }
  /// Replaces the text (filtered by the content type, cut to the limit); listeners hear of a change.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  /// Most characters kept; 0 means no limit.
  int characterLimit = 0;
  InputContentType contentType = InputContentType::Standard;
  void SetTextComponent(Text* label);
  void SetPlaceholder(Graphic* placeholder);

  UiEvent<const std::string&> onValueChanged;
  /// Focus was lost or the entry was submitted.
  UiEvent<const std::string&> onEndEdit;

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  /// Typing while focused: appends text, removes the last character, submits.
  void AppendText(std::string_view utf8);
  void Backspace();
  void Submit();

  void OnPointerClick(const PointerEventData&) override;

 protected:
  void OnDisable() override;

 private:
  std::string Filter(std::string_view utf8) const;
  void Show();
  std::string text_;
  Ref<Text> label_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace zk
