// The roster file, the generated figures, clips and boards.

#include <set>

#include "RunnerFixture.h"
#include "content/characters/FigureClips.h"
#include "content/characters/FigureLook.h"
#include "content/characters/FigureRig.h"
#include "store/ItemAddHero.h"
#include "store/ListCharacterUse.h"
#include "store/SkisController.h"

namespace zk::test {
namespace {

// Loads the roster file that ships with the game. A load error is reported with EXPECT, because
// ASSERT cannot be used in a function that returns a value; the caller still gets whatever was
// loaded.
RosterContent Shipped() {
  std::vector<std::string> errors;
  RosterContent r = RosterLoader::LoadFile(RosterLoader::DefaultPath(), errors);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  return r;
}

TEST(Roster, ShipsSevenCharactersAndTenHoverboards) {
  const RosterContent r = Shipped();
  ASSERT_EQ(r.characters.size(), 7u);
  ASSERT_EQ(r.hoverboards.size(), 10u);
  // A set drops duplicates, so a size equal to the number of entries proves that no two characters
  // or boards share a look, body or note.
  std::set<std::string> looks, bodies, boardLooks;
  std::set<int> notes, boardNotes;
  for (size_t i = 0; i < r.characters.size(); ++i) {
    const CharacterDef& c = r.characters[i];
    // Ids are three digits counted from 1 in file order: index 0 must be "001" and index 6 "007".
    EXPECT_EQ(c.id, (i < 9 ? "00" : "0") + std::to_string(i + 1));
    looks.insert(c.look), bodies.insert(c.body), notes.insert(c.note);
    // Every character keeps to the track's lanes and passes under a high barrier only rolling.
    EXPECT_EQ(c.tuning.moveLeftRight, 5.0f);
    EXPECT_GT(c.tuning.colliderHeight, 2.2f);
    // Rolling is reckoned as half the standing height. A collider 3 units high would be stopped at
    // 2.2 when standing but pass at 1.5.
    EXPECT_LT(c.tuning.colliderHeight * 0.5f, 2.2f);
    // The time to cross one lane of 5 units. A product of 20 gives 0.25 s and passes; a product of
    // 16 gives about 0.31 s and fails.
    EXPECT_LE(5.0f / (c.tuning.numSpeedAct * c.tuning.speedMoveLeftRight), 0.3f) << c.id;
  }
  for (const HoverboardDef& h : r.hoverboards) boardLooks.insert(h.look), boardNotes.insert(h.note);
  EXPECT_EQ(looks.size(), 7u);
  EXPECT_EQ(bodies.size(), 7u);
  EXPECT_EQ(notes.size(), 7u);
  EXPECT_EQ(boardLooks.size(), 10u);
  EXPECT_EQ(boardNotes.size(), 10u);
  EXPECT_EQ(r.characters.front().cost, 0) << "the first character is the one everybody owns";
}

// Each text breaks the format in some way and must be refused with a message that carries the file
// name and, where one line is to blame, its number counted from 1. A fault of a whole block, such
// as a missing body or a missing end, is reported at the line that opens the block.
TEST(Roster, RejectsBrokenFilesNamingTheLine) {
  // A small complete roster with one character and one board. Several of the broken texts differ
  // from it in a single line, so its acceptance shows that the changed line is what gets them
  // refused.
  const std::string ok =
      "character 001\n  look max\n  body N01\nend\nhoverboard 001\n  look tourister\nend\n";
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"characterx 001\n", "roster.txt:1: unknown keyword"},
      {"character 001\n  look nobody\n  body N01\nend\nhoverboard 001\n  look tourister\nend\n",
       "roster.txt:2: no character look named \"nobody\""},
      {"character 001\n  look max\nend\nhoverboard 001\n  look tourister\nend\n",
       "roster.txt:1: character 001 has no body code"},
      {"character 1x\n", "roster.txt:1: character needs one id"},
      {"character 001\n  look max\n  body N01\n  note 7\nend\nhoverboard 001\n  look tourister\nend\n",
       "roster.txt:4: note needs the index of one of the 7 character texts"},
      {"character 001\n  look max\n  body N01\n  speedMoveLeftRight 0\nend\nhoverboard 001\n  look "
       "tourister\nend\n",
       "roster.txt:4: speedMoveLeftRight 0 is outside 0.1 to 50"},
      {"tuning\n  numSpeedAni fast\nend\n", "roster.txt:2: numSpeedAni fast is not a number"},
      {"hoverboard 001\n  look tourister\n", "roster.txt:1: block is not closed"},
      {"character 001\n  look max\n  body N01\nend\ncharacter 001\n  look max\n  body N01\nend\n",
       "roster.txt:5: character 001 is defined twice (first at line 1)"},
      {"hoverboard 001\n  look tourister\nend\n", "the roster has no character"},
  };
  RosterContent good;
  std::vector<std::string> errors;
  ASSERT_TRUE(RosterLoader::ParseText(ok, "roster.txt", good, errors));
  EXPECT_EQ(good.characters.size(), 1u);
  for (const Case& c : cases) {
    RosterContent r;
    // The same list serves all cases, so it is emptied to keep an earlier message from satisfying
    // a later case.
    errors.clear();
    EXPECT_FALSE(RosterLoader::ParseText(c.text, "roster.txt", r, errors)) << c.text;
    EXPECT_TRUE(r.characters.empty() && r.hoverboards.empty()) << "a rejected file adds nothing";
    bool found = false;
    // A text can break more than one rule, so the expected message may stand anywhere in the list
    // and has to match only a part of an entry.
    for (const std::string& e : errors) found |= e.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.message << " not in: " << (errors.empty() ? "" : errors.front());
  }
  errors.clear();
  // A missing file is reported and still gives a playable roster, so the caller has to look at the
  // errors to notice it.
  RosterContent missing = RosterLoader::LoadFile("/nonexistent/roster.txt", errors);
  EXPECT_EQ(missing.characters.size(), 1u) << "a missing file leaves the game with the built-in roster";
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("/nonexistent/roster.txt"), std::string::npos);
}

