#include "content/characters/Rosters.h"

#include "content/WorldPresentation.h"
#include "content/characters/BoardModel.h"
#include "content/characters/FigureClips.h"
#include "content/characters/FigureLook.h"
#include "content/characters/FigureRig.h"
#include "content/characters/ItemModels.h"
#include "content/characters/RosterData.h"
#include "core/Modules.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ParticleRenderer.h"
#include "runner/CheckUseSkis.h"
#include "runner/HeroController.h"
#include "store/ItemAddHero.h"
#include "store/ListCharacterUse.h"
#include "store/PlaySparksSkis.h"
#include "store/SkisController.h"

namespace zk {

namespace Rosters {

namespace {
/// The look of every hoverboard of the roster in use, by id.
std::vector<std::pair<std::string, std::string>>& BoardLooks() {
  static std::vector<std::pair<std::string, std::string>> looks;
  return looks;
}

void SetLayerDeep(GameObject& o, int layer) {
  o.layer = layer;
  for (Transform* c : o.transform.Children()) SetLayerDeep(c->gameObject(), layer);
}

/// The board a figure carries on its back is the one the player chose: rebuilt when
/// the choice changes, checked only while it is shown.
class CarriedBoardLook : public Behaviour {
 public:
  ZK_BEHAVIOUR(CarriedBoardLook)

 protected:
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh() {
    if (built_ == Modules::codeSkisUse) return;
    built_ = Modules::codeSkisUse;
    const BoardStyle* style = nullptr;
    for (const auto& [id, look] : BoardLooks())
      if (id == built_) style = FindBoardStyle(look);
    if (!style) return;  // an id the roster does not know keeps the board there is
    const std::vector<Transform*> old = gameObject().transform.Children();
    for (Transform* c : old) Destroy(&c->gameObject());
    GameObject& carried = gameObject();
    BuildBoard(carried, *style);
    for (Transform* c : carried.transform.Children())
      if (!c->gameObject().IsDestroying()) SetLayerDeep(c->gameObject(), carried.layer);
  }

