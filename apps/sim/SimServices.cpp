/*
 * Puts a run's clock, event log and ad outcomes in place, then acts each frame for the player on
 * prompts outside the battle. Install swaps in a manual clock that Frame advances, and the
 * destructor puts the earlier clock back. Step tells its caller whether the frame is taken, using
 * a remembered offer and a wait counter to ask for each offer's video once. Summary reads the
 * events back from memory or from the file.
 */
#include "apps/sim/SimServices.h"

#include "apps/sim/EventSummary.h"
#include "apps/sim/SimOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/skills/SkillMsg2.h"

namespace swarm::sim {
namespace {

constexpr const char* kReviewClose = "Canvas/RevivewUI/card/close";
// Frames a requested video has to appear in before the offer goes back to the bot.
constexpr int kShowFrames = 10;

NewLevelUpPanel* LevelUpOnTop() {
  UIManager& ui = UIManager::Instance();
  const auto it = ui.panelDict.find(UIPanelType::NewLevelUpPanel);
  // A level-up panel that is covered by another one does not count, so no button beneath the top
  // panel is pressed.
  if (it == ui.panelDict.end() || it->second.get() != ui.TopPanel()) return nullptr;
  return dynamic_cast<NewLevelUpPanel*>(it->second.get());
}

bool Pressable(const Button* b) {
  return b != nullptr && b->gameObject()->activeInHierarchy() && b->interactable();
}

}  // namespace

bool SimServices::Install(const SimOptions& o, std::string& error) {
  if (!o.events.empty()) {
    eventsPath_ = o.events;
    // Counted before the run adds lines of its own, so that Summary can skip what the file already
    // held.
    linesBefore_ = EventSummary::LineCount(o.events);
    Platform::eventLog(EventLog::OpenFile(o.events));
  }
  if (!o.ads.empty()) {
    AdScript script;
    auto* local = dynamic_cast<LocalAdMediation*>(&Platform::ads());
    if (!LocalAdMediation::ModeScript(o.ads, script) || local == nullptr) {
      error =
          "--ads " + o.ads + ": needs the local ad stand-in and one of " + LocalAdMediation::kModes;
      return false;
    }
    local->ScriptEvery(script);
    adsMode_ = true;
  }
  // The clock is swapped last, so a refused --ads leaves the earlier one in use.
  clock_ = std::make_shared<ManualWallClock>(DateTime::UtcNow());
  previous_ = WallClock::Use(clock_);
  installed_ = true;
  return true;
}

SimServices::~SimServices() {
  if (installed_) WallClock::Use(previous_);
}

void SimServices::Frame(float seconds) {
  if (clock_) clock_->AdvanceSeconds(seconds);
}

bool SimServices::Step(Scene& scene) {
  if (GameObject* close = scene.Find(kReviewClose)) {
    if (auto* b = close->GetComponent<Button>(); Pressable(b)) {
      b->Press();
      return true;
    }
  }
  if (!adsMode_) return false;
  // While a video plays the game waits for it, and so does the bot.
  if (Platform::ads().showing().active) return true;
  NewLevelUpPanel* panel = LevelUpOnTop();
  if (panel == nullptr) {
    // Forgetting the offer once the panel is gone lets a later one with the same skills be asked
    // for again.
    triedOffer_.clear();
    return false;
  }
  std::vector<int> offer;
  // The offer is recognised by its skill IDs, with -1 for an empty slot, plus the manager's
  // needToUpdateLevel. Equal skills with a different number there, such as {4, 9, -1, 2} and {4,
  // 9, -1, 1}, are two offers.
  for (const SkillMsg2* record : panel->msg2s) offer.push_back(record ? record->SkillID : -1);
  if (const GameManager* gm = GameManager::instance) offer.push_back(gm->needToUpdateLevel);
  if (offer != triedOffer_) {
    // Nothing is remembered here, so the same offer is tried again if the button can be pressed on
    // a later frame.
    if (!Pressable(panel->button_All)) return false;
    triedOffer_ = offer;
    waited_ = 0;
    panel->button_All->Press();
    return true;
  }
  // Asked for this offer: give the video a moment to appear, then the card is the bot's.
  return ++waited_ <= kShowFrames;
}

nlohmann::ordered_json SimServices::Summary() const {
  EventSummary summary(Platform::settings().tokens);
  if (eventsPath_.empty()) {
    for (const std::string& line : Platform::eventLog().lines()) summary.Add(line);
  } else {
    std::string error;
    if (!summary.AddFile(eventsPath_, error, linesBefore_)) return {{"error", error}};
  }
  return summary.ToJson();
}

}  // namespace swarm::sim
