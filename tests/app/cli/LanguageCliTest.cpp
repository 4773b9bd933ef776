// The system language the desktop game starts in: --lang, else the locale variables.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

TEST(LangOption, TakesLocaleNamesOnly) {
  for (const char* good : {"ja_JP.UTF-8", "vi", "pt_BR", "zh-Hant", "sr_RS@latin", "fil_PH"}) {
    std::string error;
    auto o = ParseAppOptions({"--lang", good}, error);
    ASSERT_TRUE(o) << good << ": " << error;
    EXPECT_EQ(o->services.systemLocale, good);
  }
  // Nothing but letters, digits and the separators of locale names reaches the device.
  for (const char* bad :
       {"", "j", "japanese", "ja JP", "ja;id", "../ja", "ja_JP/../x", "日本", "_JP", "ja$(x)"}) {
    std::string error;
    EXPECT_FALSE(ParseAppOptions({"--lang", bad}, error)) << bad;
    EXPECT_NE(error.find("--lang"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(ParseAppOptions({"--lang"}, error));
  auto none = ParseAppOptions({}, error);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->services.systemLocale, "");
}

class LanguageCli : public GameLaunchTest {
 protected:
  LanguageCli() : GameLaunchTest("zorvik-lang-", "") {}
};

TEST_F(LanguageCli, FirstStartTakesTheSystemLanguageAndOthersFallBackToEnglish) {
  // The locale variables of the test's own environment must not leak in.
  const std::string clean = "-u LC_ALL -u LC_MESSAGES -u LANG ";
  struct Case {
    std::string options;
    std::string env;
    std::string saved;  // the language saved at the first start; "" when none was detected
  } cases[] = {
      {"--lang ja_JP.UTF-8 ", "", "JP"},
      {"", "LANG=vi_VN.UTF-8", "VN"},
      {"", "LANG=ar_EG.UTF-8", "SA"},
      {"", "LC_ALL=ru_RU.UTF-8 LANG=de_DE.UTF-8", "RU"},
      {"--lang ko ", "LANG=fr_FR.UTF-8", "KR"},  // the option wins over the environment
      {"--lang it_IT ", "", ""},                 // no table of ours: English, detection again next time
      {"", "LANG=en_US.UTF-8", ""},              // English is the fallback, never a detection
      {"", "LANG=C", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options + c.env);
    std::filesystem::remove_all(dir / "data");
    const LaunchResult r =
        RunZorvik(c.options + "--headless --seconds 0.5 --data-dir " + (dir / "data").string() +
                      " --report " + (dir / "report.json").string(),
                  clean + c.env);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string language, check;
    EditStore([&] {
      language = SaveLoadData::LoadData("SaveSetLanguage", true);
      check = SaveLoadData::LoadData("SaveCheckLanguage", true);
    });
    EXPECT_EQ(language, c.saved);
    EXPECT_EQ(check, c.saved.empty() ? "" : "0");
  }
}

TEST_F(LanguageCli, LaterStartsKeepTheFirstChoiceWhateverTheSystemSays) {
  const std::string data = " --headless --seconds 0.5 --data-dir " + (dir / "data").string();
  ASSERT_EQ(RunZorvik("--lang zh_CN.UTF-8" + data).exitCode, 0);
  ASSERT_EQ(RunZorvik("--lang es_ES.UTF-8" + data).exitCode, 0);
  std::string language;
  EditStore([&] { language = SaveLoadData::LoadData("SaveSetLanguage", true); });
  EXPECT_EQ(language, "CN");
}

}  // namespace
}  // namespace zk::test