// Builds the figure of each look and checks that look's clips against it, because a track finds
// its bone by path and a path that leads nowhere would move nothing.
TEST(Roster, EveryClipFieldIsSetAndEveryClipKeysOnlyBonesOfTheFigure) {
  Engine engine;
  for (const std::string& look : FigureStyleNames()) {
    SCOPED_TRACE(look);
    const HeroClipSet& clips = ClipsFor(*FindFigureStyle(look));
    GameObject* root = engine.CreateObject("Figure");
    BuildFigure(*root, *FindFigureStyle(look));
    std::set<std::string> names;
    for (const AnimationClipRef& c : clips.All()) {
      // Stops the test here, since the lines below read through the reference.
      ASSERT_TRUE(c);
      EXPECT_TRUE(names.insert(c->name).second) << "clip names are unique: " << c->name;
      EXPECT_GT(c->length, 0.f);
      EXPECT_EQ(c->tracks.size(), 20u) << c->name << " keys every bone";
      for (const AnimationTrack& t : c->tracks)
        EXPECT_NE(root->transform.FindDeep(t.path), nullptr) << t.path;
    }
    // The names are unique, so the size of the set is also the number of clips: 74 for each look.
    EXPECT_EQ(names.size(), 46u + 28u) << "46 single clips and 28 list entries";
    // These twelve lists of two hold 24 of the 28 list entries counted above.
    for (const ClipList* list :
         {&clips.aniJumpNormal, &clips.aniJumpMagnet, &clips.aniJumpSkis, &clips.aniJumpSkisMagnet,
          &clips.aniDownNormal, &clips.aniDownMagnet, &clips.aniDownSkis, &clips.aniDownSkisMagnet,
          &clips.aniLeftCable, &clips.aniRightCable, &clips.aniLeftCableMagnet, &clips.aniRightCableMagnet})
      EXPECT_EQ(list->size(), 2u);
    EXPECT_FLOAT_EQ(clips.aniDownNormal[0]->length, 0.8f);
    EXPECT_FLOAT_EQ(clips.aniLeftNormal->length, 0.4f);
    EXPECT_FLOAT_EQ(clips.aniOhNoMenu->length, 1.2f);
    EXPECT_EQ(clips.aniRunNormal->wrapMode, WrapMode::Loop);
    EXPECT_EQ(clips.aniDieFront->wrapMode, WrapMode::Once);
    engine.Destroy(root);
  }
}

