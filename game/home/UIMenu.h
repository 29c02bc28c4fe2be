#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class CanvasGroup;
class GameObject;
enum class UIPanelType : int;

// The bottom menu bar: one item per top-level page (types[i] is the page of items[i]). Choosing
// an item replaces the page on top with that item's page and slides the items into place; the
// middle item (2 of 5) is chosen at start. The S key re-applies the choice (a desktop
// shortcut).
//
// The bar belongs to its pages: it is shown and takes touches only while one of them is on top
// (never over a run or a prompt), and a page switch, by click or key, happens only then, so the
// key can never pop the battle or the level-up page. When another way (the back key) brings one
// of its pages to the top, the bar's selection follows it.
class UIMenu : public Component {
 public:
  std::vector<Handle<GameObject>> items;  // each with a Button and a UIMenuItem
  std::vector<UIPanelType> types;
  int index = 0;
  CanvasGroup* group = nullptr;  // the bar's own group, taken at creation

  void Awake() override;
  void Start() override;
  void Update() override;

  void MenuClicked(int ind);
  // Replaces the top page with types[index] (when a page of the bar is on top) and moves the
  // items for the selection.
  void SortIcon();

 private:
  // The index into `types` of the page on top, or -1.
  int TopPageIndex() const;
  void Place();
  void ShowBar(bool show);
  bool shown_ = true;
};

}  // namespace swarm
