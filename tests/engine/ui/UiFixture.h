#pragma once

#include <string>

#include "engine/anim/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {

// A scene with the input phase wired as the frame loop wires it, a 720 x 1280 screen and
// helpers to build canvases and press on them.
class UiFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
    Screen::Reset();
    // Input::BeginFrame runs once per frame even if the frame loop calls it as well.
    scene->AddHook(
        FramePhase::Input, [] { Input::BeginFrame(); }, -1000);
  }
  void TearDown() override {
    SceneFixture::TearDown();
    Input::Reset();
    Screen::Reset();
  }

  static void SetScreen(int w, int h) { Screen::SetResolution(w, h); }

  GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder(sortingOrder);
    return go;
  }

  // An element with a RectTransform under `parent`, centred by default.
  GameObject* Element(const std::string& name, GameObject* parent, Vector2 size = {100, 100},
                      Vector2 position = {0, 0}, Vector2 anchorMin = {0.5f, 0.5f},
                      Vector2 anchorMax = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    RectTransform::Ensure(go)->SetLayout(anchorMin, anchorMax, pivot, size, position);
    return go;
  }

  // An element with an Image (a raycast target).
  GameObject* Panel(const std::string& name, GameObject* parent, Vector2 size = {100, 100},
                    Vector2 position = {0, 0}) {
    GameObject* go = Element(name, parent, size, position);
    go->AddComponent<Image>();
    return go;
  }

  static Vector2 CenterOf(const GameObject* go) {
    Vector2 p;
    RectTransformUtility::ScreenCenter(go, p);
    return p;
  }

  // Press and release at a point (the release lands one frame after the press), then one
  // more frame so that effects of the click are seen by Update.
  void Tap(Vector2 p, int finger = 0) {
    Input::QueuePointerDown(p.x, p.y, finger);
    Input::QueuePointerUp(p.x, p.y, finger);
    Frames(3);
  }
  void Tap(const GameObject* go, int finger = 0) { Tap(CenterOf(go), finger); }
};

}  // namespace swarm::test
