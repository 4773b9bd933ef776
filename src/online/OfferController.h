#pragma once
// What the mission and the challenge dialogs share: the day's offer from the
// score server, its acceptance (automatic the first time), the one action button
// that accepts or drops, and the no-offer state. The controller sits on its dialog;
// the request runs on a host that stays active, so the day's offer also loads (and
// is accepted the first time) while the dialog is closed.

#include <string>
#include <string_view>

#include "i18n/AllLanguages.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Task.h"

namespace zk {

class GameObject;

/// Runs the offer requests of the dialogs; it lives on an object that stays active.
class OfferRequestHost : public Behaviour {
 public:
  ZK_BEHAVIOUR(OfferRequestHost)
};

class OfferController : public Behaviour {
 public:
  /// Where the offer request runs; the controller itself when empty.
  Ref<OfferRequestHost> requestHost;
  /// The dialog (shown and hidden by the main screen; "TriOpen" / "TriClose").
  Ref<GameObject> messageBox;
  /// The offer's content, and the label shown instead when there is none.
  Ref<GameObject> parentContent, textNoContent;
  /// The action button's picture and label.
  Ref<GameObject> imageButApplyCancel, textApplyCancel;
  Color colorApply = Color(0.20f, 0.78f, 0.38f, 1.0f);
  Color colorCancel = Color(0.92f, 0.24f, 0.22f, 1.0f);
  /// Polling step and budget of the offer request, seconds.
  float requestTime = 0.1f, maxTime = 10.0f;
  Ref<GameObject> textTitle, textInfo, textNote;

  /// Refreshes the dialog and, when nothing is accepted, asks the server for an offer.
  void StartShowMessage(bool updateLanguages);
  /// Every label in the current language.
  void UpdateLanguage();
  /// Drops an accepted record (and asks again), closes on no offer, else accepts.
  void ButtonApplyCancelClick();
  /// Saves the accepted record and closes the dialog.
  void ButtonCloseClick();
  /// The no-offer state: "apply" on the button, the no-offer label instead of the content.
  void HandleFailLoad();
  /// Fills the content from a record of the right field count.
  virtual void SetValueContent(const std::string& dataString) = 0;

 protected:
  /// What tells the two dialogs apart.
  struct Kind {
    std::string* dataUse;
    std::string* dataNew;
    std::string* dataOld;
    bool* isNewDay;
    bool* autoGet;
    const std::string* link;
    const char* table;
    /// Whether an offered record can be stored and completed.
    bool (*usable)(std::string_view record);
    void (*reset)();
    /// What an accepted offer loads (reset, or a variant that takes no random draw).
    void (*resetOnAccept)();
    void (*save)();
    const Texts* title;
    const Texts* info;
    const Texts* note;
    const Texts* noContent;
  };
  virtual const Kind& Which() const = 0;

  /// Accepts the offer last received.
  void AcceptOffer();
  /// Starts the offer request (a pending one is dropped first).
  void RequestOffer();

 private:
  Task OfferRequest(std::string url, std::string table);
  void TakeOffer(const std::string& body);
  void SetButton(bool cancel);
  int requestTask_ = -1;
};

}  // namespace zk
