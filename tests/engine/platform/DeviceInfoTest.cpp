/*
 * Checks SHA-256 against known digests, then the machine facts and the device identifier. Each
 * device object gets a data folder inside its test's temporary directory, and some tests also pass
 * the machine id text, so the identifier can be followed from a known input. A usable machine id
 * gives the identifier and leaves no device-id file. Otherwise a generated identifier is stored in
 * the folder and found again by later objects, so the order in which objects are created matters
 * there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/platform/LocalDeviceInfo.h"
#include "engine/platform/Sha256.h"

namespace swarm {
namespace {

// Lowercase digits only and exactly 40 characters, so a full 64-character SHA-256 hex string does
// not pass.
bool IsHexId(const std::string& s) {
  return s.size() == 40 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // This input is 56 bytes. The 0x80 marker and the 8-byte length bring it to 65, so the padding
  // spills into a second 64-byte block.
  EXPECT_EQ(Sha256::Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // One million bytes fed in pieces of 1000. As 1000 is 15 * 64 + 40, Update has to carry a
  // partial block from one call to the next.
  Sha256 million;
  const std::string chunk(1000, 'a');
  for (int i = 0; i < 1000; ++i) million.Update(chunk);
  const auto digest = million.Finish();
  EXPECT_EQ(digest[0], 0xcd);
  EXPECT_EQ(digest[31], 0xd0);
}

TEST(LocalDeviceInfo, ReadsThisMachine) {
  test::TempDir dir;
  LocalDeviceInfo device(dir.path().string());
  // The standard library may return 0 here when the count is unknown, so equality is checked only
  // for a nonzero result; processorCount must be at least 1 either way.
  const unsigned threads = std::thread::hardware_concurrency();
  if (threads) {
    EXPECT_EQ(device.processorCount(), static_cast<int>(threads));
  }
  EXPECT_GE(device.processorCount(), 1);
  std::ifstream meminfo("/proc/meminfo");
  if (meminfo) {
    EXPECT_GT(device.systemMemorySize(), 0);
  }
  EXPECT_FALSE(device.deviceModel().empty());
  EXPECT_NE(device.operatingSystem().find("bit"), std::string::npos);
  EXPECT_TRUE(IsHexId(device.deviceUniqueIdentifier()));
  EXPECT_EQ(LocalDeviceInfo(dir.path().string()).deviceUniqueIdentifier(),
            device.deviceUniqueIdentifier());
}

TEST(LocalDeviceInfo, IdentifierComesFromTheMachineIdWithoutRevealingIt) {
  test::TempDir dir;
  const std::string machine = "3d1219c7c4c5404aaa1f6d2a48adfda4";
  // The trailing newline must not enter the hash input, or a and b would differ.
  LocalDeviceInfo a(machine + "\n", dir.path().string());
  LocalDeviceInfo b(machine, dir.path().string());
  LocalDeviceInfo c("0123456789abcdef0123456789abcdef", dir.path().string());
  EXPECT_TRUE(IsHexId(a.deviceUniqueIdentifier()));
  EXPECT_EQ(a.deviceUniqueIdentifier(), b.deviceUniqueIdentifier());
  EXPECT_NE(a.deviceUniqueIdentifier(), c.deviceUniqueIdentifier());
  EXPECT_EQ(a.deviceUniqueIdentifier().find(machine.substr(0, 8)), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "device-id"));
}

TEST(LocalDeviceInfo, WithoutAMachineIdAGeneratedIdIsKeptInTheDataFolder) {
  test::TempDir dir;
  const std::string folder = (dir.path() / "data").string();
  LocalDeviceInfo first("", folder);
  const std::string id = first.deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(id));
  // The text "uninitialized" counts as no machine id, so the stored identifier is used again.
  EXPECT_EQ(LocalDeviceInfo("uninitialized\n", folder).deviceUniqueIdentifier(), id);

  // Relies on the folder already made for the first object, since ofstream creates no directories.
  std::ofstream(dir.path() / "data/device-id") << "not an id";
  test::LogCapture capture;
  const std::string fresh = LocalDeviceInfo("", folder).deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(fresh));
  EXPECT_NE(fresh, id);
  ASSERT_EQ(capture.warnings.size(), 1u);
  EXPECT_NE(capture.warnings[0].find("device-id"), std::string::npos);
  // The replacement must have been written back, or this object would generate yet another
  // identifier.
  EXPECT_EQ(LocalDeviceInfo("", folder).deviceUniqueIdentifier(), fresh);
}

TEST(LocalDeviceInfo, GraphicsDefaultsAreHeadlessUntilTheFrontEndReports) {
  test::TempDir dir;
  LocalDeviceInfo device("id", dir.path().string());
  EXPECT_EQ(device.graphicsDeviceVendorID(), 0);
  EXPECT_EQ(device.graphicsDeviceVendor(), "None");
  EXPECT_EQ(device.graphicsMemorySize(), 0);
  // 0x8086 is 32902 in decimal, the value expected below.
  device.ReportGraphicsDevice({0x8086, "Intel", "Mesa Intel(R) UHD", 2048});
  EXPECT_EQ(device.graphicsDeviceVendorID(), 32902);
  EXPECT_EQ(device.graphicsDeviceVendor(), "Intel");
  EXPECT_EQ(device.graphicsDeviceName(), "Mesa Intel(R) UHD");
  EXPECT_EQ(device.graphicsMemorySize(), 2048);
}

}  // namespace
}  // namespace swarm
