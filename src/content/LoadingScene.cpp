// The loading scene: the data loader, the pools that outlive it, and the loading bar.

#include "content/LoadingScene.h"

#include "content/ListResourcesGame.h"
#include "content/Pictures.h"
#include "content/UiKit.h"
#include "content/track/AirPickups.h"
#include "content/track/TrackStage.h"
#include "core/LoadController.h"
#include "core/LoadDataGame.h"
#include "core/Modules.h"
#include "core/RunEffectPanel.h"
#include "i18n/AllLanguages.h"
#include "online/LoadListEnemy.h"
#include "online/GetCountryPlayer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/anim/DialogAnimations.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "track/CreatePoolTerrains.h"
#include "track/HighItemsController.h"

namespace zk {

// Three root objects, DataGame, PoolTerrains and PoolOthers, are marked to survive the scene
// change. The canvas is not, so the bar, the label, the effect panel and the load controller under
// it go with the loading scene.
void BuildLoadingScene() {
  using namespace UiKit;
  Engine& engine = Engine::Current();

  // The resources object also carries the opponents' loader, which the main screen uses.
  GameObject* data = GameObject::Create("DataGame");
  data->AddComponent<LoadDataGame>();
  // Kept across scenes, so the location lookup outlives the loading screen.
  data->AddComponent<GetCountryPlayer>();
  // Its label does not exist yet, so the pointer is kept and textWait is set once the canvas is
  // built.
  auto* resources = data->AddComponent<ListResourcesGame>();
  data->AddComponent<LoadListEnemy>();
  engine.DontDestroyOnLoad(data);
  // The shared one-shot sound players.
  GameObject* players = GameObject::Create("AudioSources", &data->transform);
  // The list is shared state that outlives the scene: without clearing it, a second build would
  // add eight players behind the old entries.
  Modules::audioSource.clear();
  for (int i = 0; i < 8; ++i) Modules::audioSource.emplace_back(players->AddComponent<AudioSource>());

  GameObject* poolTerrains = GameObject::Create("PoolTerrains");
  // The main scene sets up its track controller from the same GameContent, so a change of content
  // reaches both the pool and the track.
  TrackStage::SetupPool(*poolTerrains->AddComponent<CreatePoolTerrains>(), TrackStage::GameContent());
  engine.DontDestroyOnLoad(poolTerrains);
  GameObject* poolOthers = GameObject::Create("PoolOthers");
  auto* airItems = poolOthers->AddComponent<HighItemsController>();
  // The trail runs through the body of a runner flying at its height of 20.
  airItems->heighItems = 21.2f;
  AirPickups::Build(*airItems);
  engine.DontDestroyOnLoad(poolOthers);

  GameObject& canvas = RectTransform::CreateElement("CanvasLoading", nullptr, {480, 800})->gameObject();
  canvas.AddComponent<Canvas>();
  Panel("Background", &canvas.transform, Anchor::Stretch, {0, 0}, {}, Color::White(),
        Pictures::VerticalGradient(8, 128, Color::FromBytes(255, 150, 60), Color::FromBytes(70, 40, 150)));
  Label("TextGameName", &canvas.transform, Anchor::Center, {0, 140}, {440, 120}, AllLanguages::gameName, 84,
        Palette::kAccent);
  Panel("BarBack", &canvas.transform, Anchor::Bottom, {0, 150}, {360, 30}, Palette::kShadow);
  // Inset by 4 units on each side of its backing: (360 - 352) / 2 across, (30 - 22) / 2 up, hence
  // 154 over 150.
  Image& bar = Panel("imgProgress", &canvas.transform, Anchor::Bottom, {0, 154}, {352, 22}, Palette::kGreen);
  // The fill amount shows only when the type is Filled; at 0.5, half of the 352 units would be
  // drawn.
  bar.SetType(ImageType::Filled);
  bar.SetFillMethod(FillMethod::Horizontal);
  bar.SetFillAmount(0);
  // Left empty here, because ListResourcesGame::Start writes the translated text.
  Text& wait = Label("TextWait", &canvas.transform, Anchor::Bottom, {0, 90}, {400, 40}, "", 24);
  resources->textWait = &wait.gameObject();

  // Created after the bar and the label, so that it draws over them once it is switched on.
  GameObject& effect = Element("EffectPanel", &canvas.transform, Anchor::Stretch, {0, 0}, {}).gameObject();
  effect.AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.85f));
  effect.AddComponent<Animator>()->SetController(MakeDialogController());
  effect.AddComponent<RunEffectPanel>()->startOpen = false;
  effect.SetActive(false);

  GameObject* loader = GameObject::Create("LoadController", &canvas.transform);
  auto* load = loader->AddComponent<LoadController>();
  // The controller gets direct references to both pools and to the bar and panel, so these objects
  // must be built before this point.
  load->poolTerrains = poolTerrains;
  load->poolOthers = poolOthers;
  load->imgProgress = &bar;
  load->effectPanel = &effect;
}

}  // namespace zk
