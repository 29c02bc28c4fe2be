/*
 * Decides which canvas subtrees need layout and runs it. RebuildUnder walks down from the canvas
 * to the first enabled controller on each branch and compares a digest of the subtree with the one
 * stored on that controller. On a difference it computes inputs and applies layout one axis at a
 * time, then stores a new digest.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace swarm {
namespace {

void CalculateInputs(const Transform* t, int axis) {
  if (!t->gameObject()->activeInHierarchy()) return;
  // Children go first because a group's totals are built from totals its children have already
  // stored.
  for (const Transform* child : t->children()) CalculateInputs(child, axis);
  const RectTransform* rt = RectTransform::Of(t);
  if (!rt) return;
  const UIComponents& ui = rt->ui();
  if (ui.moreLayoutGroups) {
    for (const auto& c : t->gameObject()->components())
      if (auto* group = dynamic_cast<LayoutGroup*>(c.get()))
        if (group->enabled()) group->CalculateLayoutInput(axis);
  } else if (ui.layoutGroup && ui.layoutGroup->enabled()) {
    ui.layoutGroup->CalculateLayoutInput(axis);
  }
}

void SetLayouts(const Transform* t, int axis) {
  if (!t->gameObject()->activeInHierarchy()) return;
  if (const RectTransform* rt = RectTransform::Of(t)) {
    const UIComponents& ui = rt->ui();
    if (ui.controller) {
      // Self controllers size the rect before groups place children inside it.
      if (ui.fitter && ui.fitter->enabled()) ui.fitter->SetLayout(axis);
      for (const auto& c : t->gameObject()->components()) {
        auto* controller = dynamic_cast<LayoutController*>(c.get());
        if (controller && controller->enabled() && controller != ui.fitter)
          controller->SetLayout(axis);
      }
    }
  }
  // Children follow their parent, so their controllers work with the size the parent has just set.
  for (const Transform* child : t->children()) SetLayouts(child, axis);
}

struct Hasher {
  std::uint64_t h = 1469598103934665603ull;
  void U64(std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
  }
  void Bytes(const char* p, std::size_t n) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < n; ++i) {
      word = (word << 8) | static_cast<unsigned char>(p[i]);
      if ((i & 7) == 7) {
        U64(word);
        word = 0;
      }
    }
    // The last word is mixed with the length: 10 bytes hash as one full word, then the remaining
    // two bytes xor 10. Empty text still adds a word.
    U64(word ^ n);
  }
  void Float(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    U64(u);
  }
  void Vec(const Vector2& v) {
    std::uint32_t a, b;
    std::memcpy(&a, &v.x, sizeof a);
    std::memcpy(&b, &v.y, sizeof b);
    U64((static_cast<std::uint64_t>(a) << 32) | b);
  }
};

void HashNode(const Transform* t, Hasher& h) {
  const GameObject* go = t->gameObject();
  h.U64(static_cast<std::uint64_t>(go->GetInstanceID()));
  h.U64(go->activeSelf() ? 1u : 0u);
  // An inactive object adds only its id and flag, so edits below it cause no rebuild until it is
  // activated, which changes the flag.
  if (!go->activeSelf()) return;
  if (const RectTransform* rt = RectTransform::Of(go)) {
    h.Vec(rt->sizeDelta());
    h.Vec(rt->anchorMin());
    h.Vec(rt->anchorMax());
    h.Vec(rt->pivot());
    const UIComponents& ui = rt->ui();
    h.U64(ui.key);
    // The low bit carries the enabled state: revision 3 gives 7 when enabled and 6 when disabled.
    if (const LayoutController* lc = ui.controller) h.U64(lc->revision() * 2u + lc->enabled());
    if (ui.moreLayoutGroups || (ui.fitter && ui.layoutGroup)) {
      for (const auto& c : go->components())
        if (const auto* lc = dynamic_cast<const LayoutController*>(c.get()))
          h.U64(lc->revision() * 2u + lc->enabled());
    }
    if (const LayoutElement* le = ui.layoutElement) h.U64(le->revision() * 2u + le->enabled());
    if (const Text* text = ui.text) {
      h.Bytes(text->text().data(), text->text().size());
      h.U64(static_cast<std::uint64_t>(text->fontSize()) * 2u + text->enabled());
    }
  }
  // The count marks where this node's children end, so turning a grandchild into a child changes
  // the digest even when the visiting order stays the same.
  h.U64(static_cast<std::uint64_t>(t->childCount()));
  for (const Transform* child : t->children()) HashNode(child, h);
}

// A disabled controller yields null, which makes RebuildChanged go on to look for controllers
// further down.
LayoutController* FirstController(const GameObject* go) {
  const RectTransform* rt = RectTransform::Of(go);
  if (!rt) return nullptr;
  LayoutController* lc = rt->ui().controller;
  return lc && lc->enabled() ? lc : nullptr;
}

}  // namespace

std::uint64_t LayoutRebuilder::Signature(const RectTransform* root) {
  Hasher h;
  if (!root) return h.h;
  // The root's own size depends on its parent too.
  const Rect r = root->rect();
  h.Float(r.width);
  h.Float(r.height);
  HashNode(root->transform(), h);
  return h.h;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (!layoutRoot) return;
  const Transform* t = layoutRoot->transform();
  // Width is finished, rects included, before any height input is computed, so a height that
  // depends on width reads the new one.
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(t, axis);
    SetLayouts(t, axis);
  }
}

void LayoutRebuilder::RebuildChanged(const Transform* t) {
  if (!t->gameObject()->activeInHierarchy()) return;
  if (LayoutController* lc = FirstController(t->gameObject())) {
    const RectTransform* rt = RectTransform::Of(t);
    if (LayoutRebuilder::Signature(rt) != lc->signature_) {
      LayoutRebuilder::ForceRebuildLayoutImmediate(const_cast<RectTransform*>(rt));
      // Layout itself writes sizes and anchors that are part of the digest, so it is taken again
      // afterwards. Storing the earlier value would make the next pass see a change and lay out
      // again.
      lc->signature_ = LayoutRebuilder::Signature(rt);
    }
    // Controllers further down were covered by this subtree's digest and rebuild, so the walk
    // stops here.
    return;
  }
  for (const Transform* child : t->children()) RebuildChanged(child);
}

void LayoutRebuilder::RebuildUnder(RectTransform* canvasRoot) {
  if (canvasRoot) RebuildChanged(canvasRoot->transform());
}

}  // namespace swarm
