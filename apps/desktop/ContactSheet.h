#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace swarm {

class GameObject;
class Scene;
class Text;

// Every look of the game on one labelled picture, for review at a glance and as a golden-image
// check: the home screen and each page of the panel stack over it, then the hero, the ten
// monster and ten boss looks, the swords and every skill's projectile, each alone on a plain
// stage in the camera's play angle. Each cell is a whole frame of the running game scene drawn
// by the front end, halved; the label is drawn by the game's own text renderer.
class ContactSheet {
 public:
  // `draw` renders the scene now and returns the viewport's pixels (RGBA, top row first);
  // `tick` advances the scene by that many fixed frames.
  using Draw = std::function<std::vector<std::uint8_t>()>;
  using Tick = std::function<void(int frames)>;

  ContactSheet(Scene& scene, int width, int height, Draw draw, Tick tick);

  // Renders every cell and writes the sheet; false with `error` when the file cannot be written.
  bool Write(const std::string& path, std::string& error);

  static constexpr int kColumns = 8;
  // The frame each cell is drawn at.
  static constexpr int kCellWidth = 360;
  static constexpr int kCellHeight = 640;

 private:
  void Cell(const std::string& label);
  void Panels();
  void Models();
  // Puts `subject` alone on the stage and frames it with the play camera's angle.
  void Stage(GameObject* subject, float viewSize, const std::string& label);

  Scene& scene_;
  int width_, height_;
  Draw draw_;
  Tick tick_;
  Text* label_ = nullptr;
  std::vector<std::vector<std::uint8_t>> cells_;
};

}  // namespace swarm
