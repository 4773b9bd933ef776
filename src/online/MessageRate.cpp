/*
 * Turns a press of the rating button into an opened link, a saved clickRate and a closed dialog,
 * with the addresses put together from ServiceSettings.
 */
#include "online/MessageRate.h"

#include "core/Modules.h"
#include "platform/Device.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"

namespace zk {

void MessageRate::StartShowMessage() {
  Fill(AllLanguages::menuRate, AllLanguages::menuNoteRate, AllLanguages::menuButtonRate);
}

void MessageRate::ButtonRateClick() {
  // The browser reports nothing back; the prompt is done with either way.
  Device::OpenURL(RateAddress());
  Modules::clickRate = 1;
  Modules::SaveRateGame();
  ButtonCloseClick();
}

std::string MessageRate::RateAddress() {
  return ServiceSettings::Current().linkServer + Modules::linkChange + Modules::linkStoreGame;
}

std::string MessageRate::StorePageAddress() {
  const ServiceSettings& settings = ServiceSettings::Current();
  // The id is encoded so that a character such as & or = cannot split the query.
  return settings.storeServer + "/store/apps/details?id=" + FormEncode(settings.storeAppId);
}

}  // namespace zk