  std::string built_;
};

/// Short bursts of orange sparks from each side of a board, for the wall ride.
void AddWallSparks(GameObject& board) {
  auto* sparks = board.AddComponent<PlaySparksSkis>();
  for (int side = 0; side < 2; ++side) {
    GameObject* o = GameObject::Create(side == 0 ? "SparksLeft" : "SparksRight", &board.transform);
    o->transform.SetLocalPosition({side == 0 ? -0.45f : 0.45f, 0.05f, -0.3f});
    auto* p = o->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.35f;
    p->startLifetime = 0.35f;
    p->startSpeed = 3.5f;
    p->startSize = 0.12f;
    p->startColor = Color::FromBytes(255, 170, 40);
    p->gravityModifier = 0.6f;
    p->rateOverTime = 90;
    p->coneAngle = 40;
    p->seed = static_cast<uint32_t>(side + 1);
    o->AddComponent<ParticleRenderer>();
    (side == 0 ? sparks->parLeft : sparks->parRight) = p;
  }
}
}  // namespace

PrefabRef CharacterPrefab(const CharacterDef& def) {
  const FigureStyle* found = FindFigureStyle(def.look);
  if (!found) {
    Log::Error(def.file, ":", def.line, ": character ", def.id, " has no look \"", def.look,
               "\"; the first look is used");
    found = FindFigureStyle(FigureStyleNames().front());
  }
  const FigureStyle style = *found;
  return MakePrefab("Hero" + def.id, [def, style]() -> GameObject* {
    GameObject* root = GameObject::Create("Hero" + def.id);
    auto* body = root->AddComponent<Rigidbody>();
    // The runner never advances: z stays 0, so a ramp sliding under it lifts it instead of pushing it back.
    body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    auto* player = root->AddComponent<Animation>();
    auto* hero = root->AddComponent<HeroController>();

    const FigureParts figure = BuildFigure(*root, style);
    if (figure.board) {
      // With boards in stock the figure carries one upright on its back while not riding.
      if (Transform* chest = root->transform.FindDeep(FigureBones::kChest)) {
        GameObject* carried = GameObject::Create("MeshShowSkis", chest);
        carried->transform.SetLocalPosition({0, 0.2f, -0.42f});
        carried->transform.SetLocalEulerAngles({-80, 0, 0});
        carried->transform.SetLocalScale({0.7f, 0.7f, 0.7f});
        BuildBoard(*carried, *FindBoardStyle(BoardStyleNames().front()));
        carried->AddComponent<CarriedBoardLook>();
        carried->SetActive(false);
        auto* check = root->AddComponent<CheckUseSkis>();
        check->boneControllSkis = figure.board;
        check->meshShowSkis = carried;
      }
    }

    // The body capsule stands on the feet; its size is the object's scale so that
    // contact points read in its space run from -0.5 to 0.5.
    GameObject* collider = GameObject::Create("Collider", &root->transform);
    const HeroTuning& t = def.tuning;
    collider->transform.SetLocalPosition({0, t.colliderHeight * 0.5f, 0});
    collider->transform.SetLocalScale({t.colliderWidth, t.colliderHeight, t.colliderWidth});
    auto* capsule = collider->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(1.0f);

    // Ground and ceiling rays start inside the body, a little above the feet.
    GameObject* ray = GameObject::Create("PointCheckRay", &root->transform);
    ray->transform.SetLocalPosition({0, 1.0f, 0});
    WorldPresentation::AddGroundShadow(*root, *ray);
    hero->effectCrash = WorldPresentation::CrashBurstTemplate();
    hero->effectPowerEnd = &WorldPresentation::AddPowerEndEffect(*root);
    // At the start of a run the runner comes from beside the board towards the middle.
    GameObject* show = GameObject::Create("PointShowHero", &root->transform);
    show->transform.SetLocalPosition({-2.2f, 0, -1.2f});

    hero->idHero = def.id;
    hero->codeBody = def.body;
    hero->costHero = def.cost;
    hero->noteHero = def.note;
    hero->aniHero = player;
    hero->myCollider = collider;
    hero->pointCheckRay = ray;
    hero->pointShowHero = show;
    if (figure.prop) hero->listObjectHide.emplace_back(figure.prop);
    static_cast<HeroMovement&>(*hero) = t;
    const HeroClipSet& clips = ClipsFor(style);
    clips.AssignTo(*hero);
    for (const AnimationClipRef& c : clips.All()) player->AddClip(c);
    Modules::SetLayer(*root, "KVL-Hero", true);
    return root;
  });
}

PrefabRef HoverboardPrefab(const HoverboardDef& def, const RosterContent& roster) {
  const BoardStyle* found = FindBoardStyle(def.look);
  if (!found) {
    Log::Error(def.file, ":", def.line, ": hoverboard ", def.id, " has no look \"", def.look,
               "\"; the first look is used");
    found = FindBoardStyle(BoardStyleNames().front());
  }
  const BoardStyle style = *found;
  std::vector<SetupItemBody> fits;
  for (const CharacterDef& c : roster.characters) {
    bool seen = false;
    for (const SetupItemBody& f : fits) seen |= f.codeBody == c.body;
    // Every body carries the board on the board bone, raised to the soles of a rider.
    if (!seen) fits.push_back({c.body, FigureBones::kBoard, {0, 0.06f, 0.05f}, {0, 0, 0}, {1, 1, 1}});
  }
  return MakePrefab(def.id, [def, style, fits]() -> GameObject* {
    GameObject* root = GameObject::Create(def.id);
    auto* id = root->AddComponent<SkisController>();
    id->idSkis = def.id;
    id->costSkis = def.cost;
    id->noteSkis = def.note;
    root->AddComponent<ItemAddHero>()->setupItem = fits;
    BuildBoard(*root, style);
    AddWallSparks(*root);
    ItemModels::AddCoinPuller(*root, TypeMagnet::hoverboard);
    return root;
  });
}

GameObject* Build(const RosterContent& roster) {
  Engine& engine = Engine::Current();
  BoardLooks().clear();
  for (const HoverboardDef& h : roster.hoverboards) BoardLooks().emplace_back(h.id, h.look);
  GameObject* holder = nullptr;
  {
    // The templates are built but never woken: they only stand for what a copy is.
    Engine::BuildScope scope(engine);
    holder = engine.CreateObject(kHolderName);
    auto* list = holder->AddComponent<ListCharacterUse>();
    for (const CharacterDef& c : roster.characters) {
      GameObject* t = engine.Instantiate(CharacterPrefab(c), &holder->transform);
      if (!t) continue;
      t->SetActive(false);
      list->listHeroUse.emplace_back(t);
    }
    for (const HoverboardDef& h : roster.hoverboards) {
      GameObject* t = engine.Instantiate(HoverboardPrefab(h, roster), &holder->transform);
      if (!t) continue;
      t->SetActive(false);
      list->listSkisUse.emplace_back(t);
    }
    using ItemModels::Kind;
    for (Kind k : {Kind::shoeLeft, Kind::shoeRight, Kind::magnet, Kind::rocket, Kind::cable})
      if (GameObject* t = engine.Instantiate(ItemModels::Prefab(k, roster), &holder->transform))
        t->SetActive(false);
  }
  engine.DontDestroyOnLoad(holder);
  return holder;
}

GameObject* Build() {
  if (GameObject* existing = Engine::Current().FindRoot(kHolderName)) return existing;
  std::vector<std::string> errors;
  const RosterContent roster = RosterLoader::LoadFile(RosterLoader::DefaultPath(), errors);
  for (const std::string& e : errors) Log::Error(e);
  return Build(roster);
}

}  // namespace Rosters

}  // namespace zk
