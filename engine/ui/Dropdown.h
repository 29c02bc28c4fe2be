#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace swarm {

class GameObject;
class Image;
class Text;

// A choice among options, each with a text and an optional sprite name. value is the index of
// the chosen option; writing it (clamped to the options) notifies onValueChanged when it
// changes and shows the option in the caption; SetValueWithoutNotify does not notify. With no
// options, writing value does nothing.
//
// A click opens the list: a scrolling column of the options over the whole canvas (drawn
// last), below the drop-down or above it when there is no room; choosing an option sets value
// and closes the list, a press anywhere else closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // sprite name, may be empty
  };

  Event<int> onValueChanged;

  const std::vector<OptionData>& options() const { return options_; }
  void options(const std::vector<OptionData>& value);
  void AddOptions(const std::vector<OptionData>& more);
  void AddOptions(const std::vector<std::string>& texts);
  // Removes every option; value becomes 0.
  void ClearOptions();
  int value() const { return value_; }
  void value(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  // Writes the chosen option into the caption text and image (the image is disabled when the
  // option has no sprite).
  void RefreshShownValue();

  Text* captionText() const { return captionText_.get(); }
  void captionText(Text* value);
  Image* captionImage() const { return captionImage_.get(); }
  void captionImage(Image* value);

  // The open list.
  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }
  // Look of the generated list.
  int visibleItems() const { return visibleItems_; }
  void visibleItems(int value) { visibleItems_ = value < 1 ? 1 : value; }
  Color itemColor() const { return itemColor_; }
  void itemColor(const Color& value) { itemColor_ = value; }
  Color itemTextColor() const { return itemTextColor_; }
  void itemTextColor(const Color& value) { itemTextColor_ = value; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  void Set(int index, bool notify);
  GameObject* BuildItem(GameObject* content, int index, float height, int fontSize);

  std::vector<OptionData> options_;
  int value_ = 0;
  Handle<Text> captionText_;
  Handle<Image> captionImage_;
  Handle<GameObject> list_;
  Handle<GameObject> blocker_;
  int visibleItems_ = 8;
  Color itemColor_ = Color::white();
  Color itemTextColor_ = Color::black();
};

}  // namespace swarm
