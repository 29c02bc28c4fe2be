#pragma once

#include "engine/core/Component.h"

namespace swarm {

class CanvasGroup;

// Base of every full-screen page. Pages are shown and hidden only through UIManager; what a page
// does on entering, being covered, being uncovered and leaving is its own, and every override
// calls the base version, which decides visibility, drawing order and whether it takes touches.
// A subclass that overrides Awake calls BasePanel::Awake first.
class BasePanel : public Component {
 public:
  // The canvas group of the panel's object; its blocksRaycasts is "takes touches".
  CanvasGroup* canvas = nullptr;

  CanvasGroup* canvasGroup() const { return canvas; }

  // Takes the object's canvas group when `canvas` is not set, adding one when there is none.
  void Awake() override;

  // Activates the object, lets it take touches and moves it last among its siblings, so it is
  // drawn (and hit) above every other panel.
  virtual void OnEnter();
  // Stops it taking touches; it stays visible.
  virtual void OnPause();
  // Lets it take touches again (without activating it).
  virtual void OnResume();
  // Stops it taking touches, deactivates it and moves it first among its siblings.
  virtual void OnExit();
  // The back key while this page is on top: true when the page took the key itself, closing
  // something it holds open over its own contents; the key then neither closes the page nor
  // leaves the game.
  virtual bool OnBackKey() { return false; }

 private:
  CanvasGroup* EnsureCanvas();
};

}  // namespace swarm
