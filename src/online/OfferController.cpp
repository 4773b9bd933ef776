/*
 * Takes an offer from request to acceptance for whichever dialog Which() describes. With a record
 * already in dataUse the content is filled at once; otherwise RequestOffer posts a form and
 * TakeOffer checks the reply, stores it in dataNew and shows it. AcceptOffer then copies dataNew
 * to dataUse and saves. An empty dataUse means nothing is accepted, and the button's label mirrors
 * this, because a click reads the label back to choose its action.
 */
#include "online/OfferController.h"

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "online/MissionsRules.h"
#include "online/ScoreExchanges.h"
#include "platform/GameObject.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Graphic.h"

namespace zk {

void OfferController::StartShowMessage(bool updateLanguages) {
  if (updateLanguages) UpdateLanguage();
  // Starts from the no-offer state, which therefore stays on screen while a request is pending and
  // after one that cannot start.
  HandleFailLoad();
  const Kind& k = Which();
  if (!k.dataUse->empty()) {
    *k.autoGet = false;
    SceneOps::Show(textNoContent, false);
    SceneOps::Show(parentContent, true);
    SetValueContent(*k.dataUse);
    SetButton(true);
    k.reset();
  } else {
    RequestOffer();
  }
}

void OfferController::UpdateLanguage() {
  const Kind& k = Which();
  const std::pair<Ref<GameObject>*, const Texts*> labels[] = {
      {&textTitle, k.title}, {&textInfo, k.info}, {&textNote, k.note}, {&textNoContent, k.noContent}};
  for (const auto& [label, texts] : labels) {
    SceneOps::SetFont(*label, label == &textInfo || label == &textNote);
    SceneOps::SetText(*label, Tr(*texts));
  }
  SceneOps::SetFont(textApplyCancel, false);
  SceneOps::SetText(textApplyCancel,
                    Tr(k.dataUse->empty() ? AllLanguages::menuApply : AllLanguages::menuCancel));
}

void OfferController::HandleFailLoad() {
  SetButton(false);
  SceneOps::Show(textNoContent, true);
  SceneOps::Show(parentContent, false);
}

void OfferController::SetButton(bool cancel) {
  SceneOps::SetFont(textApplyCancel, false);
  SceneOps::SetText(textApplyCancel, Tr(cancel ? AllLanguages::menuCancel : AllLanguages::menuApply));
  if (imageButApplyCancel)
    if (auto* g = imageButApplyCancel->GetComponent<Graphic>())
      g->SetColor(cancel ? colorCancel : colorApply);
}

// The stored task id belongs to the host, so stopping and starting both go through it. An inactive
// host ends here with the old request stopped and requestTask_ at -1.
void OfferController::RequestOffer() {
  Behaviour* host = requestHost ? static_cast<Behaviour*>(requestHost.Get()) : this;
  if (requestTask_ >= 0) host->StopTask(requestTask_);
  requestTask_ = -1;
  if (!host->gameObject().ActiveInHierarchy()) return;
  const Kind& k = Which();
  requestTask_ = host->StartTask(OfferRequest(ScoreServerUrl(*k.link), k.table));
}

// Takes its strings by value, so the coroutine frame owns them across the suspensions.
Task OfferController::OfferRequest(std::string url, std::string table) {
  HttpForm form;
  form.AddField("table", table);
  HttpRequestRef request = Http::PostForm(url, form);
  float runTime = 0;
  while (!request->IsDone() && runTime < maxTime) {
    runTime += requestTime;
    co_await WaitForSeconds{requestTime};
  }
  co_await request->Wait();
  // A failed request becomes an empty body, which TakeOffer treats as no offer.
  const std::string body = request->HasError() ? std::string() : request->Text();
  // Cleared before TakeOffer runs, so a later RequestOffer does not try to stop a task that has
  // already ended.
  requestTask_ = -1;
  TakeOffer(body);
}

void OfferController::TakeOffer(const std::string& body) {
  const Kind& k = Which();
  // Beyond the field count, a record the game could not keep or never complete
  // (a missing item, a letter without a model, text the store drops) is no offer.
  const bool wellFormed = !body.empty() && body != "null" && k.usable(body);
  // One completion a day: the record just completed is refused until the date
  // changes, unless the server offers a different one.
  if (!wellFormed || (!*k.isNewDay && body == *k.dataOld)) {
    HandleFailLoad();
    return;
  }
  *k.dataNew = body;
  SceneOps::Show(textNoContent, false);
  SceneOps::Show(parentContent, true);
  SetValueContent(body);
  SetButton(false);
  if (*k.autoGet) AcceptOffer();
}

void OfferController::AcceptOffer() {
  const Kind& k = Which();
  SetButton(true);
  *k.dataUse = *k.dataNew;
  k.save();
  k.resetOnAccept();
  *k.autoGet = false;
}

void OfferController::ButtonApplyCancelClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  const Kind& k = Which();
  // The label is compared with "cancel" in each language, so one written before a language change
  // is still recognised.
  const std::string shown = SceneOps::GetText(textApplyCancel);
  bool isCancel = false;
  for (const std::string& cancel : AllLanguages::menuCancel) isCancel |= shown == cancel;
  if (isCancel) {
    SetButton(false);
    k.dataUse->clear();
    k.save();
    RequestOffer();
  } else if (SceneOps::IsShown(textNoContent)) {
    // Tested before dataNew, because a refused reply leaves an earlier offer in dataNew, and that
    // one must not be accepted while the no-offer label shows.
    ButtonCloseClick();
  } else if (!k.dataNew->empty()) {
    AcceptOffer();
  }
}

void OfferController::ButtonCloseClick() {
  Which().save();
  Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::SetTrigger(messageBox, "TriClose");
}

}  // namespace zk
