#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/LayerMask.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

struct IResettable {
  virtual ~IResettable() = default;
  virtual void OnReset() = 0;
};
class Alpha : public Component, public IResettable {
 public:
  void OnReset() override { ++resets; }
  int resets = 0;
};
class Beta : public Component, public IResettable {
 public:
  void OnReset() override { ++resets; }
  int resets = 0;
};

using HierarchyTest = test::SceneFixture;

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPoseAndComposesTransforms) {
  GameObject* p = GameObject::Create("P");
  p->transform()->position(Vector3(10, 0, 0));
  p->transform()->rotation(Quaternion::Euler(0, 90, 0));
  p->transform()->localScale(Vector3(2, 2, 2));
  GameObject* c = GameObject::Create("C");
  c->transform()->position(Vector3(10, 0, 5));
  c->transform()->SetParent(p->transform());
  EXPECT_EQ(c->transform()->position(), Vector3(10, 0, 5));
  // Forward (z) of the parent points along world +x after a 90 degree yaw.
  EXPECT_EQ(c->transform()->localPosition(), Vector3(-2.5f, 0, 0));
  p->transform()->position(Vector3(0, 0, 0));
  EXPECT_EQ(c->transform()->position(), Vector3(0, 0, 5));
  EXPECT_EQ(p->transform()->forward(), Vector3(1, 0, 0));
  EXPECT_EQ(p->transform()->TransformPoint(Vector3(0, 0, 1)), Vector3(2, 0, 0));
  EXPECT_EQ(p->transform()->InverseTransformPoint(Vector3(2, 0, 0)), Vector3(0, 0, 1));
  c->transform()->SetParent(nullptr, false);
  EXPECT_EQ(c->transform()->position(), Vector3(-2.5f, 0, 0));

  // Axis setters.
  Transform* t = GameObject::Create("T")->transform();
  t->forward(Vector3(0, 0, -1));
  EXPECT_EQ(t->forward(), Vector3(0, 0, -1));
  t->up(Vector3(1, 0, 0));
  EXPECT_EQ(t->up(), Vector3(1, 0, 0));
  t->right(Vector3(0, 1, 0));
  EXPECT_EQ(t->right(), Vector3(0, 1, 0));
}

TEST_F(HierarchyTest, SiblingMovesFindAndChildLookupIncludingInactive) {
  Transform* root = GameObject::Create("Root")->transform();
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  Transform* c = GameObject::Create("c")->transform();
  for (Transform* t : {a, b, c}) t->SetParent(root);
  c->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), c);
  a->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(2), a);
  b->SetSiblingIndex(0);
  EXPECT_EQ(b->GetSiblingIndex(), 0);
  EXPECT_EQ(root->GetChild(1), c);
  EXPECT_EQ(root->GetChild(3), nullptr);

  Transform* deep = GameObject::Create("deep")->transform();
  deep->SetParent(b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(root->Find("b/deep"), deep);         // inactive included
  EXPECT_EQ(GameObject::Find("deep"), nullptr);  // global find: active only
  EXPECT_EQ(GameObject::Find("Root/b/deep"), nullptr);
  b->gameObject()->SetActive(true);
  EXPECT_EQ(GameObject::Find("deep"), deep->gameObject());
  EXPECT_EQ(GameObject::Find("Root/b/deep"), deep->gameObject());
  EXPECT_EQ(root->Find("nope"), nullptr);

  // A parent cannot become the child of its own descendant.
  root->SetParent(deep);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_TRUE(Logged("descendant"));
}

TEST_F(HierarchyTest, TagsLayersAndMessages) {
  GameObject* e1 = GameObject::Create("e1");
  GameObject* e2 = GameObject::Create("e2");
  GameObject* e3 = GameObject::Create("e3");
  for (GameObject* g : {e1, e2, e3}) g->tag("Enemy");
  e2->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), e1);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{e1, e3}));
  e1->tag("Finish");  // dying monsters leave the queries this way
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), e3);

  e1->layer("Enemy");
  EXPECT_EQ(e1->layer(), LayerMask::NameToLayer("Enemy"));
  e1->layer("NoSuchLayer");
  EXPECT_EQ(e1->layer(), LayerMask::NameToLayer("Enemy"));
  EXPECT_TRUE(LayerMask::GetMask({"Enemy", "Tree"}).Contains(LayerMask::NameToLayer("Tree")));

  auto* a = e3->AddComponent<Alpha>();
  int hits = 0;
  a->Method("Hit", [&] { ++hits; });
  e3->SendMessage("Hit");
  e1->SendMessage("Hit");  // no receiver: nothing happens
  EXPECT_EQ(hits, 1);
}

