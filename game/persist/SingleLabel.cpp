#include "game/persist/SingleLabel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/persist/LanguageManager.h"

namespace swarm {

SingleLabel::~SingleLabel() {
  // OnDestroy runs only for awakened components; the subscription must not outlive this one.
  if (subscribed_) LanguageManager::OnLanguageConfigFinish.RemoveOwner(this);
}

void SingleLabel::Start() {
  text = GetComponent<Text>();
  LanguageManager::OnLanguageConfigFinish.Add([this] { ChangeLabel(); }, this);
  subscribed_ = true;
  ChangeLabel();
}

void SingleLabel::OnDestroy() {
  LanguageManager::OnLanguageConfigFinish.RemoveOwner(this);
  subscribed_ = false;
}

void SingleLabel::ChangeLabel() {
  const std::string value = LanguageManager::GetTextByKey(key);
  if (!value.empty() && text != nullptr) text->text(value);
}

}  // namespace swarm
