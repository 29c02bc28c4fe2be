/*
 * Eases the camera towards the hero plus a blended offset after each update, then turns it and
 * casts five rays that switch off trees in the way. The public mode methods mostly set the fields
 * that LateUpdate reads, so a change of mode takes full effect over the following frames. The
 * trees list links the two sides: the rays fill it and the mode methods restore or drop its
 * entries.
 */
#include "game/player/CameraFllow.h"

#include <algorithm>

#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"

namespace swarm {

CameraFllow* CameraFllow::instance = nullptr;

namespace {

constexpr float kRayLength = 150.0f;
constexpr float kPlaySize = 18.0f;

}  // namespace

void CameraFllow::Awake() {
  instance = this;
}

void CameraFllow::Start() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Taken once, so a later change of screen size does not move the ray points. On a 1000 x 800
  // screen they are (500, 400), (100, 400), (900, 400), (100, 200) and (900, 200).
  rayPoint = Vector2(w / 2.0f, h / 2.0f);
  rayPoint_L = Vector2(0.1f * w, h / 2.0f);
  rayPoint_R = Vector2(0.9f * w, h / 2.0f);
  rayPoint_L_T = Vector2(0.1f * w, h / 4.0f);
  rayPoint_R_T = Vector2(0.9f * w, h / 4.0f);
  offset = transform()->position() - PlayerPosition();
}

void CameraFllow::LateUpdate() {
  if (isSkill) return;
  // Recomputed each frame, so a value written to offset elsewhere lasts only until the next pass
  // through here.
  offset = offsetIdle + (offsetPlay - offsetIdle) * Mathf::Clamp01(fill);
  const Vector3 hero = PlayerPosition();
  const Vector3 position = transform()->position();
  // At speed 2 a 0.02 s frame covers 4% of the remaining distance. The clamp stops a long frame
  // from overshooting: 0.6 s would give 1.2.
  transform()->position(position +
                        (hero + offset - position) * Mathf::Clamp01(Time::deltaTime() * speed));
  if (lookAt) transform()->LookAt(hero + lookAtAdd);
  if (toray) {
    HideTreesAt(rayPoint);
    HideTreesAt(rayPoint_L);
    HideTreesAt(rayPoint_R);
    HideTreesAt(rayPoint_L_T);
    HideTreesAt(rayPoint_R_T);
  }
}

void CameraFllow::OnDestroy() {
  // Cleared only while it still points here, so a newer camera that has taken over stays
  // registered.
  if (instance == this) instance = nullptr;
}

CameraFllow::~CameraFllow() {
  if (instance == this) instance = nullptr;
}

void CameraFllow::ToIdle() {
  isSkill = false;
  // Uses the offset of the last blend, since fill changes only below; LateUpdate then eases to the
  // home view.
  ResetPoint();
  toray = true;
  ForgetTrees();
  lookAtAdd = Vector3(0.0f, 1.0f, 0.0f);
  lookAt = true;
  fill = 0.0f;
  if (GameObject* go = secondCamera.get()) go->SetActive(true);
  if (GameObject* go = door.get()) go->SetActive(false);
  if (GameObject* go = testImage.get())
    if (auto* renderer = go->GetComponent<Renderer>())
      if (auto material = renderer->material()) material->SetFloat("_Magnitude", 0.0f);
  Projection(false);
}

void CameraFllow::Ready() {
  isSkill = false;
  toray = false;
  fill = 0.33f;
  lookAt = true;
  lookAtAdd = Vector3(0.0f, 1.5f, 0.0f);
  ShowTrees();
}

void CameraFllow::SetCameraPlaying() {
  SetCameraPlaying2();
  Projection(true);
}

void CameraFllow::SetCameraPlaying2() {
  isSkill = false;
  lookAtAdd = Vector3::zero();
  fill = 1.0f;
  lookAt = true;
  // Set before placing, so the camera lands on the play view without easing.
  offset = offsetPlay;
  PlaceAtOffset();
  transform()->LookAt(PlayerPosition());
}

void CameraFllow::ToPlay() {
  isSkill = false;
  lookAtAdd = Vector3::zero();
  fill = 1.0f;
  Projection(true);
  // Here offset still holds the last blend, so any remaining distance to the play view is eased.
  PlaceAtOffset();
  lookAt = true;
}

void CameraFllow::ResetPoint() {
  PlaceAtOffset();
}

void CameraFllow::Skill(bool skill) {
  if (skill) {
    isSkill = true;
    ForgetTrees();
    toray = true;
  } else {
    isSkill = false;
    lookAt = true;
    toray = false;
    ShowTrees();
  }
}

Vector3 CameraFllow::PlayerPosition() const {
  const Transform* hero = player.get();
  return hero ? hero->position() : Vector3::zero();
}

void CameraFllow::PlaceAtOffset() {
  transform()->position(PlayerPosition() + offset);
}

void CameraFllow::ForgetTrees() {
  trees.clear();
}

void CameraFllow::ShowTrees() {
  for (const auto& tree : trees)
    if (GameObject* go = tree.get()) go->SetActive(true);
  trees.clear();
}

void CameraFllow::HideTreesAt(const Vector2& screenPoint) {
  const Camera* camera = Camera::main();
  if (camera == nullptr) return;
  static const LayerMask treeMask = LayerMask::GetMask({"Tree"});
  RaycastHit hit;
  if (!Physics::Raycast(camera->ScreenPointToRay(Vector3(screenPoint)), hit, kRayLength, treeMask))
    return;
  GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
  if (go == nullptr) return;
  // A tree already listed is not added again, so the list holds each object once.
  for (const auto& tree : trees)
    if (tree.get() == go) return;
  trees.emplace_back(go);
  go->SetActive(false);
}

void CameraFllow::Projection(bool orthographic) {
  Camera* camera = Camera::main();
  if (camera == nullptr) return;
  camera->orthographic(orthographic);
  if (orthographic) camera->orthographicSize(kPlaySize);
}

}  // namespace swarm
