#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/resources/Prefab.h"
#include "game/frame/UIPanelType.h"

namespace swarm {

class BasePanel;
class Transform;

// The panel stack: the only way pages are shown and hidden. Pushing shows a page above the
// current one, which is paused; popping hides the top page and resumes the one below. A page's
// object is made from its template at its first push, under the interface canvas, and reused
// from then on: leaving a page only deactivates it. A plain object, main thread only.
class UIManager {
 public:
  // The one manager, made on first use; making it loads all 22 templates.
  static UIManager& Instance();
  // Forgets the manager (a new boot, tests); the next Instance() makes a fresh one, which loads
  // the templates again. The panel objects themselves belong to their scene.
  static void ResetInstance();

  // The interface canvas: the active object named "Canvas", looked up on first need and again
  // once the one found has been destroyed. Null when the scene has none.
  Handle<Transform> canvasTransform;
  // Resource path of each of the 22 panels ("UIPanel/HomePanel").
  std::map<UIPanelType, std::string> panelPathDict;
  // The templates loaded when the manager was made. A type whose template was missing then is
  // looked up again when it is first needed.
  std::map<UIPanelType, Prefab> panelMemory;
  // The live panel of each type, filled on first push.
  std::map<UIPanelType, Handle<BasePanel>> panelDict;
  // The open panels, the top (last pushed) at the back. A type may stand here more than once;
  // all its places share one object.
  std::vector<Handle<BasePanel>> panelStac;

  Transform* CanvasTransform();

  // Shows `panelType` on top. Refused (false, nothing changed) when the name of the top panel's
  // object contains the member name of `panelType` ("BuffPanel" is refused while
  // "BuffPanelGem(Clone)" or "ShowBuffPanel(Clone)" is on top). Otherwise the top panel is
  // paused, then the panel is entered (made first if needed) and pushed. False also when the
  // panel cannot be made (no template, or a template without a BasePanel), after an error line;
  // the paused top panel is then resumed again.
  bool PushPanel(UIPanelType panelType);
  // Pops the top panel and exits it, then resumes the new top one; nothing on an empty stack.
  void PopPanel();
  // The live panel of a type, made from its template under the canvas when there is none (or
  // the last one was destroyed). Null, after an error line, when it cannot be made.
  BasePanel* GetPanel(UIPanelType panelType);

  // The top live panel, or null.
  BasePanel* TopPanel();

  UIManager(const UIManager&) = delete;
  UIManager& operator=(const UIManager&) = delete;

 private:
  UIManager();
  // Places whose panel object was destroyed by other code are dropped from the stack.
  void DropDeadPanels();
};

}  // namespace swarm
