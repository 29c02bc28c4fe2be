#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/SpriteStyle.h"
#include "render/Texture.h"

namespace swarm {

class Font;

// Every interface sprite, painted procedurally into one atlas of square cells. A sprite name
// gets its look from Define() when the game gave one, else from the words in the name ("coin",
// "btn_green", "hp_bar_bg", ...), else a badge derived from the name's hash, so every name
// always draws something stable and recognisable. Cells are painted on first use.
class SpriteAtlas {
 public:
  struct Sprite {
    float u0, u1;         // left, right
    float vTop, vBottom;  // texture rows of the cell's top and bottom edges
    float border;         // nine-slice border in cell pixels; 0 for an unsliced sprite
    float cellSize;       // the cell's size in pixels (what one sprite pixel is worth)
  };

  explicit SpriteAtlas(const Font* font) : font_(font) {}
  // Creates the texture and paints the plain white cell; needs a current GL context.
  void Init(int atlasSize = 2048, int cellSize = 128);

  // Gives `name` an explicit look (repainted if it was drawn already).
  void Define(const std::string& name, const SpriteStyle& style);
  // The sprite for `name`, painted now if new. When the atlas is full, new names share the
  // fallback cell (logged once).
  const Sprite& Get(const std::string& name);
  // A white cell for untextured rectangles.
  const Sprite& White() const { return white_; }

  // The look a name gets without Define(): from its words, else from its hash.
  static SpriteStyle StyleFor(const std::string& name);

  const Texture& texture() const { return texture_; }
  int spriteCount() const { return static_cast<int>(sprites_.size()); }

 private:
  Sprite PaintCell(int cell, const SpriteStyle& style);

  const Font* font_;
  Texture texture_;
  int atlasSize_ = 0;
  int cellSize_ = 0;
  int nextCell_ = 0;
  bool warnedFull_ = false;
  Sprite white_{};
  Sprite fallback_{};
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_map<std::string, int> cells_;
  std::unordered_map<std::string, SpriteStyle> defined_;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace swarm
