/*
 * Follows a press from the button's click event to the stored switch, the manager's matching level
 * and the sprite on show. Each test fills the button's fields and then runs one frame before it
 * reads or presses anything, so the component starts with them in place. The last test has no
 * manager, which leaves only the store and the sprite to change.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundSwitchButton.h"
#include "tests/game/audio/SoundFixture.h"

namespace swarm {
namespace {

class SoundSwitchButtonTest : public test::SoundFixture {
 protected:
  SoundSwitchButton* MakeButton(bool effects) {
    GameObject* go = GameObject::Create(effects ? "SoundButton" : "MusicButton");
    // The component is added first and its fields set afterwards, so it must not need them until
    // the first frame.
    auto* b = go->AddComponent<SoundSwitchButton>();
    b->image = go->AddComponent<Image>();
    b->button = go->AddComponent<Button>();
    // Index 0 is the off picture and index 1 the on picture.
    b->sprites = {"switch_off", "switch_on"};
    b->soundSwitch = effects;
    return b;
  }
};

TEST_F(SoundSwitchButtonTest, PressingTogglesItsOwnSwitchAndShowsTheNewState) {
  struct Case {
    bool effects;
    const char* key;
    const char* other;
  };
  const Case cases[] = {{true, "Ostrel_Sound", "Torvane_Is_SilentMode"},
                        {false, "Torvane_Is_SilentMode", "Ostrel_Sound"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The second case expects no value under the key the first case wrote, so each case needs an
    // empty store.
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetFloat(c.key, 0.0f);
    scene = std::make_unique<Scene>("Test");
    // Make creates its objects without naming a scene, so the new one has to be current first.
    scene->MakeCurrent();
    SoundManager* m = Make();
    m->Idle();
    SoundSwitchButton* b = MakeButton(c.effects);
    Frames(1, kDt);
    EXPECT_EQ(b->image->sprite(), "switch_off");  // shows what is stored

    b->button->onClick.Invoke();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), 1.0f);
    EXPECT_EQ(b->image->sprite(), "switch_on");
    EXPECT_EQ(c.effects ? m->maxSound : m->maxVolume, 1.0f);
    // A switch with no stored value counts as on, hence 1 although its key is absent.
    EXPECT_EQ(c.effects ? m->maxVolume : m->maxSound, 1.0f);  // the other switch untouched
    EXPECT_FALSE(PlayerPrefs::HasKey(c.other));

    b->button->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), 0.0f);
    EXPECT_EQ(b->image->sprite(), "switch_off");
    if (!c.effects) {
      EXPECT_EQ(m->bgmPlayer->volume(), 0.0f);
    }
  }
}

TEST_F(SoundSwitchButtonTest, ShowsTheStoredStateWhenEnabledAgain) {
  Make();
  SoundSwitchButton* music = MakeButton(false);
  Frames(1, kDt);
  EXPECT_EQ(music->image->sprite(), "switch_on");
  music->gameObject()->SetActive(false);
  // The button is inactive and misses this change. No frame runs after it is enabled again, so
  // enabling itself must read the stored value.
  SoundManager::_instance->SetVolume();  // toggled elsewhere (a second button)
  music->gameObject()->SetActive(true);
  EXPECT_EQ(music->image->sprite(), "switch_off");
}

TEST_F(SoundSwitchButtonTest, WithoutAManagerTheStoredSwitchStillFlips) {
  SoundSwitchButton* effects = MakeButton(true);
  Frames(1, kDt);
  effects->button->onClick.Invoke();
  // Nothing was stored, which counts as on, so the first press turns the effects off.
  EXPECT_EQ(PlayerPrefs::GetFloat("Ostrel_Sound", -1.0f), 0.0f);
  EXPECT_EQ(effects->image->sprite(), "switch_off");
}

}  // namespace
}  // namespace swarm
