/*
 * Brings up the rating prompt in the middle of a run and gives the run back afterwards.
 * RequestReviwe fetches a ReviewInfo from the store's service ahead of time; StartReviwe later
 * uses it to start ShowReview, or asks for one again. ShowReview sets the run to loading and opens
 * the prompt, and either button goes through BackToPlay to resume. The flags preparing_ and
 * showing_ keep a second request or a second prompt from starting while one is under way.
 */
#include "game/services/RevivewTool.h"

#include "engine/anim/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Platform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/CameraFllow.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerController.h"

namespace swarm {

RevivewTool* RevivewTool::_instance = nullptr;

namespace {

constexpr const char* kReviewed = "Torvane_IsRevivewed";

void SwitchJoystick(bool on) {
  if (Joystick* joystick = Joystick::instance) joystick->ActiveJoystick(on);
}

void CameraLooksAtPlayer() {
  if (CameraFllow* camera = CameraFllow::instance) camera->lookAt = true;
}

// Clears or sets one bit of the main camera's culling mask and leaves the others as they are:
// layer 9 is the bit 1 << 9 = 512.
void HiddenLayer(bool hidden) {
  Camera* camera = Camera::main();
  if (camera == nullptr) return;
  const std::uint32_t bit = 1u << RevivewTool::kHiddenLayer;
  const std::uint32_t mask = camera->cullingMask();
  camera->cullingMask(hidden ? (mask & ~bit) : (mask | bit));
}

}  // namespace

bool RevivewTool::isrevivewed() {
  // A key never written reads as 0, so a new installation counts as not asked yet.
  return PlayerPrefs::GetInt(kReviewed, 0) > 0;
}
void RevivewTool::isrevivewed(bool value) {
  PlayerPrefs::SetInt(kReviewed, value ? 1 : 0);
}

void RevivewTool::Awake() {
  _instance = this;
}

void RevivewTool::Start() {
  revivewManager = &Platform::review();
  if (review) review->onClick.Add([this] { OnReviewClicked(); }, this);
  if (close) close->onClick.Add([this] { OnCloseClicked(); }, this);
  if (GameObject* prompt = ui.get()) prompt->SetActive(false);
}

void RevivewTool::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void RevivewTool::RequestReviwe() {
  MLog::Log("请求" + std::to_string(SetInfo::Game_Level()) + "/" +
            NumberText::Bool(revivewManager != nullptr) + "/" +
            NumberText::Bool(playReviewInfo.has_value()));
  if (SetInfo::Game_Level() > 1 || revivewManager == nullptr || isrevivewed() ||
      playReviewInfo.has_value() || preparing_)
    return;
  MLog::Log("请求评价");
  preparing_ = true;
  // The service answers later, possibly after this scene is gone.
  Handle<RevivewTool> self(this);
  revivewManager->RequestReviewFlow([self](std::optional<ReviewInfo> info, ReviewErrorCode) {
    RevivewTool* tool = self.get();
    if (tool == nullptr) return;
    // Cleared on failure too, so that StartReviwe can ask again.
    tool->preparing_ = false;
    if (info) {
      tool->playReviewInfo = info;
      MLog::Log("请求评价成功！！！！！！");
    } else {
      tool->playReviewInfo.reset();
      MLog::Log("请求评价失败？？？？？");
    }
  });
}

void RevivewTool::StartReviwe() {
  const EnemySpwan* spawner = EnemySpwan::instance;
  if (spawner == nullptr || spawner->GetGameTimeLength() < kLevelSeconds) return;
  if (showing_) return;
  if (playReviewInfo.has_value()) {
    MLog::Log("开始评价流程");
    StartCoroutine(ShowReview());
  } else {
    MLog::Log("重新请求");
    // The answer only fills playReviewInfo; the prompt waits for a later call of this method.
    RequestReviwe();
  }
}

bool RevivewTool::RunInPlay() {
  const GameManager* gm = GameManager::instance;
  return gm != nullptr && !gm->gameOver && gm->mStatus == GameStatus::playing;
}

Routine RevivewTool::ShowReview() {
  // Set before the first wait, so that another StartReviwe during that wait starts no second
  // coroutine.
  showing_ = true;
  while (Time::timeScale() < 1.0f) co_await NextFrame();
  // The wait can outlast the run: asking on the home screen (or over a result) would set the
  // run status there. The request stays for a later run.
  if (!RunInPlay()) {
    showing_ = false;
    co_return;
  }
  // RunInPlay has just found the manager, so the pointer is not null here.
  GameManager* gm = GameManager::instance;
  gm->mStatus = GameStatus::loading;
  if (CameraFllow* camera = CameraFllow::instance) camera->ToIdle();
  SwitchJoystick(false);
  if (PlayerController* player = PlayerController::instance)
    player->transform()->rotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
  MLog::Log("评价====>");
  co_await WaitForSeconds(1.0f);
  // The run can end or its scene go during the second of waiting, so the manager is fetched anew
  // and must still have the status set above.
  gm = GameManager::instance;
  if (gm == nullptr || gm->gameOver || gm->mStatus != GameStatus::loading) {
    showing_ = false;
    co_return;
  }
  if (PlayerController* player = PlayerController::instance) player->Review(true);
  if (GameObject* prompt = ui.get()) {
    prompt->transform()->SetAsLastSibling();
    prompt->SetActive(true);
  }
  CameraLooksAtPlayer();
  HiddenLayer(true);
  // Stored when the prompt opens, not when it is answered, so closing it also ends the asking.
  isrevivewed(true);
}

// Shared by both buttons, which differ here only in how the camera returns. The hidden layer is
// left to the callers, which bring it back right after this.
void RevivewTool::BackToPlay(bool accepted) {
  if (GameObject* prompt = ui.get()) prompt->SetActive(false);
  if (PlayerController* player = PlayerController::instance) player->Review(false);
  Time::timeScale(1.0f);
  if (GameManager* gm = GameManager::instance) gm->mStatus = GameStatus::playing;
  if (CameraFllow* camera = CameraFllow::instance) {
    if (accepted)
      camera->SetCameraPlaying();
    else
      camera->ToPlay();
  }
  SwitchJoystick(true);
  showing_ = false;
}

void RevivewTool::OnReviewClicked() {
  BackToPlay(true);
  if (revivewManager != nullptr && playReviewInfo.has_value()) {
    Handle<RevivewTool> self(this);
    revivewManager->LaunchReviewFlow(*playReviewInfo, [self](ReviewErrorCode error) {
      // The request is spent whether the flow succeeded or not. The tool may be gone when the
      // answer comes, hence the handle.
      if (RevivewTool* tool = self.get()) tool->playReviewInfo.reset();
      MLog::Log(error == ReviewErrorCode::NoError ? "=====>流程结束！" : "流程失败？？？？？");
    });
  }
  CameraLooksAtPlayer();
  HiddenLayer(false);
}

void RevivewTool::OnCloseClicked() {
  BackToPlay(false);
  playReviewInfo.reset();
  CameraLooksAtPlayer();
  HiddenLayer(false);
}

}  // namespace swarm
