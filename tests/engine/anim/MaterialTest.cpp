/*
 * Checks when a renderer shares a Material and when it gets its own copy, how properties and
 * keywords are stored, and how mesh kinds map to names and bounds. Reading material() or
 * materials() swaps the renderer's shared entry for a copy, while sharedMaterial() hands out the
 * entry as it is. The tests tell the two apart by comparing shared_ptr identity, then change one
 * side to see whether the other follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "tests/engine/anim/AnimFixture.h"

namespace swarm {
namespace {

class MaterialTest : public test::AnimFixture {
 protected:
  // The caller keeps its own shared_ptr to the material, so a test can compare it with what the
  // renderer later holds and can give one material to several renderers.
  MeshRenderer* MakeRenderer(const char* name, std::shared_ptr<Material> shared) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>(Mesh(MeshKind::Monster));
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial(std::move(shared));
    return r;
  }
};

TEST_F(MaterialTest, ReadingMaterialGivesARendererItsOwnCopyOnce) {
  auto body = std::make_shared<Material>();
  body->name("Body");
  body->color(Color::gray());
  MeshRenderer* a = MakeRenderer("A", body);
  MeshRenderer* b = MakeRenderer("B", body);

  // This read has a side effect: it makes the copy and installs it in `a`, so later reads return
  // the same object and `b` keeps the original.
  std::shared_ptr<Material> mine = a->material();
  EXPECT_NE(mine, body);
  EXPECT_EQ(mine->name(), "Body (Instance)");
  EXPECT_EQ(mine->color(), Color::gray());  // starts as a copy
  mine->color(Color::red());
  EXPECT_EQ(a->material(), mine);        // the same copy from then on
  EXPECT_EQ(a->sharedMaterial(), mine);  // and what the renderer now draws
  EXPECT_EQ(body->color(), Color::gray());
  EXPECT_EQ(b->sharedMaterial(), body);

  // Changing the shared material reaches every renderer still using it.
  b->sharedMaterial()->color(Color::blue());
  EXPECT_EQ(body->color(), Color::blue());

  // Assigning puts the material in as given; the next read copies it again.
  auto ice = std::make_shared<Material>();
  ice->name("Ice");
  a->material(ice);
  EXPECT_EQ(a->sharedMaterial(), ice);
  EXPECT_EQ(a->material()->name(), "Ice (Instance)");
  EXPECT_NE(a->sharedMaterial(), ice);

  // With no material to copy, the read yields null and an empty list instead of creating one.
  auto* empty = GameObject::Create("Empty")->AddComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(empty->material(), nullptr);
  EXPECT_TRUE(empty->materials().empty());
}

TEST_F(MaterialTest, MaterialsCopiesEverySlot) {
  auto m0 = std::make_shared<Material>(), m1 = std::make_shared<Material>();
  auto* r = GameObject::Create("Boss")->AddComponent<SkinnedMeshRenderer>(Mesh(MeshKind::Boss));
  r->sharedMaterials({m0, m1});
  const auto& own = r->materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], m0);
  EXPECT_NE(own[1], m1);
  // The copies replace the entries in the renderer's own slots, so the shared getter now returns
  // them as well.
  EXPECT_EQ(r->sharedMaterials()[1], own[1]);
  // Assigning replaces the whole list, so the slot count drops from two to one and the copies made
  // above are no longer used by the renderer.
  r->sharedMaterials({m1});
  EXPECT_EQ(r->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{m1}));
}

TEST_F(MaterialTest, KeywordsFloatsAndColours) {
  Material m("Standard");
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_TRUE(m.HasProperty("_MainTex"));
  EXPECT_FALSE(m.HasProperty("_Magnitude"));
  // A property that was never set reads as 0, so only HasProperty can tell it from one set to 0,
  // as the next lines show.
  EXPECT_FLOAT_EQ(m.GetFloat("_Magnitude"), 0.0f);
  m.SetFloat("_Magnitude", 0.3f);
  m.SetFloat("_Magnitude", 0.0f);
  EXPECT_TRUE(m.HasProperty("_Magnitude"));
  EXPECT_FLOAT_EQ(m.GetFloat("_Magnitude"), 0.0f);
  m.SetInt("_Power", 2);
  // Integers and floats share one value per name, so a number set as one can be read as the other.
  EXPECT_FLOAT_EQ(m.GetFloat("_Power"), 2.0f);
  EXPECT_EQ(m.GetInt("_Power"), 2);

  EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
  m.EnableKeyword("_EMISSION");
  // Enabling twice must leave a single entry, so that one DisableKeyword is enough to turn it off.
  m.EnableKeyword("_EMISSION");
  EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(m.shaderKeywords().size(), 1u);
  // Components above 1 are kept as given, not clamped.
  m.SetColor("_EmissionColor", Color(2, 1.5f, 0));
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color(2, 1.5f, 0));
  // A missing colour reads as zero in all four components, alpha included.
  EXPECT_EQ(m.GetColor("_Missing"), Color(0, 0, 0, 0));
  m.DisableKeyword("_EMISSION");
  EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(m.renderQueue(), 2000);
}

// Nine colour variants of five looks, made by copying with texture offsets.
TEST_F(MaterialTest, CopiesWithTextureOffsetsAreIndependent) {
  const Vector2 offsets[9] = {{0, 0},           {0.25f, 0.375f},  {0.5f, 0.125f},
                              {0.625f, 0.25f},  {0.75f, 0.5f},    {0.875f, 0.875f},
                              {0.875f, 0.125f}, {0.375f, 0.625f}, {0.375f, 0.75f}};
  std::vector<std::shared_ptr<Material>> looks;
  for (int i = 0; i < 5; ++i) {
    auto m = std::make_shared<Material>();
    m->mainTexture("monster_atlas");
    m->SetFloat("_Frame", static_cast<float>(i));
    looks.push_back(m);
  }
  for (int i = 0; i < 5; ++i) looks[static_cast<std::size_t>(i)]->mainTextureOffset(offsets[0]);
  // The offset is the outer loop, so the material for offset o and look i ends up at index o * 5 +
  // i. Sources are taken from the first five entries only, which still have offsets[0].
  for (int o = 1; o < 9; ++o)
    for (int i = 0; i < 5; ++i) {
      auto copy = std::make_shared<Material>(*looks[static_cast<std::size_t>(i)]);
      copy->mainTextureOffset(offsets[o]);
      looks.push_back(copy);
    }
  ASSERT_EQ(looks.size(), 45u);
  for (std::size_t k = 0; k < looks.size(); ++k) {
    // For k = 37, 37 / 5 = 7 gives offsets[7], (0.375, 0.625), and 37 % 5 = 2 gives the look whose
    // _Frame is 2.
    EXPECT_EQ(looks[k]->mainTextureOffset(), offsets[k / 5]) << k;
    EXPECT_EQ(looks[k]->GetFloat("_Frame"), static_cast<float>(k % 5)) << k;
    EXPECT_EQ(looks[k]->mainTexture(), "monster_atlas");
  }
  // looks[5] was copied from looks[0], so changing the source now must not reach it. Setting
  // "_MainTex" by name and reading mainTextureScale reach the same values.
  looks[0]->SetTextureOffset("_MainTex", {0.5f, 0.5f});
  looks[0]->SetTextureScale("_MainTex", {2, 2});
  EXPECT_EQ(looks[5]->mainTextureOffset(), offsets[1]);
  EXPECT_EQ(looks[0]->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.5f));
  EXPECT_EQ(looks[0]->mainTextureScale(), Vector2(2, 2));
  EXPECT_EQ(looks[5]->mainTextureScale(), Vector2(1, 1));

  Material other("Unlit/Texture");
  other.name("Other");
  // Index 7 is offset 1 of look 2. The texture offset comes across, while the target keeps its own
  // name and shader.
  other.CopyPropertiesFromMaterial(*looks[7]);
  EXPECT_EQ(other.name(), "Other");
  EXPECT_EQ(other.shader(), "Unlit/Texture");
  EXPECT_EQ(other.mainTextureOffset(), offsets[1]);
}

TEST_F(MaterialTest, MeshKindsByNameAndBounds) {
  MeshKind k = MeshKind::None;
  // Matching ignores case and accepts a space where the canonical name has an underscore.
  EXPECT_TRUE(MeshKindFromName("Ground Tile", k));
  EXPECT_EQ(k, MeshKind::GroundTile);
  EXPECT_TRUE(MeshKindFromName("HERO", k));
  EXPECT_EQ(k, MeshKind::Hero);
  EXPECT_FALSE(MeshKindFromName("dragon", k));
  // A failed lookup leaves the output as it was, so callers must check the return value and not k.
  EXPECT_EQ(k, MeshKind::Hero);
  EXPECT_EQ(MeshKindName(MeshKind::GroundTile), "ground_tile");

  // A size of 2 gives a box centred at (0, 1, 0): x and z run from -1 to 1, but y from 0 to 2.
  Mesh hero(MeshKind::Hero, {2, 2, 2});
  EXPECT_EQ(hero.name(), "hero");
  EXPECT_EQ(hero.bounds().min(), Vector3(-1, 0, -1));  // stands on its origin
  EXPECT_EQ(hero.bounds().max(), Vector3(1, 2, 1));
  hero.bounds(Bounds({0, 1, 0}, {1, 1, 1}));
  EXPECT_EQ(hero.bounds().size(), Vector3(1, 1, 1));
  // Drops the bounds assigned by hand and goes back to those from the constructor's size.
  hero.RecalculateBounds();
  EXPECT_EQ(hero.bounds().size(), Vector3(2, 2, 2));
}

}  // namespace
}  // namespace swarm
