#pragma once

#include "engine/core/Component.h"
#include "game/persist/LanguageKey.h"

namespace swarm {

class Text;

// Shows the language-table text of `key` in the Text on its own object, and shows it again
// whenever the language is (re)configured. An empty text leaves the label as the scene set it.
class SingleLabel : public MonoBehaviour {
 public:
  LanguageKey key = LanguageKey::主页_0;
  // The Text on this object, taken at start.
  Text* text = nullptr;

  ~SingleLabel() override;
  void Start() override;
  void OnDestroy() override;

  // Puts the current text of `key` into `text`.
  void ChangeLabel();

 private:
  bool subscribed_ = false;
};

}  // namespace swarm
