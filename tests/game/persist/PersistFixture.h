/*
 * Gives each persistence test a clean start: SetUp installs an in-memory store, resets the SetInfo
 * and LanguageManager statics, seeds Random and diverts engine log lines into `logs`. Tests then
 * describe their levels through UseLevels and count captured lines with Warnings or LinesWith.
 * TearDown restores the saved sink and quiet flag, then drops the level table and the statics, so
 * nothing carries over to the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/store/MemoryPrefsBackend.h"
#include "engine/store/PlayerPrefs.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"

namespace swarm::test {

// A fresh in-memory store, fresh SetInfo / LanguageManager statics, a seeded generator and the
// engine log captured, per test.
class PersistFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    store = PlayerPrefs::UseMemory();
    SetInfo::ResetStatics();
    SetInfo::UseLevelTable(nullptr, nullptr);
    LanguageManager::ResetStatics();
    Random::InitState(1234);
    wasQuiet = Debug::quiet();
    Debug::quiet(true);
    previousSink = Debug::SetSink(
        [this](LogType type, const std::string& line) { logs.emplace_back(type, line); });
  }
  void TearDown() override {
    // The capturing sink holds `this`, and so do the level table callbacks, so both must be
    // replaced before the fixture object is destroyed.
    Debug::SetSink(previousSink);
    Debug::quiet(wasQuiet);
    SetInfo::UseLevelTable(nullptr, nullptr);
    SetInfo::ResetStatics();
    LanguageManager::ResetStatics();
    PlayerPrefs::UseMemory();
  }

  // A level table whose level i has groups[i] monster groups.
  void UseLevels(std::vector<int> groups) {
    // The callbacks read the member, not the parameter, so the list stays valid after this call.
    // at() throws if SetInfo asks for a level outside it.
    levelGroups = std::move(groups);
    SetInfo::UseLevelTable(
        [this] { return static_cast<int>(levelGroups.size()); },
        [this](int level) { return levelGroups.at(static_cast<std::size_t>(level)); });
  }

  int Warnings() const {
    int n = 0;
    for (const auto& l : logs) n += l.first == LogType::Warning;
    return n;
  }
  // Lines containing every one of `parts`.
  int LinesWith(const std::vector<std::string>& parts) const {
    int n = 0;
    for (const auto& l : logs) {
      bool all = true;
      for (const auto& p : parts) all = all && l.second.find(p) != std::string::npos;
      n += all;
    }
    return n;
  }

  MemoryPrefsBackend* store = nullptr;
  std::vector<int> levelGroups;
  std::vector<std::pair<LogType, std::string>> logs;
  Debug::Sink previousSink;
  bool wasQuiet = false;
};

}  // namespace swarm::test
