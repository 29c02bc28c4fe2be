#pragma once

#include <string>

#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/devtools/TestManager.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/UIManager.h"
#include "game/scene/PanelTemplates.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {

// The smallest scene the panel stack, the pool and the tuning panel need: a "Canvas" with a
// Canvas component, an ObjectPool object and the registered page templates, over an in-memory
// store. Each test starts with a fresh UIManager and a fresh tuning record.
class FrameUiFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
    Screen::Reset();
    // The front ends feed input at the frame's input phase; so does this scene.
    scene->AddHook(
        FramePhase::Input, [] { Input::BeginFrame(); }, -1000);
    Resources::Clear();
    PlayerPrefs::UseMemory();
    UIManager::ResetInstance();
    TestManager::ResetStatics();
    RegisterPanelTemplates();
    canvas = GameObject::Create("Canvas");
    canvas->layer(5);
    canvas->AddComponent<Canvas>();
    pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
  }
  void TearDown() override {
    UIManager::ResetInstance();
    SceneFixture::TearDown();
    TestManager::ResetStatics();
    Resources::Clear();
    Input::Reset();
    Screen::Reset();
  }

  // Presses and releases the primary pointer on the centre of the element at `path`.
  void Tap(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    Canvas::ForceUpdateCanvases();
    Vector2 p;
    RectTransformUtility::ScreenCenter(go, p);
    Input::QueuePointerDown(p.x, p.y);
    Frames(1);
    Input::QueuePointerUp(p.x, p.y);
    Frames(1);
  }

  GameObject* canvas = nullptr;
  ObjectPool* pool = nullptr;
};

}  // namespace swarm::test