TEST_F(HierarchyTest, GetComponentsByClassAndInterfaceInComponentOrder) {
  GameObject* root = GameObject::Create("R");
  auto* b = root->AddComponent<Beta>();
  auto* a = root->AddComponent<Alpha>();
  GameObject* child = GameObject::Create("K");
  child->transform()->SetParent(root->transform());
  auto* ca = child->AddComponent<Alpha>();
  child->SetActive(false);

  EXPECT_EQ(root->GetComponents<IResettable>(), (std::vector<IResettable*>{b, a}));
  EXPECT_EQ(root->GetComponentsInChildren<Alpha>(), (std::vector<Alpha*>{a}));
  EXPECT_EQ(root->GetComponentsInChildren<Alpha>(true), (std::vector<Alpha*>{a, ca}));
  EXPECT_EQ(ca->GetComponentInParent<Beta>(), b);
  EXPECT_EQ(root->GetComponentInChildren<Transform>(), root->transform());
  for (auto* r : root->GetComponentsInChildren<IResettable>(true)) r->OnReset();
  EXPECT_EQ(a->resets + b->resets + ca->resets, 3);
}

TEST_F(HierarchyTest, LookupsStayRightAfterManyMissesOnOtherClasses) {
  // Lookups remember which classes are, and are not, what was asked for; a class remembered for
  // one question must still answer another, and a derived class must still be found as its base.
  struct Gamma : Alpha {};
  GameObject* plain = GameObject::Create("Plain");
  auto* g = plain->AddComponent<Gamma>();
  GameObject* both = GameObject::Create("Both");
  auto* b = both->AddComponent<Beta>();
  auto* a = both->AddComponent<Alpha>();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(plain->GetComponent<Beta>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Alpha>(), g);
    EXPECT_EQ(plain->GetComponent<IResettable>(), g);
    EXPECT_EQ(both->GetComponent<Beta>(), b);
    EXPECT_EQ(both->GetComponent<Alpha>(), a);
    EXPECT_EQ(both->GetComponent<IResettable>(), b);
    EXPECT_EQ(plain->GetComponent<Transform>(), plain->transform());
    EXPECT_EQ(both->GetComponent<Component>(), both->transform());
  }
}

TEST_F(HierarchyTest, DescendantsSeeAncestorMovesAndCountOnlyRealChanges) {
  GameObject* r = GameObject::Create("R");
  GameObject* c = GameObject::Create("C");
  GameObject* g = GameObject::Create("G");
  GameObject* other = GameObject::Create("Other");
  c->transform()->SetParent(r->transform());
  g->transform()->SetParent(c->transform());
  c->transform()->localPosition({1, 0, 0});
  g->transform()->localPosition({0, 0, 1});
  Transform* gt = g->transform();
  EXPECT_EQ(gt->position(), Vector3(1, 0, 1));
  const std::uint32_t seen = gt->changes();
  other->transform()->position({5, 5, 5});
  EXPECT_EQ(gt->changes(), seen);  // nothing above it moved
  // The parent is read first, so only the grandchild's own check can notice the move.
  r->transform()->position({10, 0, 0});
  EXPECT_EQ(r->transform()->position(), Vector3(10, 0, 0));
  EXPECT_EQ(c->transform()->position(), Vector3(11, 0, 0));
  EXPECT_EQ(gt->position(), Vector3(11, 0, 1));
  EXPECT_NE(gt->changes(), seen);
  const std::uint32_t moved = gt->changes();
  c->transform()->localRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(Vector3::Distance(gt->position(), Vector3(12, 0, 0)) < 1e-5f);
  EXPECT_NE(gt->changes(), moved);
  // A new parent with the world pose kept: same place, and a count that says "look again".
  const std::uint32_t before = gt->changes();
  const Vector3 at = gt->position();
  gt->SetParent(other->transform());
  EXPECT_TRUE(Vector3::Distance(gt->position(), at) < 1e-5f);
  EXPECT_NE(gt->changes(), before);
  other->transform()->position({0, 0, 0});
  EXPECT_TRUE(Vector3::Distance(gt->position(), at - Vector3(5, 5, 5)) < 1e-5f);
}

