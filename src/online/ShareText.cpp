#include "online/ShareText.h"

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "i18n/AllLanguages.h"
#include "online/FloatText.h"
#include "platform/Clipboard.h"
#include "platform/Log.h"

namespace zk {

std::string ScoreSentence() {
  return Tr(AllLanguages::menuInforStart) + " " + FloatText(Modules::totalScore) + " " +
         Tr(AllLanguages::menuInforEnd);
}

std::string ShareText() {
  // The detail is joined with ". ", but it already ends with its own full stop in every
  // language: "game. I scored", never "game.. I scored".
  const std::string& detail = Tr(AllLanguages::menuInforDetail);
  const bool stopped = !detail.empty() && detail.back() == '.';
  return detail + (stopped ? " " : ". ") + ScoreSentence();
}

void Modules::ClickShareFB() {
  const std::string text = ShareText();
  Log::Info("share: ", text);
  Clipboard::SetText(text);
}

bool Modules::CheckReceivedFB() {
  for (const std::string& code : listHeroUnlock)
    if (code == codeHeroReward) return true;
  return false;
}

}  // namespace zk
