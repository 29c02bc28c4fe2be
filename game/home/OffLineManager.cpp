/*
 * Turns the time since the last claim into coins. The stored claim time is the source, and each
 * tick recomputes the whole amount from it instead of adding to a running sum. Init, reached from
 * Awake and from the switch, ticks once at once and then every second. Clam moves the claim time
 * to now and pays what the last tick worked out.
 */
#include "game/home/OffLineManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/NumberText.h"
#include "engine/store/PlayerPrefs.h"
#include "game/persist/SetInfo.h"

namespace swarm {
namespace {

constexpr float kBaseRate = 25.0f;

}  // namespace

OffLineManager* OffLineManager::_instance = nullptr;

void OffLineManager::Awake() {
  _instance = this;
  Init();
}

void OffLineManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

bool OffLineManager::StartOffLine() const {
  return PlayerPrefs::GetInt(kOpenKey, 0) > 0;
}

// The switch is stored first because Init reads it back. Switching off erases the claim time, so a
// later switch-on counts from that moment.
void OffLineManager::StartOffLine(bool value) {
  PlayerPrefs::SetInt(kOpenKey, value ? 1 : 0);
  Init();
}

float OffLineManager::earnings_Size() {
  return PlayerPrefs::GetFloat(kSizeKey, kBaseRate);
}

void OffLineManager::earnings_Size(float value) {
  PlayerPrefs::SetFloat(kSizeKey, value);
}

void OffLineManager::StoreTime(std::int64_t encoded) {
  PlayerPrefs::SetString(kLastTimeKey, NumberText::Int(encoded));
}

std::int64_t OffLineManager::ReadLastTime(const DateTime& now) {
  const std::int64_t encodedNow = now.ToBinary();
  const std::string text = PlayerPrefs::GetString(kLastTimeKey, "");
  long long stored = 0;
  std::optional<DateTime> decoded;
  // Text that is no number and a number that is no valid date both leave decoded empty. An empty
  // text is the normal first start and gets no warning.
  if (NumberText::ParseInt(text, stored)) decoded = DateTime::TryFromBinary(stored);
  if (!decoded) {
    if (!text.empty())
      Debug::LogWarning(std::string("OffLineManager: the stored claim time \"") + text + "\" (" +
                        kLastTimeKey + ") is unreadable; counting from now");
    StoreTime(encodedNow);
    return encodedNow;
  }
  if (decoded->ToUniversalTime() > now.ToUniversalTime()) {
    // The device clock went back: the stretch up to the old claim time is not counted twice.
    MLog::Log("离线时间在未来，从现在重新计时");
    StoreTime(encodedNow);
    return encodedNow;
  }
  return stored;
}

void OffLineManager::Init() {
  if (!StartOffLine()) {
    PlayerPrefs::SetString(kLastTimeKey, "");
    CancelInvoke();
    return;
  }
  lastLongTime = ReadLastTime(DateTime::Now());
  // Dropping the old repeat first keeps a second switch-on from ticking twice a second.
  CancelInvoke();
  UpdateTimer();
  InvokeRepeating("UpdateTimer", 1.0f, 1.0f, [this] { UpdateTimer(); });
}

void OffLineManager::UpdateTimer() {
  const DateTime now = DateTime::Now();
  lastLongTime = ReadLastTime(now);
  // ReadLastTime returns either a value that has already decoded or the encoding of now, so it can
  // be decoded here without a check.
  lastTime = DateTime::FromBinary(lastLongTime);
  // Both as UTC instants: a change of time zone (or summer time) is no time away.
  timeSpan = now.ToUniversalTime() - lastTime.ToUniversalTime();
  const std::int64_t elapsed =
      std::max<std::int64_t>(0, timeSpan.Ticks() / TimeSpan::TicksPerSecond);
  // The cap is applied in 64 bits before the cast, so a very long absence cannot overflow the int.
  counted_ = static_cast<int>(std::min<std::int64_t>(maxTimeLength, elapsed));
  // At upgrade level 2 the rate is 75 a minute: 90 s give 112.5, cut to 112, and the full 14400 s
  // give 18000.
  earnings_Size(kBaseRate * static_cast<float>(SetInfo::Skill_Offline_Level()) + kBaseRate);
  const float rate = earnings_Size();
  const float amount = rate * static_cast<float>(counted_) / 60.0f;
  // A stored upgrade level far beyond the game's own would overflow the coin count.
  const float most = static_cast<float>(SetInfo::kMaxCount);
  // Compared as floats before the cast, because converting a float too large for int is undefined.
  earnings_Curry = amount >= most ? SetInfo::kMaxCount : std::max(0, static_cast<int>(amount));
  OnEarningsChanged.Invoke(counted_, earnings_Curry);
}

void OffLineManager::Clam(const std::function<void(int)>& action) {
  const DateTime now = DateTime::Now();
  lastLongTime = now.ToBinary();
  StoreTime(lastLongTime);
  // Copied and zeroed before the action runs, so an action that reads GetCurry or claims again
  // gets 0. The action is called for an amount of 0 too.
  const int amount = earnings_Curry;
  earnings_Curry = 0;
  counted_ = 0;
  if (action) action(amount);
  OnEarningsChanged.Invoke(counted_, earnings_Curry);
}

}  // namespace swarm
