/*
 * Runs SingleLabel in a small scene and checks which text it puts into the Text component beside
 * it. A label fills in its text when it starts and again whenever LanguageManager notifies, so the
 * tests vary the order of Init, the first frame and the language change. Language and
 * subscriptions are statics, which is why they are reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/persist/SingleLabel.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

class SingleLabelTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    PlayerPrefs::UseMemory();
    SetInfo::ResetStatics();
    LanguageManager::ResetStatics();
  }
  void TearDown() override {
    // The scene goes first, so its labels are gone before the LanguageManager statics they use are
    // reset.
    SceneFixture::TearDown();
    LanguageManager::ResetStatics();
  }

  // A label object whose text starts as the scene set it.
  SingleLabel* Label(LanguageKey key, const char* sceneText) {
    GameObject* go = GameObject::Create("label");
    go->AddComponent<Text>()->text(sceneText);
    auto* label = go->AddComponent<SingleLabel>();
    // Set before the first frame, because the label looks its key up when it starts.
    label->key = key;
    return label;
  }

  // Key 0 has text in both languages. Key 1 exists but is empty, which is a different case from a
  // missing key.
  static constexpr const char* kTable = R"({"Speech": [
    {"key": 0, "value": ["Start", "开始游戏"]},
    {"key": 1, "value": ["", ""]}
  ]})";
};

TEST_F(SingleLabelTest, ShowsItsKeyAtStartAndFollowsTheLanguage) {
  LanguageManager::Init(kTable, "small.json");
  SingleLabel* label = Label(LanguageKey::主页_0, "scene");
  Frames(1);
  ASSERT_EQ(label->text, label->GetComponent<Text>());
  EXPECT_EQ(label->text->text(), "Start");
  LanguageManager::OnLanguageChanged(1);
  EXPECT_EQ(label->text->text(), "开始游戏");
}

TEST_F(SingleLabelTest, LabelStartedBeforeLoadingGetsItsTextFromTheNotification) {
  SingleLabel* label = Label(LanguageKey::主页_0, "scene");
  Frames(1);
  EXPECT_EQ(label->text->text(), "主页_0") << "a missing key shows its name";
  // Only the variable changes here. The label follows when Init raises its notification, and by
  // then it picks column 1.
  SetInfo::language = 1;
  LanguageManager::Init(kTable, "small.json");
  EXPECT_EQ(label->text->text(), "开始游戏");
}

TEST_F(SingleLabelTest, EmptyTextKeepsTheSceneText) {
  LanguageManager::Init(kTable, "small.json");
  SingleLabel* label = Label(LanguageKey::主页_1, "scene");
  Frames(1);
  EXPECT_EQ(label->text->text(), "scene");
}

TEST_F(SingleLabelTest, DestroyedLabelUnsubscribes) {
  LanguageManager::Init(kTable, "small.json");
  SingleLabel* label = Label(LanguageKey::主页_0, "scene");
  Frames(1);
  EXPECT_EQ(LanguageManager::OnLanguageConfigFinish.count(), 1u);
  Destroy(label->gameObject());
  Frames(1);
  // The count falls back to zero after the frame that carries out the destruction.
  EXPECT_EQ(LanguageManager::OnLanguageConfigFinish.count(), 0u);
  LanguageManager::OnLanguageChanged(1);  // must not reach the destroyed label
}

}  // namespace
}  // namespace swarm