TEST_F(HierarchyTest, AHolderLeavingAndRegainingTheIdentityCarriesItsChildren) {
  // A child of a holder at the origin takes its local values as its world ones; once the holder
  // moves, turns or scales, writes and reads must go through the holder's pose again.
  GameObject* holder = GameObject::Create("Pool");
  GameObject* c = GameObject::Create("C");
  Transform* h = holder->transform();
  Transform* ct = c->transform();
  ct->SetParent(h);
  ct->position({3, 0, 4});
  ct->rotation(Quaternion::Euler(0, 30, 0));
  EXPECT_EQ(ct->localPosition(), Vector3(3, 0, 4));
  EXPECT_EQ(ct->position(), Vector3(3, 0, 4));
  struct Pose {
    const char* what;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  for (const Pose& pose : {Pose{"moved", {10, 0, 0}, Quaternion::identity(), Vector3::one()},
                           Pose{"turned", {0, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::one()},
                           Pose{"scaled", {0, 0, 0}, Quaternion::identity(), {2, 2, 2}}}) {
    SCOPED_TRACE(pose.what);
    h->position(pose.position);
    h->rotation(pose.rotation);
    h->localScale(pose.scale);
    // The child keeps its local values, so its world pose is the holder's times them.
    EXPECT_TRUE(Vector3::Distance(ct->position(), h->TransformPoint({3, 0, 4})) < 1e-5f);
    // A world write lands where asked, whatever the holder's pose.
    ct->position({-2, 1, 5});
    ct->rotation(Quaternion::Euler(0, 45, 0));
    EXPECT_TRUE(Vector3::Distance(ct->position(), Vector3(-2, 1, 5)) < 1e-4f);
    EXPECT_TRUE(Quaternion::Angle(ct->rotation(), Quaternion::Euler(0, 45, 0)) < 1e-2f);
    ct->localPosition({3, 0, 4});
    ct->localRotation(Quaternion::Euler(0, 30, 0));
    h->position({0, 0, 0});
    h->rotation(Quaternion::identity());
    h->localScale(Vector3::one());
    EXPECT_EQ(ct->position(), Vector3(3, 0, 4));
  }
  // A part at its parent's origin takes the parent's pose as it is, and follows it once moved
  // off the origin.
  GameObject* part = GameObject::Create("Part");
  part->transform()->SetParent(ct, false);
  h->position({1, 2, 3});
  h->rotation(Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(part->transform()->position(), ct->position());
  EXPECT_EQ(part->transform()->rotation(), ct->rotation());
  part->transform()->localPosition({0, 0, 1});
  EXPECT_TRUE(Vector3::Distance(part->transform()->position(), ct->TransformPoint({0, 0, 1})) <
              1e-5f);
}

TEST_F(HierarchyTest, HandlesReadNullOnceTheTargetIsGoneAndNotBefore) {
  GameObject* go = GameObject::Create("X");
  auto* a = go->AddComponent<Alpha>();
  Handle<GameObject> hg(go);
  Handle<Alpha> ha(a);
  Handle<Component> hc(ha);
  Destroy(go);
  EXPECT_EQ(hg.get(), go);
  EXPECT_TRUE(go->destroyed());
  EXPECT_EQ(GameObject::Find("X"), nullptr);
  Frames(1);
  EXPECT_FALSE(hg);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hc);
  // A new object in the same registry slot does not revive old handles.
  GameObject* fresh = GameObject::Create("Y");
  EXPECT_FALSE(hg);
  EXPECT_TRUE(Handle<GameObject>(fresh));
  Handle<GameObject> none;
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace swarm
