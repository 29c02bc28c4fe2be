/*
 * Keeps the objects of a scene alive and drives them through a frame, from input and fixed steps
 * to the end-of-frame flush. New objects go into a creation-ordered list and the root list; their
 * components wait in a start queue, and Relist puts them on the dispatch lists once they have
 * started. Destroying mostly means marking and queueing: the flush later runs the callbacks,
 * detaches the object and frees it, leaving null holes that are compacted in bulk. Callbacks may
 * create, destroy or flush in the middle of a walk, so loops here go by index, hold handles and
 * share scratch vectors as stacks.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {
Scene* gCurrent = nullptr;
// A function-local static is built on first call, so it is ready even when an object is made
// during static initialisation.
std::unique_ptr<Scene>& fallbackScene() {
  static std::unique_ptr<Scene> s;
  return s;
}
// The index is shared with dispatch_ and dispatchPlace_: 0 is FixedUpdate, 1 Update, 2 LateUpdate.
// Reordering this array means changing the dispatch_ indices in RunFixedSteps and Tick too.
constexpr int kListOf[3] = {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate};
}  // namespace

// The first scene built becomes current by itself; a later one needs MakeCurrent or Tick. Order
// 1000 puts the store commit after EndOfFrame hooks of lower order, so what they write is still
// part of this frame's commit.
Scene::Scene(std::string name)
    : name_(std::move(name)),
      routines_(std::make_unique<RoutineScheduler>()),
      invokes_(std::make_unique<InvokeScheduler>()) {
  if (!gCurrent) gCurrent = this;
  // Writes to the store of this frame are committed once the frame is over.
  AddHook(
      FramePhase::EndOfFrame, [] { PlayerPrefs::EndFrame(); }, 1000);
}

// One counter serves all system classes, and a class has the same slot in every scene. A scene
// that uses only the class with slot 5 therefore has nulls at 0 to 4 of systems_.
int detail::NextSystemSlot() {
  static int next = 0;
  return next++;
}

// Destroy only queues here, so roots_ does not change under the loop. The flush needs routines_
// and invokes_, which as members outlive this body. gCurrent is cleared last, so a callback asking
// for the current scene during teardown does not cause a default one to be made.
Scene::~Scene() {
  for (Transform* root : roots_)
    if (root) Destroy(root->gameObject());
  FlushDestroyed();
  // Systems go after the objects (components unregister from them) in reverse creation order.
  for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it)
    for (auto& owned : systems_)
      if (owned.get() == *it) owned.reset();
  systems_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Scene* Scene::current() {
  if (!gCurrent) {
    // Objects made before any scene exists (a unit test, a tool) land in a default scene.
    fallbackScene() = std::make_unique<Scene>("Default");
    gCurrent = fallbackScene().get();
  }
  return gCurrent;
}

void Scene::MakeCurrent() {
  gCurrent = this;
}

// The Transform and the root entry are in place before RefreshActive, because that call may run
// callbacks that use them. A new object is a root at first; parenting comes later.
GameObject* Scene::CreateObject(const std::string& name) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(this, name));
  GameObject* go = owned.get();
  go->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  ++liveObjects_;
  go->dormant_ = constructing();
  if (!spareComponentLists_.empty()) {
    go->components_ = std::move(spareComponentLists_.back());
    spareComponentLists_.pop_back();
  } else {
    // Most objects carry a handful of components: one allocation instead of a growth per add.
    go->components_.reserve(4);
  }
  go->AddComponent<Transform>();
  go->transform_->rootSlot_ = static_cast<std::uint32_t>(roots_.size());
  roots_.push_back(go->transform_);
  if (go->dormant_)
    constructed_.push_back(go);
  else
    go->RefreshActive();
  return go;
}

void Scene::BeginConstruction() {
  ++constructionDepth_;
}

// An End without a Begin is ignored, and with nested batches only the outermost End wakes
// anything. Dormancy is lifted from the whole batch before the first object wakes, and
// constructed_ is emptied so that an Awake can open a batch of its own. Handles are kept because
// an Awake may also get a later object destroyed.
void Scene::EndConstruction() {
  if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
  const std::size_t begin = objectScratch_.size();
  for (GameObject* go : constructed_) {
    go->dormant_ = false;
    objectScratch_.emplace_back(go);
  }
  constructed_.clear();
  const std::size_t end = objectScratch_.size();
  // Creation order; a child made before its parent wakes when the parent does. By index: an
  // Awake that instantiates appends its own batch past ours.
  for (std::size_t i = begin; i < end; ++i)
    if (GameObject* go = objectScratch_[i].get()) go->RefreshActive();
  objectScratch_.resize(begin);
}

// Call this after any change to started_, enabled_, destroying_ or the object's activity. listed_
// remembers the last outcome, so repeated calls are harmless and Enter and Leave stay paired.
void Scene::Relist(Component* c) {
  if (!(c->phases_ & (kListOf[0] | kListOf[1] | kListOf[2]))) return;
  const bool due =
      c->started_ && c->enabled_ && !c->destroying_ && c->gameObject_->activeInHierarchy_;
  if (due == c->listed_) return;
  c->listed_ = due;
  for (int l = 0; l < 3; ++l) {
    if (!(c->phases_ & kListOf[l])) continue;
    if (due)
      dispatch_[l].Enter(c, c->order_, c->dispatchPlace_[l]);
    else
      dispatch_[l].Leave(c, c->order_, c->dispatchPlace_[l]);
  }
}

void Scene::QueueStart(Component* c) {
  c->startQueued_ = true;
  pendingStart_.push_back(c);
}

int Scene::AddHook(FramePhase phase, std::function<void()> fn, int order) {
  const int id = nextHook_++;
  Hook h{id, order, std::move(fn)};
  if (hookDepth_ > 0)
    pendingHooks_.emplace_back(phase, std::move(h));
  else
    InsertHook(phase, std::move(h));
  return id;
}

// upper_bound places a hook after those of equal order, so ties run in the order they were added.
// With orders 0, 0, 1000 in the list, a new 0 lands at index 2.
void Scene::InsertHook(FramePhase phase, Hook h) {
  auto& list = hooks_[static_cast<int>(phase)];
  auto at = std::upper_bound(list.begin(), list.end(), h.order,
                             [](int o, const Hook& x) { return o < x.order; });
  list.insert(at, std::move(h));
}

// While hooks run, the entry is emptied rather than erased, since erasing would shift the list and
// make RunHooks skip the next hook. An unknown id does nothing.
void Scene::RemoveHook(int id) {
  for (auto it = pendingHooks_.begin(); it != pendingHooks_.end(); ++it)
    if (it->second.id == id) {
      pendingHooks_.erase(it);
      return;
    }
  for (auto& list : hooks_)
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->id == id) {
        if (hookDepth_ > 0)
          it->fn = nullptr;  // erased once no hook is running
        else
          list.erase(it);
        return;
      }
}

// The list neither grows nor shrinks while hookDepth_ is above zero. The outermost call then
// tidies up for all phases: emptied hooks go first, waiting ones are inserted after. A hook added
// during its own phase thus first runs the next time that phase comes round.
void Scene::RunHooks(FramePhase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  ++hookDepth_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].fn) list[i].fn();
  if (--hookDepth_ > 0) return;
  for (auto& l : hooks_)
    l.erase(std::remove_if(l.begin(), l.end(), [](const Hook& h) { return !h.fn; }), l.end());
  for (auto& [p, h] : pendingHooks_) InsertHook(p, std::move(h));
  pendingHooks_.clear();
}

// Time left over is carried to the next frame. With a step of 0.02 and 0.05 accumulated, two steps
// run and about 0.01 remains. The small tolerance lets a step run when rounding leaves the sum
// just short of it; that can push the accumulator slightly below zero, hence the clamp at the end.
void Scene::RunFixedSteps() {
  fixedAccumulator_ += Time::deltaTime();
  const float step = Time::fixedDeltaTime();
  // deltaTime is capped at maximumDeltaTime, which bounds the catch-up after a stall.
  while (fixedAccumulator_ >= step - 1e-6f) {
    fixedAccumulator_ -= step;
    Time::BeginFixedStep();
    dispatch_[0].Run([](Component* c) { c->FixedUpdate(); });
    RunHooks(FramePhase::Physics);
    RunHooks(FramePhase::Contacts);
    Time::EndFixedStep();
  }
  if (fixedAccumulator_ < 0.0f) fixedAccumulator_ = 0.0f;
}

// A Start may queue further components; they land in pendingStart_ and the outer loop takes them
// in another round, so they too start before this frame's Update. started_ is set before Relist
// because Relist reads it.
void Scene::RunStarts() {
  while (!pendingStart_.empty()) {
    startBatch_.swap(pendingStart_);
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
      Component* c = startBatch_[i];
      c->startQueued_ = false;
      // One that was disabled before its first frame starts when it is enabled again.
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      Relist(c);
      c->Start();
    }
    startBatch_.clear();
  }
}

// Starts come after the fixed steps and before Update, so a component started this frame gets its
// Update at once but its first FixedUpdate in a later frame. Due invokes and delayed destroys
// precede the routines, and the flush follows the last component callbacks. The scene is current
// only for the tick, unless none was current before.
void Scene::Tick(float realDeltaSeconds) {
  Scene* previous = gCurrent;
  gCurrent = this;
  Time::BeginFrame(realDeltaSeconds);
  Input::BeginFrame();  // this frame's queued pointer and key events become its state
  RunHooks(FramePhase::Input);
  RunFixedSteps();
  RunStarts();
  dispatch_[1].Run([](Component* c) { c->Update(); });
  RunHooks(FramePhase::AfterUpdate);
  invokes_->RunDue();
  RunDelayedDestroys();
  routines_->Resume();
  RunHooks(FramePhase::Tweens);
  dispatch_[2].Run([](Component* c) { c->LateUpdate(); });
  RunHooks(FramePhase::AfterLateUpdate);
  FlushDestroyed();
  RunHooks(FramePhase::EndOfFrame);
  if (previous) gCurrent = previous;
}

// Sizes are read again on each pass because a callback may add objects or components, which are
// then visited as well.
void Scene::ApplicationPause(bool paused) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (!go || !go->activeInHierarchy_) continue;
    for (std::size_t k = 0; k < go->components_.size(); ++k) {
      Component* c = go->components_[k].get();
      if (c->enabled_ && !c->destroying_) c->OnApplicationPause(paused);
    }
  }
}

void Scene::ApplicationQuit() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (!go || !go->activeInHierarchy_) continue;
    for (std::size_t k = 0; k < go->components_.size(); ++k) {
      Component* c = go->components_[k].get();
      if (c->enabled_ && !c->destroying_) c->OnApplicationQuit();
    }
  }
  RunHooks(FramePhase::EndOfFrame);
  PlayerPrefs::Save();
}

// An object marked here keeps getting its frame calls until the flush, while a single component
// leaves the dispatch lists at once through Relist. The two flags keep a target from being queued
// twice. A delayed request sets no flag and holds a handle, so a target that dies earlier is
// skipped when its time comes.
void Scene::Destroy(Object* target, float delay) {
  if (!target) return;
  if (delay > 0.0f) {
    delayed_.push_back(Delayed{Handle<Object>(target), Time::time() + delay, delayedSeq_++});
    std::push_heap(delayed_.begin(), delayed_.end(), LaterDue);
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (go->destroyPending_) return;
    go->destroyPending_ = true;
    destroyQueue_.push_back(Handle<Object>(go));
    return;
  }
  auto* c = dynamic_cast<Component*>(target);
  if (!c || c->destroying_) return;
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("Destroying the Transform of '" + c->name() +
                    "' is not allowed; destroy the GameObject instead");
    return;
  }
  c->destroying_ = true;
  Relist(c);
  destroyQueue_.push_back(Handle<Object>(c));
}

// The request goes to the scene that owns the target, which need not be the current one. A
// component not yet attached to an object is ignored.
void Object::Destroy(Object* target, float delay) {
  if (!target) return;
  Scene* scene = nullptr;
  if (auto* go = dynamic_cast<GameObject*>(target))
    scene = go->scene();
  else if (auto* c = dynamic_cast<Component*>(target))
    scene = c->gameObject() ? c->gameObject()->scene() : nullptr;
  if (scene) scene->Destroy(target, delay);
}

// The standard heap functions keep the greatest element in front, so the comparison is reversed to
// bring up the earliest. Of (due 2, seq 5), (due 1, seq 7) and (due 1, seq 6), the last is at the
// front.
bool Scene::LaterDue(const Delayed& a, const Delayed& b) {
  return a.due > b.due || (a.due == b.due && a.seq > b.seq);
}

// The heap yields targets by due time, the sort puts them back by request. If request 0 is due at
// 1.02 and request 1 at 1.01, a frame at 1.03 pops 1 then 0 but queues 0 then 1.
void Scene::RunDelayedDestroys() {
  const float now = Time::time();
  if (delayed_.empty() || delayed_.front().due > now) return;
  dueDelayed_.clear();
  while (!delayed_.empty() && delayed_.front().due <= now) {
    std::pop_heap(delayed_.begin(), delayed_.end(), LaterDue);
    dueDelayed_.push_back(delayed_.back());
    delayed_.pop_back();
  }
  // In the order they were asked; Destroy only queues, so nothing here can free a later target
  // before it is looked up.
  std::sort(dueDelayed_.begin(), dueDelayed_.end(),
            [](const Delayed& a, const Delayed& b) { return a.seq < b.seq; });
  for (const Delayed& d : dueDelayed_)
    if (Object* o = d.target.get()) Destroy(o, 0.0f);
  dueDelayed_.clear();
}

// The queue is moved to scratch before any callback runs, and the loop repeats because OnDestroy
// may queue more. A handle reads null when its target already went with a parent earlier in the
// batch. Compaction waits until the end, when this walk is over.
void Scene::FlushDestroyed() {
  bool any = false;
  while (!destroyQueue_.empty()) {
    const std::size_t begin = flushScratch_.size();
    flushScratch_.insert(flushScratch_.end(), destroyQueue_.begin(), destroyQueue_.end());
    destroyQueue_.clear();
    const std::size_t end = flushScratch_.size();
    for (std::size_t i = begin; i < end; ++i) {
      Object* o = flushScratch_[i].get();
      if (!o) continue;
      any = true;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyObjectNow(go);
      else
        DestroyComponentNow(static_cast<Component*>(o));
    }
    flushScratch_.resize(begin);
  }
  if (any) MaybeCompact();
}

// Removing the last entry just shrinks the list; elsewhere a null keeps the other slots valid.
// Holes are closed once they exceed a quarter: 2 in 8 stay, 3 in 11 do not.
void Scene::RemoveRoot(Transform* t) {
  // The slot is a hint: sibling moves shift the list without renumbering it.
  std::size_t at = t->rootSlot_;
  if (at >= roots_.size() || roots_[at] != t)
    at = static_cast<std::size_t>(std::find(roots_.begin(), roots_.end(), t) - roots_.begin());
  if (at >= roots_.size()) return;
  if (at + 1 == roots_.size()) {
    roots_.pop_back();
  } else {
    roots_[at] = nullptr;
    ++rootHoles_;
  }
  if (rootHoles_ * 4 > roots_.size()) CompactRoots();
}

// Closes the holes in place, keeping sibling order and making the rootSlot_ hints exact again. It
// is const so that roots() can call it; what readers of the list see does not change.
void Scene::CompactRoots() const {
  if (rootHoles_ == 0) return;
  std::size_t n = 0;
  for (Transform* r : roots_)
    if (r) {
      r->rootSlot_ = static_cast<std::uint32_t>(n);
      roots_[n++] = r;
    }
  roots_.resize(n);
  rootHoles_ = 0;
}

// Callbacks run while the component is still in its object's list. The receiver bit is dropped
// before the erase, while the index still points at it. doomed keeps the component alive for the
// reads of phases_ and the start queue check below, and deletes it on leaving the block.
void Scene::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  c->SetActiveState(false);
  if (c->awakened_) c->OnDestroy();
  if (!c->routines_.empty()) routines_->StopAll(c);
  if (c->invoked_) invokes_->Cancel(c);
  auto& comps = go->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == c) {
      go->DropReceiverBit(static_cast<std::size_t>(it - comps.begin()));
      std::unique_ptr<Component> doomed = std::move(*it);
      comps.erase(it);
      if (c->phases_ & Component::kTriggerEnter) --go->enterReceivers_;
      if (c->phases_ & Component::kTriggerExit) --go->exitReceivers_;
      ForgetStart(c);
      break;
    }
}

// Works in passes over the subtree, inactive children included: disable and OnDestroy, detach from
// the parent or root list, cancel routines, invokes and starts, then free. No object of the
// subtree is freed by this call until the callbacks of all have run, so an OnDestroy can still
// reach its relatives.
void Scene::DestroyObjectNow(GameObject* root) {
  const std::size_t hierarchyBegin = hierarchyScratch_.size();
  detail::CollectHierarchy(root, true, hierarchyScratch_);
  const std::size_t begin = objectScratch_.size();
  for (std::size_t i = hierarchyBegin; i < hierarchyScratch_.size(); ++i) {
    auto* go = const_cast<GameObject*>(hierarchyScratch_[i]);
    go->destroyPending_ = true;
    objectScratch_.emplace_back(go);
  }
  hierarchyScratch_.resize(hierarchyBegin);
  const std::size_t end = objectScratch_.size();
  // By index throughout: a callback below may instantiate or flush, appending past `end`.
  // OnDisable of the subtree (and its routines stop), then OnDestroy of what was awakened.
  root->PropagateActive(false);
  for (std::size_t i = begin; i < end; ++i) {
    GameObject* go = objectScratch_[i].get();
    if (!go) continue;
    for (std::size_t k = 0; k < go->components_.size(); ++k) {
      Component* c = go->components_[k].get();
      c->destroying_ = true;
      Relist(c);
      if (c->awakened_) {
        // Cleared before the call, so a flush started inside OnDestroy cannot run it a second
        // time.
        c->awakened_ = false;  // once
        c->OnDestroy();
      }
    }
  }
  Transform* t = root->transform_;
  if (t->parent_) {
    auto& siblings = t->parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), t));
  } else {
    RemoveRoot(t);
  }
  t->parent_ = nullptr;
  for (std::size_t i = begin; i < end; ++i) {
    GameObject* go = objectScratch_[i].get();
    if (!go) continue;
    for (auto& owned : go->components_) {
      Component* c = owned.get();
      if (!c->routines_.empty()) routines_->StopAll(c);
      // Cancelling scans every pending call; most components never made one.
      if (c->invoked_) invokes_->Cancel(c);
      ForgetStart(c);
    }
  }
  for (std::size_t i = begin; i < end; ++i) {
    GameObject* go = objectScratch_[i].get();
    if (!go) continue;
    --liveObjects_;
    ++objectHoles_;
    // sceneIndex_ is read only now because a nested flush may have compacted the list since the
    // walk began. Moving the pointer out leaves the null hole that objectHoles_ counts.
    std::unique_ptr<GameObject> doomed = std::move(objects_[go->sceneIndex_]);
    doomed->DestroyComponents();
    // The emptied list keeps its storage for the next object made.
    if (spareComponentLists_.size() < kSpareComponentLists && doomed->components_.capacity() <= 8)
      spareComponentLists_.push_back(std::move(doomed->components_));
  }
  objectScratch_.resize(begin);
}

// Writes null instead of erasing, so the other entries need not move for each destroyed component;
// MaybeCompact sweeps the nulls out together. startQueued_ spares the scan for components that are
// not waiting.
void Scene::ForgetStart(Component* c) {
  if (c->startQueued_)
    std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
}

void Scene::MaybeCompact() {
  // The start queue must never hold a null when Start runs; it is short, so always.
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr),
                      pendingStart_.end());
  // A hole costs one skipped entry per walk, a compaction moves every entry: waiting until holes
  // are a quarter of the list keeps both small, whatever the churn.
  if (objectHoles_ > 0 && objectHoles_ * 4 >= objects_.size()) Compact();
}

// Entries before the first hole stay put; the later ones slide down in creation order, which the
// Find functions and StateHash follow. Each sceneIndex_ is updated with the move, as
// DestroyObjectNow uses it to find the owning pointer.
void Scene::Compact() {
  auto first = std::find(objects_.begin(), objects_.end(), nullptr);
  std::size_t w = static_cast<std::size_t>(first - objects_.begin());
  for (std::size_t r = w; r < objects_.size(); ++r)
    if (objects_[r]) {
      objects_[r]->sceneIndex_ = w;
      objects_[w++] = std::move(objects_[r]);
    }
  objects_.resize(w);
  objectHoles_ = 0;
}

// liveObjects_ still counts objects waiting for the flush, so it is an upper bound for the result.
std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> out;
  out.reserve(liveObjects_);
  for (const auto& o : objects_)
    if (o && !o->destroyPending_) out.push_back(o.get());
  return out;
}

// For "A/B/C" the root name is "A" and the rest, "B/C", goes to Transform::Find. Several roots may
// share a name, so the search moves on when one lacks the path or its target is inactive. A plain
// name takes the first match in creation order, at any depth.
GameObject* Scene::Find(const std::string& nameOrPath) const {
  const std::size_t slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    const std::string first = nameOrPath.substr(0, slash);
    for (const Transform* r : roots_)
      if (r && r->name() == first && r->gameObject()->activeInHierarchy_) {
        Transform* t = r->Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
      }
    return nullptr;
  }
  for (const auto& o : objects_)
    if (o && o->activeInHierarchy_ && !o->destroyPending_ && o->name_ == nameOrPath) return o.get();
  return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (const auto& o : objects_)
    if (o && o->activeInHierarchy_ && !o->destroyPending_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o && o->activeInHierarchy_ && !o->destroyPending_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

// Bytes are mixed in sequence, so the same objects in another creation order give another digest.
// Floats enter by their bit patterns, which makes even a last-bit rounding difference visible. An
// object that is active itself under an inactive parent has flags 1, a fully active one 3.
std::uint64_t Scene::StateHash() const {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  };
  for (const auto& o : objects_) {
    if (!o || o->destroyPending_) continue;
    mix(o->name_.data(), o->name_.size());
    const unsigned char flags = (o->activeSelf_ ? 1 : 0) | (o->activeInHierarchy_ ? 2 : 0);
    mix(&flags, 1);
    const Vector3 p = o->transform_->position();
    const Quaternion q = o->transform_->rotation();
    const float v[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    mix(v, sizeof v);
  }
  return h;
}

}  // namespace swarm
