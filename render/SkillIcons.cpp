/*
 * Maps the sprite names of skill icons to ready badge styles through one constant table. Find
 * looks a name up and fills a SpriteStyle from its row, while Count and NameAt walk the same rows
 * by index. Nothing here paints or keeps state: the caller gets a description to hand to a
 * painter.
 */
#include "render/SkillIcons.h"

namespace swarm {
namespace {

using Shape = SpriteStyle::Shape;
using Icon = SpriteStyle::Icon;

// One row of the table: the exact sprite name and the badge fields that Find copies into the
// style.
struct Entry {
  const char* name;
  Shape shape;
  Color color;
  Icon icon;
  // A second glyph beside the main one, or Icon::None when the main glyph is enough.
  Icon mark;
  // True just for the "Skill/UniqueSkill_" rows.
  bool combined;
};

// Element colours repeat across a skill and its combinations on purpose (fire is orange,
// poison green); the glyph and the frame tell them apart.
const Entry kIcons[] = {
    {"Skill/Swords_Size", Shape::Hexagon, {0.33f, 0.5f, 0.86f, 1}, Icon::Swords, Icon::Plus, false},
    {"Skill/Ice_Damage",
     Shape::Circle,
     {0.36f, 0.76f, 0.98f, 1},
     Icon::Snowflake,
     Icon::None,
     false},
    {"Skill/Fire_Damage", Shape::Circle, {0.98f, 0.46f, 0.16f, 1}, Icon::Flame, Icon::None, false},
    {"Skill/Poison_Damage", Shape::Circle, {0.4f, 0.74f, 0.28f, 1}, Icon::Drop, Icon::None, false},
    {"Skill/Thunder_Damage",
     Shape::Hexagon,
     {0.96f, 0.74f, 0.16f, 1},
     Icon::Bolt,
     Icon::None,
     false},
    {"Skill/Lightning_Coil",
     Shape::Circle,
     {0.56f, 0.38f, 0.94f, 1},
     Icon::Coil,
     Icon::None,
     false},
    {"Skill/Wind_Size", Shape::Circle, {0.3f, 0.74f, 0.7f, 1}, Icon::Tornado, Icon::None, false},
    {"Skill/Bounce_Swords",
     Shape::RoundedSquare,
     {0.3f, 0.56f, 0.9f, 1},
     Icon::Bounce,
     Icon::None,
     false},
    {"Skill/Winding_Range",
     Shape::Circle,
     {0.46f, 0.36f, 0.84f, 1},
     Icon::Rings,
     Icon::ArrowUp,
     false},
    {"Skill/Attack",
     Shape::RoundedSquare,
     {0.88f, 0.3f, 0.28f, 1},
     Icon::Sword,
     Icon::ArrowUp,
     false},
    {"Skill/Attack_Speed",
     Shape::RoundedSquare,
     {0.96f, 0.58f, 0.2f, 1},
     Icon::Sword,
     Icon::Chevrons,
     false},
    {"Skill/Move_Speed", Shape::Circle, {0.22f, 0.72f, 0.5f, 1}, Icon::Chevrons, Icon::None, false},
    {"Skill/Crit", Shape::Diamond, {0.9f, 0.24f, 0.36f, 1}, Icon::Crosshair, Icon::None, false},
    {"Skill/Life_Recover", Shape::Circle, {0.94f, 0.42f, 0.55f, 1}, Icon::Heart, Icon::Plus, false},
    {"Skill/Life_Range", Shape::Shield, {0.8f, 0.2f, 0.3f, 1}, Icon::Heart, Icon::ArrowUp, false},
    {"Skill/Invincible", Shape::Shield, {0.36f, 0.56f, 0.9f, 1}, Icon::Star, Icon::None, false},
    {"Skill/UniqueSkill_Thunderbolt",
     Shape::Hexagon,
     {0.5f, 0.3f, 0.88f, 1},
     Icon::Bolt,
     Icon::Coil,
     true},
    {"Skill/UniqueSkill_SuperForm",
     Shape::Star,
     {0.9f, 0.22f, 0.2f, 1},
     Icon::Burst,
     Icon::None,
     true},
    {"Skill/UniqueSkill_FireBounce",
     Shape::RoundedSquare,
     {0.96f, 0.42f, 0.14f, 1},
     Icon::Bounce,
     Icon::Flame,
     true},
    {"Skill/UniqueSkill_WindPoison",
     Shape::Circle,
     {0.3f, 0.64f, 0.26f, 1},
     Icon::Tornado,
     Icon::Drop,
     true},
    {"Skill/UniqueSkill_IcePoison",
     Shape::Hexagon,
     {0.24f, 0.7f, 0.66f, 1},
     Icon::Snowflake,
     Icon::Drop,
     true},
    {"Skill/UniqueSkill_SwordRain",
     Shape::Circle,
     {0.26f, 0.42f, 0.84f, 1},
     Icon::Rain,
     Icon::None,
     true},
    {"Skill/Fly_Cutter", Shape::Circle, {0.5f, 0.56f, 0.66f, 1}, Icon::Shuriken, Icon::None, false},
    {"Skill/Meditation", Shape::Circle, {0.7f, 0.52f, 0.9f, 1}, Icon::Lotus, Icon::None, false},
    {"Skill/Coin", Shape::Circle, {1.0f, 0.76f, 0.2f, 1}, Icon::Coin, Icon::None, false},
    {"Skill/WechatIMG334", Shape::Circle, {0.88f, 0.3f, 0.34f, 1}, Icon::Magnet, Icon::None, false},
    {"Skill/double coins", Shape::Circle, {1.0f, 0.7f, 0.16f, 1}, Icon::Coin, Icon::Plus, false},
    {"Skill/Fly cutter", Shape::Circle, {0.5f, 0.56f, 0.66f, 1}, Icon::Shuriken, Icon::None, false},
    {"Skill/reLife", Shape::Circle, {0.92f, 0.3f, 0.36f, 1}, Icon::Heart, Icon::Check, false},
};

}  // namespace

// Compares whole names, case included, from the top of the table, so the first equal row wins.
// Spelling variants need rows of their own: "Skill/Fly_Cutter" and "Skill/Fly cutter" are two
// entries with the same look.
bool SkillIcons::Find(const std::string& spriteName, SpriteStyle& out) {
  for (const Entry& e : kIcons) {
    if (spriteName != e.name) continue;
    // Starts from defaults, so a style the caller used before leaves nothing behind in the fields
    // not set below.
    out = SpriteStyle();
    out.kind = SpriteStyle::Kind::Badge;
    out.shape = e.shape;
    out.color = e.color;
    out.icon = e.icon;
    out.mark = e.mark;
    // The mark takes a darker shade of the badge colour: the coin's green of 0.76 becomes 0.57.
    // Alpha is then set on its own, so the mark stays opaque whatever the scaling did to it.
    out.markColor = e.color * 0.75f;
    out.markColor.a = 1.0f;
    out.combined = e.combined;
    return true;
  }
  // On a miss `out` is left as it was, and SpriteAtlas::StyleFor goes on to read the words of the
  // name.
  return false;
}

int SkillIcons::Count() {
  // Taken from the array itself, so a new row is counted without another edit.
  return static_cast<int>(sizeof(kIcons) / sizeof(kIcons[0]));
}

const char* SkillIcons::NameAt(int index) {
  // An index outside 0 to Count() - 1 gives an empty string rather than a null pointer, so the
  // result can go straight into a std::string.
  return index >= 0 && index < Count() ? kIcons[index].name : "";
}

}  // namespace swarm
