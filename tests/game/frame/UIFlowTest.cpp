/*
 * Checks that UIFlow places its element above the remembered world position by addDis times add.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/UIFlow.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

using UIFlowTest = test::SceneFixture;

TEST_F(UIFlowTest, HoldsTheElementAboveItsStartingWorldPosition) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->position(Vector3(100.0f, 200.0f, 0.0f));
  GameObject* go = GameObject::Create("badge");
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->localPosition(Vector3(10.0f, 20.0f, 0.0f));
  auto* flow = go->AddComponent<UIFlow>();
  flow->addDis = 30.0f;
  flow->add = 0.5f;
  Frames(1);
  // The start is the parent's position plus the local one: 100 + 10 and 200 + 20. The lift is 30 *
  // 0.5 = 15, so y becomes 235.
  EXPECT_EQ(flow->mPos, Vector3(110.0f, 220.0f, 0.0f));
  EXPECT_EQ(go->transform()->position(), Vector3(110.0f, 235.0f, 0.0f));

  flow->add = 1.0f;  // animated factor: the offset follows, from the remembered start
  Frames(1);
  // 220 + 30 * 1 = 250; adding to the current 235 would give 265.
  EXPECT_EQ(go->transform()->position(), Vector3(110.0f, 250.0f, 0.0f));
}

}  // namespace
}  // namespace swarm
