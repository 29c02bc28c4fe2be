/*
 * Turns sprite names into painted cells of one shared texture. Get returns a cached sprite or
 * takes the next free cell, picks the style from Define or StyleFor, and has PaintCell draw it in
 * a scratch buffer and upload it. StyleFor is a chain of tests from specific to general, so the
 * order of its branches decides what a name looks like. Init has to run before Get, because the
 * cell arithmetic divides by the cell size it sets.
 */
#include "render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/core/Debug.h"
#include "render/BadgePainter.h"
#include "render/Palette.h"
#include "render/SkillIcons.h"

namespace swarm {
namespace {

using Kind = SpriteStyle::Kind;
using Shape = SpriteStyle::Shape;
using Icon = SpriteStyle::Icon;

// Hashes the bytes of the name with FNV-1a. Unlike std::hash, it gives the same value on every
// platform and run, which keeps the fallback badges stable. The multiplication is meant to wrap at
// 32 bits.
std::uint32_t Fnv1a(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// These three tests cover ASCII alone, ignore the locale and take negative char values, which
// std::islower and its kin do not.
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Lower-case words of a name: split at punctuation, at camelCase humps and between letters and
// digits ("UI/btnGreen_02" -> ui, btn, green, 02). Non-ASCII bytes stay inside words.
std::vector<std::string> Words(const std::string& name) {
  std::vector<std::string> words;
  std::string cur;
  // Ends the current word. Empty ones are dropped, so leading or doubled separators add nothing to
  // the list.
  auto flush = [&] {
    if (!cur.empty()) words.push_back(cur);
    cur.clear();
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    // The high bit is set in every byte of a multi-byte UTF-8 character, so such characters are
    // kept whole.
    const bool alnum = IsLower(c) || IsUpper(c) || IsDigit(c) || (c & 0x80);
    if (!alnum) {
      flush();
      continue;
    }
    // A non-empty word means the previous byte belongs to it, so i is at least 1 and `p` is no
    // separator.
    if (!cur.empty()) {
      const char p = name[i - 1];
      // Splits at a capital after a small letter, so "hpBar" gives hp and bar, but a run of
      // capitals holds together: "HPBar" gives the single word hpbar.
      if ((IsUpper(c) && IsLower(p)) || (IsDigit(c) != IsDigit(p) && !(c & 0x80) && !(p & 0x80)))
        flush();
    }
    cur += IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  }
  flush();
  return words;
}

// A word matches a key exactly when the key is short (so "ad" does not fire inside "head"),
// or as a part of the word when it is long ("lightning" in "lightningstrike").
template <class Keys>
bool HasAny(const std::vector<std::string>& words, const Keys& keys) {
  for (const std::string& w : words)
    for (const char* k : keys) {
      const std::string_view key(k);
      // Keys of up to three letters must equal the word: "bar" matches just "bar", while "coin"
      // also matches "coins".
      if (key.size() <= 3 ? w == key : w.find(key) != std::string::npos) return true;
    }
  return false;
}
// A braced list cannot be deduced as a template argument, so this overload names the type for the
// calls below.
bool Has(const std::vector<std::string>& words, std::initializer_list<const char*> keys) {
  return HasAny(words, keys);
}

// Finds a colour word in the name. Table order, not word order, settles a name with two colours:
// "gold_red" comes out red. Without a match `out` is not touched.
bool NamedColor(const std::vector<std::string>& w, Color& out) {
  struct Named {
    const char* word;
    Color color;
  };
  static const Named table[] = {
      {"red", {0.90f, 0.30f, 0.30f, 1}},    {"green", {0.32f, 0.78f, 0.38f, 1}},
      {"blue", {0.27f, 0.52f, 0.95f, 1}},   {"yellow", {0.98f, 0.80f, 0.25f, 1}},
      {"gold", {1.00f, 0.75f, 0.22f, 1}},   {"orange", {0.98f, 0.58f, 0.20f, 1}},
      {"purple", {0.62f, 0.40f, 0.92f, 1}}, {"violet", {0.62f, 0.40f, 0.92f, 1}},
      {"pink", {0.95f, 0.48f, 0.72f, 1}},   {"cyan", {0.30f, 0.82f, 0.90f, 1}},
      {"gray", {0.55f, 0.57f, 0.62f, 1}},   {"grey", {0.55f, 0.57f, 0.62f, 1}},
      {"white", {0.96f, 0.96f, 0.98f, 1}},  {"black", {0.08f, 0.08f, 0.10f, 1}}};
  for (const auto& n : table)
    if (Has(w, {n.word})) {
      out = n.color;
      return true;
    }
  return false;
}

SpriteStyle Badge(Shape shape, Color color, Icon icon) {
  SpriteStyle s;
  s.kind = Kind::Badge;
  s.shape = shape;
  s.color = color;
  s.icon = icon;
  return s;
}

// `radius` is a fraction of half the cell: 0.5 in a 128-pixel cell means corners of 32 pixels.
SpriteStyle Panel(Color color, float radius, bool outline = true) {
  SpriteStyle s;
  s.kind = Kind::Panel;
  s.color = color;
  s.cornerRadius = radius;
  s.outline = outline;
  return s;
}

// The first letter of the name's last alphabetic word, or its last two digits.
std::string LetterFor(const std::vector<std::string>& words) {
  // Goes backwards past words that start with a digit, so "foo_bar_07" yields "B". Words() has
  // already lowered ASCII letters, which the conversion to a capital relies on.
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    const std::string& w = *it;
    if (w.empty() || IsDigit(w[0])) continue;
    if (w[0] & 0x80) {
      // Takes the lead byte and its continuation bytes (10xxxxxx), so a multi-byte character is
      // not cut in half.
      std::size_t n = 1;
      while (n < w.size() && (w[n] & 0xC0) == 0x80) ++n;
      return w.substr(0, n);
    }
    return std::string(1, static_cast<char>(w[0] - 'a' + 'A'));
  }
  // Reached when no word starts with a letter: "2024" gives "24" and "7" gives "7". A name of
  // punctuation alone ends at "?".
  for (auto it = words.rbegin(); it != words.rend(); ++it)
    if (!it->empty() && IsDigit((*it)[0])) return it->size() > 2 ? it->substr(it->size() - 2) : *it;
  return "?";
}

}  // namespace

SpriteStyle SpriteAtlas::StyleFor(const std::string& name) {
  SpriteStyle skill;
  // The exact table goes first; otherwise the word "fire" in "Skill/Fire_Damage" would pick the
  // general fire badge.
  if (SkillIcons::Find(name, skill)) return skill;
  const std::vector<std::string> w = Words(name);
  Color named;
  const bool hasColor = NamedColor(w, named);

  // The level list's monster portraits: "Lv/monster<n>" and their defeated "-die" forms.
  if (w.size() >= 3 && w[0] == "lv" && w[1] == "monster" && IsDigit(w[2][0])) {
    SpriteStyle s;
    s.kind = Kind::Portrait;
    // Words() splits letters from digits, so "Lv/monster3-die" arrives as lv, monster, 3, die and
    // gives variant 3, defeated.
    s.variant = std::atoi(w[2].c_str());
    s.defeated = w.size() > 3 && w[3] == "die";
    return s;
  }

  // Stretchable shapes first: bars, buttons, panels, masks.
  if (Has(w, {"progress", "bar", "slider", "fill"})) {
    // The empty track is tested before colour and meaning: "hp_bar_bg" is dark, "hp_bar_red" takes
    // the named red and "hp_bar" the health colour.
    if (Has(w, {"bg", "back", "background", "frame", "empty"}))
      return Panel({0.10f, 0.11f, 0.17f, 0.95f}, 0.95f);
    if (hasColor) return Panel(named, 0.95f);
    if (Has(w, {"hp", "blood", "health", "life"})) return Panel(Palette::hpBar, 0.95f);
    if (Has(w, {"exp", "xp", "level", "lv"})) return Panel(Palette::expBar, 0.95f);
    return Panel({0.40f, 0.85f, 0.45f, 1.0f}, 0.95f);
  }
  // Comes before the icon rules, so "btn_close" is a plain button panel without a cross.
  if (Has(w, {"btn", "button"}))
    return Panel(hasColor ? named : Color{0.26f, 0.56f, 0.96f, 1}, 0.5f);
  if (Has(w, {"mask", "shade", "dim", "curtain"})) {
    SpriteStyle s;
    s.kind = Kind::Solid;
    s.color = Color::black();
    return s;
  }
  // These words are generic, so they count just in names of one or two words. "icon_star_white"
  // goes on to the star rule and uses white as its colour.
  if (Has(w, {"white", "square", "uisprite", "blank", "pixel", "solid"}) && w.size() <= 2) {
    SpriteStyle s;
    s.kind = Kind::Solid;
    return s;
  }
  // The stick is a disc however large it is drawn, which a stretched panel is not.
  if (Has(w, {"joystick", "stick", "knob"}))
    return Badge(Shape::Circle, hasColor ? named : Color{0.92f, 0.94f, 1.0f, 1.0f}, Icon::None);
  if (Has(w, {"handle", "circle", "dot", "round"}))
    return Panel(hasColor ? named : Color{0.92f, 0.94f, 1.0f, 1.0f}, 0.98f);
  if (Has(w, {"panel", "bg", "frame", "board", "window", "popup", "dialog", "background", "tip",
              "toast", "banner", "title"}))
    return Panel(hasColor ? named : Palette::uiPanel, 0.3f);

  // Icons.
  struct Rule {
    std::vector<const char*> keys;
    Shape shape;
    Color color;
    Icon icon;
  };
  // The first matching row wins, so rows are in order of priority: "fire_sword" becomes a flame
  // because fire stands above sword. The table is built once, on the first call that gets this
  // far.
  static const Rule rules[] = {
      {{"coin", "gold", "money", "cash", "shop", "store", "buy"},
       Shape::Circle,
       {1.0f, 0.76f, 0.2f, 1},
       Icon::Coin},
      {{"gem", "diamond", "crystal", "jewel"}, Shape::Diamond, {0.45f, 0.72f, 1.0f, 1}, Icon::Gem},
      {{"heart", "hp", "life", "heal", "health", "revive"},
       Shape::Circle,
       {0.92f, 0.3f, 0.36f, 1},
       Icon::Heart},
      {{"exp", "xp"}, Shape::Hexagon, Palette::exp * 0.85f, Icon::Star},
      {{"star", "rank", "rate"}, Shape::Star, {1.0f, 0.8f, 0.25f, 1}, Icon::None},
      {{"halo", "medal"}, Shape::Circle, {1.0f, 0.8f, 0.3f, 1}, Icon::None},
      // A plain round badge (rings, dials, pies): round at any size, where a panel's corners
      // keep their radius.
      {{"disc"}, Shape::Circle, {0.96f, 0.96f, 0.98f, 1}, Icon::None},
      {{"thunder", "lightning", "electric", "bolt", "shock"},
       Shape::Hexagon,
       {0.98f, 0.78f, 0.2f, 1},
       Icon::Bolt},
      {{"fire", "flame", "burn", "blaze"}, Shape::Circle, {0.98f, 0.5f, 0.18f, 1}, Icon::Flame},
      {{"ice", "frost", "freeze", "snow", "cold"},
       Shape::Hexagon,
       {0.4f, 0.8f, 0.98f, 1},
       Icon::Snowflake},
      {{"poison", "toxic", "venom"}, Shape::Circle, {0.45f, 0.78f, 0.3f, 1}, Icon::Drop},
      {{"water", "rain"}, Shape::Circle, {0.3f, 0.55f, 0.95f, 1}, Icon::Drop},
      {{"skill", "magic", "spell"}, Shape::Hexagon, Palette::skillDrop * 0.85f, Icon::Bolt},
      {{"sword", "blade", "weapon", "atk", "attack", "damage", "dmg", "knife"},
       Shape::RoundedSquare,
       {0.9f, 0.42f, 0.3f, 1},
       Icon::Sword},
      {{"shield", "armor", "armour", "def", "guard", "defense"},
       Shape::Shield,
       {0.36f, 0.56f, 0.9f, 1},
       Icon::Shield},
      {{"speed", "fast", "move", "boots", "run", "dash"},
       Shape::RoundedSquare,
       {0.28f, 0.75f, 0.72f, 1},
       Icon::Chevrons},
      {{"magnet", "absorb", "attract"}, Shape::Circle, {0.88f, 0.3f, 0.34f, 1}, Icon::Magnet},
      {{"boss", "skull", "elite", "danger", "warning", "enemy", "monster", "kill"},
       Shape::Circle,
       {0.55f, 0.14f, 0.2f, 1},
       Icon::Skull},
      {{"lock", "locked"}, Shape::RoundedSquare, {0.5f, 0.52f, 0.58f, 1}, Icon::Lock},
      {{"setting", "settings", "option", "gear", "config"},
       Shape::Circle,
       {0.45f, 0.5f, 0.62f, 1},
       Icon::Gear},
      {{"close", "exit", "quit", "cancel", "no"},
       Shape::Circle,
       {0.88f, 0.3f, 0.3f, 1},
       Icon::Cross},
      {{"ok", "confirm", "yes", "done", "check", "complete", "finish"},
       Shape::Circle,
       {0.32f, 0.78f, 0.4f, 1},
       Icon::Check},
      {{"pause"}, Shape::Circle, {0.4f, 0.5f, 0.72f, 1}, Icon::Pause},
      {{"ad", "ads", "video", "play", "start", "watch"},
       Shape::RoundedSquare,
       {0.3f, 0.76f, 0.4f, 1},
       Icon::Play},
      {{"home", "house", "main", "menu"},
       Shape::RoundedSquare,
       {0.3f, 0.55f, 0.92f, 1},
       Icon::House},
      {{"time", "clock", "timer", "offline", "wait"},
       Shape::Circle,
       {0.36f, 0.6f, 0.9f, 1},
       Icon::Clock},
      {{"up", "upgrade", "buff", "boost", "power", "levelup"},
       Shape::Circle,
       {0.98f, 0.62f, 0.2f, 1},
       Icon::ArrowUp},
      {{"add", "plus", "more"}, Shape::Circle, {0.32f, 0.78f, 0.4f, 1}, Icon::Plus},
      {{"box", "chest", "gift", "reward", "bonus", "lucky", "random"},
       Shape::RoundedSquare,
       {0.96f, 0.56f, 0.22f, 1},
       Icon::Star},
  };
  for (const Rule& r : rules)
    if (HasAny(w, r.keys)) {
      SpriteStyle s = Badge(r.shape, hasColor ? named : r.color, r.icon);
      // Some rows scale a palette colour, so alpha is set back to keep the badge opaque.
      s.color.a = 1.0f;
      return s;
    }

  // Anything else: a stable badge from the name's hash, lettered from the name.
  const std::uint32_t h = Fnv1a(name);
  static const Shape shapes[4] = {Shape::Circle, Shape::RoundedSquare, Shape::Hexagon,
                                  Shape::Diamond};
  // Shape and colour use separate bits of the hash, so they vary independently. A hash of 0x5A
  // picks shape 2, the hexagon, and badge colour 5.
  SpriteStyle s =
      Badge(shapes[h % 4], hasColor ? named : Palette::badges[(h >> 4) % 8], Icon::Letter);
  s.letter = LetterFor(w);
  return s;
}

// Resets the painted cells but keeps the looks given through Define, which may therefore be called
// earlier. Clearing the map invalidates sprite references that Get handed out before.
void SpriteAtlas::Init(int atlasSize, int cellSize) {
  atlasSize_ = atlasSize;
  cellSize_ = cellSize;
  texture_.Create(atlasSize, atlasSize, nullptr);
  sprites_.clear();
  cells_.clear();
  nextCell_ = 0;
  SpriteStyle solid;
  solid.kind = Kind::Solid;
  white_ = PaintCell(nextCell_++, solid);
  // Sample only the middle of the white cell so filtering never reaches its edges.
  const float du = (white_.u1 - white_.u0) * 0.25f, dv = (white_.vBottom - white_.vTop) * 0.25f;
  // A quarter comes off each side, leaving the middle half of the cell.
  white_ = {white_.u0 + du,      white_.u1 - du, white_.vTop + dv,
            white_.vBottom - dv, 0.0f,           white_.cellSize};
  // Painted up front, because once the atlas is full there is no cell left for it. Its empty
  // letter becomes "?" in PaintCell.
  fallback_ = PaintCell(nextCell_++, Badge(Shape::Circle, Palette::badges[5], Icon::Letter));
}

SpriteAtlas::Sprite SpriteAtlas::PaintCell(int cell, const SpriteStyle& style) {
  // Cells fill the texture row by row. With 2048 and 128 there are 16 per row, so cell 18 lies at
  // x 256, y 128.
  const int perRow = atlasSize_ / cellSize_;
  const int x = (cell % perRow) * cellSize_, y = (cell / perRow) * cellSize_;
  // Clears the buffer to transparent, so the previous sprite does not show through, and reuses its
  // memory.
  scratch_.assign(static_cast<std::size_t>(cellSize_) * cellSize_ * 4, 0);
  SpriteStyle s = style;
  if (s.kind == Kind::Badge && s.icon == Icon::Letter && s.letter.empty()) s.letter.assign(1, '?');
  BadgePainter::Paint(s, font_, scratch_.data(), cellSize_);
  texture_.Update(x, y, cellSize_, cellSize_, scratch_.data());
  const float inv = 1.0f / atlasSize_;
  // Half a texel in from the cell edge: linear filtering stays inside the cell.
  const float h = 0.5f * inv;
  // Stays 0 for anything but panels, which marks the sprite as unsliced. In a 128-pixel cell, a
  // framed panel of radius 0.5 gets 32 + 12 = 44. Radius 0.95 would give 61 + 12 = 73 and is
  // capped at 63, so the two borders still leave a strip of 2 pixels to stretch.
  float border = 0.0f;
  if (s.kind == Kind::Panel)
    // The corner plus, for a framed panel, the frame and the shadow margin around it.
    border = std::min(std::ceil(std::clamp(s.cornerRadius, 0.05f, 0.98f) * cellSize_ * 0.5f) +
                          (s.outline ? 12.0f : 4.0f),
                      cellSize_ * 0.5f - 1.0f);
  return {x * inv + h, (x + cellSize_) * inv - h,    y * inv + h, (y + cellSize_) * inv - h,
          border,      static_cast<float>(cellSize_)};
}

// Stores the look for a later first use. A name that already has a cell is repainted into that
// same cell, and its map entry is overwritten in place, so references from Get see the new values.
void SpriteAtlas::Define(const std::string& name, const SpriteStyle& style) {
  defined_[name] = style;
  auto cell = cells_.find(name);
  if (cell != cells_.end()) sprites_[name] = PaintCell(cell->second, style);
}

// The reference stays valid while more sprites are added, since growth of an unordered_map does
// not move its elements.
const SpriteAtlas::Sprite& SpriteAtlas::Get(const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  // 16 x 16 = 256 cells at the default sizes, two of which Init has taken, so 254 names get their
  // own.
  const int capacity = (atlasSize_ / cellSize_) * (atlasSize_ / cellSize_);
  if (nextCell_ >= capacity) {
    if (!warnedFull_) Debug::LogWarning("sprite atlas is full; '" + name + "' drawn as a fallback");
    warnedFull_ = true;
    // The fallback is cached under the name but gets no entry in cells_, so a later Define does
    // not repaint the shared cell.
    return sprites_.emplace(name, fallback_).first->second;
  }
  auto def = defined_.find(name);
  const int cell = nextCell_++;
  // Remembers which cell belongs to the name, so that Define can find it again.
  cells_[name] = cell;
  return sprites_
      .emplace(name, PaintCell(cell, def != defined_.end() ? def->second : StyleFor(name)))
      .first->second;
}

}  // namespace swarm
