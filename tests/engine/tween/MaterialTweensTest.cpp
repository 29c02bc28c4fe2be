/*
 * Checks tweens on a shared Material by stepping frames and comparing colours and floats midway
 * and at the end. The fixture's Run turns seconds into frames. The material stays owned by the
 * fixture, so dropping that pointer is how a test frees it under a running tween.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// A power of two, so frame times add up without rounding error and exact comparisons hold.
constexpr float kDt = 1.0f / 64.0f;

class MaterialTweensTest : public test::SceneFixture {
 protected:
  // Adding 0.5 rounds to the nearest frame: 2.5 s gives 160.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
  std::shared_ptr<Material> material = std::make_shared<Material>();
};

// The fire missile: its effect colour runs from the start colour to the end colour over 5 s,
// and the object goes back to the pool when that ends.
TEST_F(MaterialTweensTest, ColourWithCompletion) {
  material->color(Color(1, 0.5f, 0, 1));
  int returned = 0;
  DOColor(material, Color(0, 0.5f, 1, 0), 5.0f).SetEase(Ease::Linear).OnComplete([&] {
    ++returned;
  });
  Run(2.5f);
  EXPECT_EQ(material->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(returned, 0);
  Run(3.0f);
  EXPECT_EQ(material->color(), Color(0, 0.5f, 1, 0));
  EXPECT_EQ(returned, 1);
}

TEST_F(MaterialTweensTest, NamedColoursFloatsAndFades) {
  material->SetColor("_EmissionColor", Color::black());
  material->SetFloat("_Magnitude", 1.0f);
  material->color(Color(0.2f, 0.3f, 0.4f, 1.0f));
  DOColor(material, Color::white(), "_EmissionColor", 1.0f).SetEase(Ease::Linear);
  DOFloat(material, 3.0f, "_Magnitude", 1.0f).SetEase(Ease::Linear);
  DOFade(material, 0.0f, 1.0f).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_EQ(material->GetColor("_EmissionColor"), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_FLOAT_EQ(material->GetFloat("_Magnitude"), 2.0f);
  EXPECT_EQ(material->color(), Color(0.2f, 0.3f, 0.4f, 0.5f));
  // The material's address identifies its tweens; one call ends all three.
  EXPECT_EQ(Tween::Kill(material.get()), 3);
}

TEST_F(MaterialTweensTest, AFreedMaterialStopsItsTweens) {
  int completions = 0;
  Tween t = DOFloat(material, 1.0f, "_Power", 1.0f).OnComplete([&] { ++completions; });
  Run(0.25f);
  material.reset();  // the last owner let go
  Run(1.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);

  // A null material gives back an inactive handle and a log message, not a crash.
  EXPECT_FALSE(DOColor(nullptr, Color::white(), 1.0f).IsActive());
  EXPECT_TRUE(Logged("no material"));
}

}  // namespace
}  // namespace swarm