TEST(Roster, CharactersLookDifferentAndHaveTheBonesItemsHangOn) {
  Engine engine;
  // The colours of a figure are kept as a multiset: their order does not matter, but how often
  // each occurs does. Tuples supply the ordering that a multiset needs.
  std::vector<std::multiset<std::tuple<float, float, float>>> palettes;
  for (const CharacterDef& def : Shipped().characters) {
    SCOPED_TRACE(def.id);
    GameObject* hero = engine.Instantiate(Rosters::CharacterPrefab(def));
    for (const char* bone : {FigureBones::kHips, FigureBones::kSpine, FigureBones::kHead, FigureBones::kArmL,
                             FigureBones::kArmR, FigureBones::kLegL, FigureBones::kLegR, FigureBones::kFootL,
                             FigureBones::kFootR, FigureBones::kBoard})
      EXPECT_NE(hero->transform.FindDeep(bone), nullptr) << bone;
    auto* h = hero->GetComponent<HeroController>();
    EXPECT_EQ(h->idHero, def.id);
    EXPECT_EQ(h->codeBody, def.body);
    // The look "akio" has nothing to hide; the other characters have exactly one object in the
    // list.
    EXPECT_EQ(h->listObjectHide.size(), def.look == "akio" ? 0u : 1u) << "the prop in the hand";
    std::multiset<std::tuple<float, float, float>> colours;
    for (PartLook* p : hero->GetComponentsInChildren<PartLook>(true))
      colours.insert({p->color.r, p->color.g, p->color.b});
    // Comparing with all earlier palettes covers each pair once, 21 pairs for seven characters.
    for (const auto& other : palettes) EXPECT_NE(colours, other);
    palettes.push_back(colours);
  }
}

// Tries all 70 pairs of ten boards and seven characters, with a new runner for each pair.
TEST(Roster, EveryHoverboardFitsEveryCharacterUnderItsFeet) {
  Engine engine;
  const RosterContent r = Shipped();
  for (const HoverboardDef& b : r.hoverboards) {
    GameObject* board = engine.Instantiate(Rosters::HoverboardPrefab(b, r));
    // The board is put to sleep first, so the fitted one being active further down shows that
    // fitting wakes it.
    board->SetActive(false);
    EXPECT_EQ(board->name, b.id) << "the main screen finds a board by its name";
    EXPECT_EQ(board->GetComponent<SkisController>()->idSkis, b.id);
    for (const CharacterDef& c : r.characters) {
      GameObject* hero = engine.Instantiate(Rosters::CharacterPrefab(c));
      GameObject* fitted = Modules::SetModelUseItem(hero, c.body, board, "Skis", true);
      ASSERT_NE(fitted, nullptr) << b.id << " on " << c.id;
      EXPECT_EQ(fitted->transform.Parent()->gameObject().name, FigureBones::kBoard);
      EXPECT_TRUE(fitted->ActiveSelf());
      // The board keeps its own size whatever the rider's height.
      EXPECT_NEAR(fitted->transform.LossyScale().x, 1.0f, 1e-4f);
      // The fitted board hangs under a bone of this runner and goes with him, while the sleeping
      // board is used again for the next character.
      engine.Destroy(hero);
    }
  }
}

TEST(Roster, TheHolderHandsItsTemplatesToTheSharedStateWhenItStarts) {
  Engine engine;
  // These lists are static and outlive a single engine. They are emptied here to start from
  // nothing, and again at the end so that they keep no references to objects of this engine.
  Modules::listHeroUse.clear();
  Modules::listSkisUse.clear();
  GameObject* holder = Rosters::Build(Shipped());
  EXPECT_EQ(Rosters::Build(), holder) << "built once per engine";
  auto* list = holder->GetComponent<ListCharacterUse>();
  ASSERT_EQ(list->listHeroUse.size(), 7u);
  for (const Ref<GameObject>& t : list->listHeroUse) EXPECT_FALSE(t->ActiveSelf()) << "templates stay asleep";
  // The holder passes its templates on when it starts, which takes a step of the engine; the
  // shared lists are therefore read only after it.
  engine.Step(0.02f);
  ASSERT_EQ(Modules::listHeroUse.size(), 7u);
  ASSERT_EQ(Modules::listSkisUse.size(), 10u);
  // A copy of a template is a new, awake runner of that character.
  GameObject* copy = engine.Instantiate(*Modules::listHeroUse[3]);
  ASSERT_NE(copy, nullptr);
  // Index 3 is the fourth character, hence "004".
  EXPECT_EQ(copy->GetComponent<HeroController>()->idHero, "004");
  EXPECT_NE(copy->GetComponent<HeroController>()->Body(), nullptr);
  Modules::listHeroUse.clear();
  Modules::listSkisUse.clear();
}

}  // namespace
}  // namespace zk::test
