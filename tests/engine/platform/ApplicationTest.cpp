/*
 * Checks how the application object picks its data folder and when it raises its events. The
 * folder rule is a static function of three strings, so the table can cover it without changing
 * the environment. The second test drives one object through quit, focus and pause and counts the
 * callbacks.
 */
#include <gtest/gtest.h>

#include "engine/platform/LocalApplication.h"

namespace swarm {
namespace {

TEST(LocalApplication, DataFolderRule) {
  // Null and empty both count as unset: the second row skips an empty first value, and the last
  // row, with nothing usable, ends in a relative folder.
  struct Case {
    const char* swarm;
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data/override", "/xdg", "/home/p", "/data/override"},
      {"", "/xdg", "/home/p", "/xdg/swarmblade"},
      {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/swarmblade"},  // XDG: ignored
      {nullptr, nullptr, "/home/p", "/home/p/.local/share/swarmblade"},
      {nullptr, "", "", "swarmblade-data"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocalApplication::ResolveDataPath(c.swarm, c.xdg, c.home), c.expected);
}

TEST(LocalApplication, QuitIsRequestedOnceAndFocusChangesAreAnnounced) {
  LocalApplication app("1.2.3", "/tmp/x");
  int quits = 0;
  std::vector<bool> focus;
  app.OnQuitRequested += [&] { ++quits; };
  app.OnFocusChanged += [&](bool f) { focus.push_back(f); };
  EXPECT_FALSE(app.quitRequested());
  app.Quit();
  app.Quit();
  EXPECT_TRUE(app.quitRequested());
  EXPECT_EQ(quits, 1);

  EXPECT_TRUE(app.isFocused());
  // Focus starts true, so false, false, true makes two changes and therefore two callbacks.
  app.isFocused(false);
  app.isFocused(false);
  app.isFocused(true);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  app.isPaused(true);
  EXPECT_TRUE(app.isPaused());
  EXPECT_EQ(app.version(), "1.2.3");
  EXPECT_EQ(app.persistentDataPath(), "/tmp/x");
  EXPECT_EQ(app.platform(), "LinuxPlayer");
}

}  // namespace
}  // namespace swarm
