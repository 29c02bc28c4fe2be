#include "game/scene/GameScene.h"

#include <memory>

#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/devtools/TestManager.h"
#include "game/devtools/TuningPanel.h"
#include "game/enemies/GameData.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/BackKey.h"
#include "game/frame/GameRoot.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/UIManager.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerController.h"
#include "game/scene/BuildArena.h"
#include "game/scene/BuildDrops.h"
#include "game/scene/BuildElemental.h"
#include "game/scene/BuildEnemies.h"
#include "game/scene/BuildHome.h"
#include "game/scene/BuildHud.h"
#include "game/scene/BuildPlayer.h"
#include "game/scene/BuildRewards.h"
#include "game/scene/BuildRun.h"
#include "game/scene/BuildServices.h"
#include "game/scene/BuildSkillBullets.h"
#include "game/scene/BuildSkills.h"
#include "game/scene/BuildSound.h"
#include "game/scene/BuildSpawner.h"
#include "game/scene/BuildSwords.h"
#include "game/scene/PanelTemplates.h"
#include "game/scene/SceneValues.h"
#include "game/services/UploadTool.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"

namespace swarm {
namespace {

// The frame loop applies the input queue before any hook; the platform callbacks (which may show
// an ad over the interface) run before the canvases follow the screen (order 100).
constexpr int kPlatformOrder = -1900;

// Every table of the root is needed; a scene that names none for one is refused at its own
// entry, which is where the fix goes.
TextAsset LoadAsset(const std::string& path, const std::string& sceneFile, const char* field) {
  if (path.empty())
    throw DataError(sceneFile, "GameRoot", field,
                    "names no file; the game cannot start without it");
  return AssetFiles::Load(path);
}

// With tickPlatform off no hook is added, and this scene then never calls Platform::Tick.
void AddFrameHooks(Scene& scene, const GameSceneOptions& options) {
  if (options.tickPlatform) {
    // Real seconds, not the capped frame time: ad and review timings are wall-clock timings.
    auto last = std::make_shared<double>(static_cast<double>(Time::realtimeSinceStartup()));
    // The previous time sits behind a shared_ptr because it must survive from frame to frame after
    // this function returns, and a lambda that is not mutable could not change a captured double.
    scene.AddHook(
        FramePhase::Input,
        [last] {
          const double now = static_cast<double>(Time::realtimeSinceStartup());
          // A clock that has not advanced counts as no time, so Tick never gets a negative step:
          // from 5.0 to 5.2 gives 0.2, while from 5.0 to 4.9 gives 0 and the next frame counts
          // from 4.9.
          const double elapsed = now > *last ? now - *last : 0.0;
          *last = now;
          Platform::Tick(static_cast<float>(elapsed));
        },
        kPlatformOrder);
  }
}

GameObject* BuildCamera(const SceneValues::CameraValues& values) {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag("MainCamera");
  go->transform()->position(values.position);
  go->transform()->rotation(Quaternion::Euler(values.eulerAngles));
  auto* camera = go->AddComponent<Camera>();
  camera->fieldOfView(values.fieldOfView);
  // The field of view and the orthographic size are both set whichever projection is chosen, so
  // the file can switch projection by this flag alone.
  camera->orthographic(values.orthographic);
  camera->orthographicSize(values.orthographicSize);
  camera->nearClipPlane(values.nearClipPlane);
  camera->farClipPlane(values.farClipPlane);
  camera->clearFlags(CameraClearFlags::SolidColor);
  camera->backgroundColor(values.backgroundColor);
  return go;
}

// Returned because Build hands the canvas transform to the run controller, the tuning panel and
// the spawner.
GameObject* BuildCanvas(const SceneValues::CanvasValues& values) {
  GameObject* go = GameObject::Create("Canvas");
  go->layer("UI");
  auto* canvas = go->AddComponent<Canvas>();
  canvas->referenceResolution(values.referenceResolution);
  canvas->matchWidthOrHeight(values.matchWidthOrHeight);
  canvas->sortingOrder(values.sortingOrder);
  return go;
}

// Build stores the returned object in the root's shadow field. With the default size the disc is
// 0.02 × 2 = 0.04 thick.
GameObject* BuildShadow(const SceneValues::ShadowValues& values) {
  GameObject* go = GameObject::Create("shadow");
  go->transform()->position(values.position);
  // A flattened cylinder: the unit one is 2 tall, so the disc is twice the given thickness.
  go->AddComponent<MeshFilter>(Mesh(MeshKind::Cylinder, values.size, "shadow"));
  auto material = std::make_shared<Material>("Unlit/Transparent");
  material->name("shadow");
  material->color(values.color);
  material->renderQueue(3000);
  go->AddComponent<MeshRenderer>()->sharedMaterial(std::move(material));
  return go;
}

}  // namespace

// Creates nothing, so it can be called without a scene. The path goes along with the text so that
// an error can name the file.
SceneValues GameScene::LoadValues(const GameSceneOptions& options) {
  const TextAsset asset = AssetFiles::Load(options.sceneValues);
  return ReadJson<SceneValues>(asset.text, options.sceneValues);
}

void GameScene::RegisterTemplates() {
  RegisterPanelTemplates();
  BuildEnemies::RegisterTemplates();
  BuildDrops::RegisterTemplates(BuildDrops::Load());
  BuildSwords::RegisterTemplates();
  BuildSkillBullets::RegisterTemplates();
  BuildElemental::RegisterTemplates();
  BuildHome::RegisterTemplates();
}

GameRoot* GameScene::Build(Scene& scene, const GameSceneOptions& options) {
  scene.MakeCurrent();
  // Everything that can be missing is read before the first object exists.
  const SceneValues values = LoadValues(options);
  TextAsset monsterData =
      LoadAsset(values.GameRoot.monsterData, options.sceneValues, "monsterData");
  TextAsset levelData = LoadAsset(values.GameRoot.levelData, options.sceneValues, "levelData");
  TextAsset skillData = LoadAsset(values.GameRoot.skillData, options.sceneValues, "skillData");
  TextAsset magicSkillData =
      LoadAsset(values.GameRoot.magicSkillData, options.sceneValues, "magicSkillData");
  TextAsset languageData =
      LoadAsset(values.GameRoot.languageData, options.sceneValues, "languageData");

  RegisterTemplates();
  AddFrameHooks(scene, options);
  scene.System<EventSystem>();

  scene.BeginConstruction();
  // The ad manager's object comes first: its Awake registers the instance the root's Awake starts.
  BuildServices::BuildAdManager();
  GameObject* rootObject = GameObject::Create("GameRoot");
  auto* root = rootObject->AddComponent<GameRoot>();
  root->monsterData = std::move(monsterData);
  root->levelData = std::move(levelData);
  root->skillData = std::move(skillData);
  root->magicSkillData = std::move(magicSkillData);
  root->languageData = std::move(languageData);
  root->chinese = values.GameRoot.chinese;
  GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
  GameObject* mainCamera = BuildCamera(values.MainCamera);
  GameObject* canvas = BuildCanvas(values.Canvas);
  // The first Update of every frame: the run controller.
  GameManager* gm = BuildRun::Build(canvas->transform());
  // Bars and numbers lie under every page: the pages pushed later cover them.
  BuildHud::Build(canvas->transform());
  BuildDrops::BuildRow(canvas->transform(), gm, BuildDrops::Load());
  rootObject->AddComponent<BackKey>();  // after the run controller, which updates first
  BuildSound::Build();
  TuningPanel::Build(canvas->transform());
  root->shadow = BuildShadow(values.shadow);
  PlayerController* hero = BuildPlayer::Build();
  hero->skillFX = BuildSkillBullets::BuildSkillFX();
  BuildArena::Build();
  BuildElemental::Build(hero, canvas->transform());
  BuildSkills::Build();
  BuildSpawner::Build(canvas->transform());
  BuildServices::Build(canvas->transform());
  BuildHome::Build(canvas->transform(), hero->transform(), mainCamera->GetComponent<Camera>());
  BuildElemental::FrameHeroPicture(hero->transform());
  BuildRewards::Build(canvas->transform());
  // Awake of everything above, in creation order; the root's loads the tables.
  scene.EndConstruction();
  // The catalogue was read in the root's Awake; its records must fit the projectiles they name.
  BuildSkillBullets::CheckCatalogue(SkillMessage::skillMsgs,
                                    values.GameRoot.magicSkillData.empty()
                                        ? std::string("magicSkillData (not set)")
                                        : values.GameRoot.magicSkillData);
  return root;
}

void GameScene::ResetGameState() {
  UIManager::ResetInstance();
  TestManager::ResetStatics();
  Resources::Clear();
  GameData::ResetStatics();
  MonsterInfo::ResetStatics();
  SetInfo::ResetStatics();
  SetInfo::UseLevelTable(nullptr, nullptr);
  LanguageManager::ResetStatics();
  Joystick::ResetStatics();
  SkillMessage::ResetStatics();
  SkillManager::ResetStatics();
  UploadTool::ResetStatics();
  Screen::Reset();
}

}  // namespace swarm
