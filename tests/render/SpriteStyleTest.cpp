#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "render/BadgePainter.h"
#include "render/Palette.h"
#include "render/SkillIcons.h"
#include "render/SpriteAtlas.h"

namespace swarm {
namespace {

using Kind = SpriteStyle::Kind;
using Icon = SpriteStyle::Icon;

TEST(SpriteStyleTest, NamesPickTheirLookFromTheirWords) {
  struct Case {
    const char* name;
    Kind kind;
    Icon icon;  // badges only
  };
  const Case cases[] = {
      {"icon_coin", Kind::Badge, Icon::Coin},
      {"UI/GoldIcon", Kind::Badge, Icon::Coin},
      {"Skill/icon_fire", Kind::Badge, Icon::Flame},
      {"skill_10003", Kind::Badge, Icon::Bolt},
      {"btn_video_ad", Kind::Panel, Icon::Letter},  // a button first: it stretches
      {"video_ad", Kind::Badge, Icon::Play},
      {"head_icon", Kind::Badge, Icon::Letter},  // "ad" inside "head" is not an ad
      {"hp_bar_bg", Kind::Panel, Icon::Letter},
      {"ExpBarFill", Kind::Panel, Icon::Letter},
      {"mask", Kind::Solid, Icon::Letter},
      {"white", Kind::Solid, Icon::Letter},
      {"joystick_bg", Kind::Badge, Icon::None},  // a disc at any size, never a stretched panel
      {"UI/joystick_knob", Kind::Badge, Icon::None},
      {"close", Kind::Badge, Icon::Cross},
      {"setting", Kind::Badge, Icon::Gear},
      {"boss_warning", Kind::Badge, Icon::Skull},
  };
  for (const Case& c : cases) {
    const SpriteStyle s = SpriteAtlas::StyleFor(c.name);
    EXPECT_EQ(s.kind, c.kind) << c.name;
    if (c.kind == Kind::Badge) {
      EXPECT_EQ(s.icon, c.icon) << c.name;
    }
  }
}

TEST(SpriteStyleTest, BarsTakeTheirMeaningColourAndNamedColoursWin) {
  EXPECT_EQ(SpriteAtlas::StyleFor("HpBar").color, Palette::hpBar);
  EXPECT_EQ(SpriteAtlas::StyleFor("exp_progress").color, Palette::expBar);
  const Color green = SpriteAtlas::StyleFor("btnGreen").color;
  // Only the balance of the channels is checked, so the exact shade of green may change.
  EXPECT_GT(green.g, green.r);
  EXPECT_GT(green.g, green.b);
  // Backgrounds of bars are dark whatever else the name says.
  EXPECT_LT(SpriteAtlas::StyleFor("hp_bar_bg").color.maxColorComponent(), 0.3f);
}

TEST(SpriteStyleTest, UnknownNamesGetAStableLetteredBadge) {
  const SpriteStyle a = SpriteAtlas::StyleFor("Quux/zebra_77");
  const SpriteStyle b = SpriteAtlas::StyleFor("Quux/zebra_77");
  EXPECT_EQ(a.kind, Kind::Badge);
  EXPECT_EQ(a.icon, Icon::Letter);
  // The letter comes from the last part of the path, in upper case: "Quux/zebra_77" gives Z, not
  // Q. The checks below show that a number keeps its last two digits and that a Chinese name keeps
  // its whole first character, not just its first byte.
  EXPECT_EQ(a.letter, "Z");
  EXPECT_EQ(a.shape, b.shape);
  EXPECT_EQ(a.color, b.color);
  EXPECT_EQ(SpriteAtlas::StyleFor("10003").letter, "03");
  EXPECT_EQ(SpriteAtlas::StyleFor("勇者").letter, "勇");
  // Different names spread over shapes and colours rather than all looking alike.
  int distinct = 0;
  const SpriteStyle first = SpriteAtlas::StyleFor("name0");
  for (int i = 1; i < 16; ++i) {
    const SpriteStyle s = SpriteAtlas::StyleFor("name" + std::to_string(i));
    if (s.shape != first.shape || s.color != first.color) ++distinct;
  }
  // Fifteen names are compared with name0, so up to five may share both its shape and its colour.
  EXPECT_GE(distinct, 10);
}

TEST(SpriteStyleTest, TheLevelListsTenMonstersAndTheirDefeatedFormsArePortraits) {
  struct Case {
    const char* name;
    int variant;
    bool defeated;
  };
  for (const Case c : {Case{"Lv/monster1", 1, false}, Case{"Lv/monster7", 7, false},
                       Case{"Lv/monster10-die", 10, true}, Case{"Lv/monster3-die", 3, true}}) {
    const SpriteStyle s = SpriteAtlas::StyleFor(c.name);
    EXPECT_EQ(s.kind, Kind::Portrait) << c.name;
    EXPECT_EQ(s.variant, c.variant) << c.name;
    EXPECT_EQ(s.defeated, c.defeated) << c.name;
  }
  // Each picture is its own, and a defeated one is greyer than the living one.
  auto paint = [](const char* name) {
    std::vector<std::uint8_t> px(64 * 64 * 4);
    BadgePainter::Paint(SpriteAtlas::StyleFor(name), nullptr, px.data(), 64);
    return px;
  };
  const auto a = paint("Lv/monster1"), b = paint("Lv/monster2"), dead = paint("Lv/monster1-die");
  EXPECT_NE(a, b);
  auto spread = [](const std::vector<std::uint8_t>& px) {
    long sum = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
      sum += std::max({px[i], px[i + 1], px[i + 2]}) - std::min({px[i], px[i + 1], px[i + 2]});
    return sum;
  };
  EXPECT_LT(spread(dead), spread(a) / 2);
}

// Every skill of the catalogue (assets/data/skills.json) has an icon of its own: no two share
// shape, colour, glyph, mark and frame, and exactly the combined skills (those made of two
// ingredients) wear the gold frame.
TEST(SpriteStyleTest, EverySkillOfTheCatalogueHasItsOwnIconAndCombinedOnesAreFramed) {
  std::ifstream file("assets/data/skills.json");
  ASSERT_TRUE(file) << "run from the repository root";
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json table = nlohmann::json::parse(text.str());
  using Key = std::tuple<int, float, float, float, int, int, bool>;
  std::set<Key> seen;
  int skills = 0;
  for (const auto& record : table.at("skillData")) {
    const std::string name = "Skill/" + record.at("iconName").get<std::string>();
    SCOPED_TRACE(name);
    SpriteStyle s;
    ASSERT_TRUE(SkillIcons::Find(name, s));
    EXPECT_EQ(SpriteAtlas::StyleFor(name).icon, s.icon);
    const bool combined = record.contains("termID") && record.at("termID").size() >= 2;
    EXPECT_EQ(s.combined, combined);
    EXPECT_NE(s.icon, Icon::Letter);
    const Key key{
        static_cast<int>(s.shape), s.color.r, s.color.g, s.color.b, static_cast<int>(s.icon),
        static_cast<int>(s.mark),  s.combined};
    EXPECT_TRUE(seen.insert(key).second) << "looks like another skill";
    ++skills;
  }
  EXPECT_EQ(skills, 25);
  // The painted icons differ too: the frame and mark reach the pixels.
  auto paint = [](const char* name) {
    std::vector<std::uint8_t> px(64 * 64 * 4);
    BadgePainter::Paint(SpriteAtlas::StyleFor(name), nullptr, px.data(), 64);
    return px;
  };
  EXPECT_NE(paint("Skill/Attack"), paint("Skill/Attack_Speed"));
  EXPECT_NE(paint("Skill/Life_Recover"), paint("Skill/reLife"));
}

}  // namespace
}  // namespace swarm
