#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/resources/Prefab.h"
#include "game/frame/UIPanelType.h"

namespace swarm {

class Button;
class GameObject;
class SkillItem;
class Transform;

// Registers the 22 page templates at their resource paths ("UIPanel/HomePanel", ...). The scene
// builder calls this once before the first push; calling it again replaces them.
void RegisterPanelTemplates();

// The common frame of every page, built on the template's root object: a RectTransform covering
// the canvas, a CanvasGroup, a background Image and a title Text in a child named "title". The
// battle screen's background is see-through and takes no touches (the arena and the joystick
// lie under it); menu pages are opaque; the pages shown over a run or over another page dim
// what lies below.
void BuildPanelFrame(GameObject* go, UIPanelType type);

// The template of one page type as registered (its BasePanel component included).
Prefab PanelTemplate(UIPanelType type);

// A skill card `items_<i>` under `parent` (the i-th of a row of three, the middle one at the
// centre); its own object is the click area, returned in `button`.
SkillItem* AddSkillCard(Transform* parent, int i, Button** button);
// A rewarded-video button: the caption plus a small video badge in its corner, anchored at the
// bottom middle.
Button* AddVideoButton(Transform* parent, const std::string& name, const std::string& caption,
                       const Vector2& position);

}  // namespace swarm
