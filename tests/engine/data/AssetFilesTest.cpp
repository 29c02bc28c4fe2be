/*
 * Checks that assets load by a path relative to a root folder, and that paths leading out of it
 * are refused with a DataError. The fixture makes a temporary folder, points AssetFiles at it and
 * removes it afterwards; Write puts files there. The root and the SWARM_ASSETS variable are shared
 * by the whole process, so TearDown puts the variable back and clears the root before the next
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"

namespace swarm {
namespace {
namespace fs = std::filesystem;

class AssetFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/swarm-assets-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    // Stays empty when the variable is not set, which lets TearDown tell unset from set to an
    // empty string.
    if (const char* env = std::getenv("SWARM_ASSETS")) savedEnv_ = env;
    AssetFiles::SetRoot(root_);
  }
  void TearDown() override {
    if (savedEnv_) {
      setenv("SWARM_ASSETS", savedEnv_->c_str(), 1);
    } else {
      unsetenv("SWARM_ASSETS");
    }
    AssetFiles::SetRoot("");
    fs::remove_all(root_);
  }
  void Write(const std::string& relative, const std::string& text) {
    fs::path path = fs::path(root_) / relative;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test reads it.
    std::ofstream(path, std::ios::binary) << text;
  }

  std::string root_;
  std::optional<std::string> savedEnv_;
};

TEST_F(AssetFilesTest, LoadsTextByRelativePath) {
  Write("data/levels.json", "\xEF\xBB\xBF{\"关卡\": 1}\n");
  Write("data/empty.txt", "");
  TextAsset asset = AssetFiles::Load("data/levels.json");
  EXPECT_EQ(asset.name, "levels");
  EXPECT_EQ(asset.text, "{\"关卡\": 1}\n");  // byte-order mark removed
  EXPECT_EQ(AssetFiles::Load("./data/empty.txt").text, "");
  std::string text = "unchanged";
  EXPECT_TRUE(AssetFiles::ReadText("data/levels.json", text));
  EXPECT_EQ(text, "{\"关卡\": 1}\n");
  EXPECT_EQ(AssetFiles::FullPath("data/levels.json"), root_ + "/data/levels.json");
}

TEST_F(AssetFilesTest, MissingFilesFailClearly) {
  std::string text = "unchanged";
  EXPECT_FALSE(AssetFiles::ReadText("data/missing.json", text));
  EXPECT_EQ(text, "unchanged");
  fs::create_directories(fs::path(root_) / "data/folder.json");
  EXPECT_FALSE(AssetFiles::ReadText("data/folder.json", text));
  try {
    AssetFiles::Load("data/missing.json");
    ADD_FAILURE() << "no error";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "data/missing.json");
    EXPECT_NE(std::string(e.what()).find(root_ + "/data/missing.json"), std::string::npos)
        << e.what();
  }
}

TEST_F(AssetFilesTest, PathsThatLeaveTheFolderAreRejected) {
  Write("inside.txt", "x");
  for (const char* bad : {"../secret.txt", "data/../../secret.txt", "data/..", "..",
                          "..\\secret.txt", "/etc/passwd", "\\share\\x", "C:/x", ""}) {
    SCOPED_TRACE(bad);
    std::string text;
    EXPECT_THROW(AssetFiles::ReadText(bad, text), DataError);
    EXPECT_THROW(AssetFiles::Load(bad), DataError);
    try {
      AssetFiles::FullPath(bad);
      ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), bad);
      EXPECT_NE(std::string(e.what()).find("bad asset path"), std::string::npos);
    }
  }
  // A NUL (from a "\u0000" in a table) cannot reach the file system, and the message still
  // shows the whole path.
  try {
    // The length is given because a plain literal would end at the NUL: 8 characters, the NUL and
    // 8 more make 17.
    AssetFiles::Load(std::string("data/lev\0els.json", 17));
    ADD_FAILURE() << "no error";
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()),
              "data/lev\\x00els.json: bad asset path: contains a NUL character");
  }
  // Names that merely contain dots are fine.
  Write("a..b/..c", "ok");
  EXPECT_EQ(AssetFiles::Load("a..b/..c").text, "ok");
}

TEST_F(AssetFilesTest, RootComesFromTheEnvironmentThenTheExecutable) {
  setenv("SWARM_ASSETS", root_.c_str(), 1);
  // An empty root drops the one set by SetUp, so Root() looks it up again.
  AssetFiles::SetRoot("");
  EXPECT_EQ(AssetFiles::Root(), root_);

  unsetenv("SWARM_ASSETS");
  fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
  fs::path beside = exeDir / "assets";
  // Skipping protects a folder that was there before, since the test removes the one it makes.
  if (fs::exists(beside)) GTEST_SKIP() << beside << " exists already";
  fs::create_directory(beside);
  AssetFiles::SetRoot("");
  std::string found = AssetFiles::Root();
  // Removed before the check, so a mismatch leaves no folder behind for the next run to skip on.
  fs::remove(beside);
  EXPECT_EQ(found, beside.lexically_normal().string());
}

}  // namespace
}  // namespace swarm
