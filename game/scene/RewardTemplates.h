#pragma once

#include <vector>

namespace swarm {

class GameObject;
class GuideTool;
class OffLineUI;
class RandomBoxButton;
class Transform;

// The reward pages' templates, built on a page's root after its frame, and the reward widgets:
//   OffLinePanel:   the amount with the plain, video and gem claims;
//   ShopPanel:      the free gems by video and the gem packs (`packs` gems each) with prices;
//   RemoveADPanel:  the remove-ads price with buy and cancel;
//   RandomBoxPanel: the box, the drawn skill's card and the open, double and close buttons;
//   RandomBoxGuide: the free box of the tutorial, its two pages and the pointing hand.
class RewardTemplates {
 public:
  static void BuildOffLine(GameObject* go);
  static void BuildShop(GameObject* go, const std::vector<int>& packs);
  static void BuildRemoveAD(GameObject* go);
  static void BuildRandomBox(GameObject* go);
  static void BuildRandomBoxGuide(GameObject* go);

  // The offline widget on the home page, at its left edge under the top bar.
  static OffLineUI* AddOffLineUI(Transform* homePage);
  // The tutorial overlay over the whole canvas.
  static GuideTool* AddGuide(Transform* canvas);
  // The random box's side button.
  static RandomBoxButton* AddRandomBoxButton(Transform* canvas);

  RewardTemplates() = delete;
};

}  // namespace swarm
