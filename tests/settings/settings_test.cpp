#include "settings/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/profile.h"
#include "temp_folder.h"

namespace tavolen {
namespace {

using tavolen::testing::ReadBytes;
using tavolen::testing::TempFolder;
using tavolen::testing::WriteBytes;

// appPath pointed at a folder of the test's own.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { appPath = BuildAppPath(dir_.path().string()); }
  void TearDown() override { appPath.clear(); }
  void Fixture(std::string_view text) { WriteBytes(dir_ / "tavoln.ini", text); }
  TempFolder dir_;
};

TEST(BuildAppPath, EndsInASeparatorOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\", "C:\\"},
      {"d:\\", "d:\\"},
      {"/", "/"},
      {"/opt/tavolen", "/opt/tavolen/"},
      {"/opt/tavolen/", "/opt/tavolen/"},
      {"C:\\TOOLS", "C:\\TOOLS/"},  // a backslash is an ordinary character here
      {"", ""},
  };
  for (const auto& [dir, expected] : cases) EXPECT_EQ(BuildAppPath(dir), expected) << dir;
}

TEST(SettingsFile, IsAppPathAndTheFileName) {
  appPath = BuildAppPath("/opt/tavolen");
  EXPECT_EQ(SettingsFile(), std::filesystem::path("/opt/tavolen/tavoln.ini"));
  appPath = BuildAppPath("/");
  EXPECT_EQ(SettingsFile(), std::filesystem::path("/tavoln.ini"));
  appPath.clear();
}

TEST(ReadWholeNumber, RoundsHalvesToEvenWithinInt16) {
  const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
      {"3", 3},
      {" 3 ", 3},
      {"\t-2\t", -2},
      {"+4", 4},
      {"01", 1},
      {"-0", 0},
      {"1.2", 1},
      {"0.7", 1},
      {"0.5", 0},
      {"1.5", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"2.5000", 2},
      {"2.50001", 3},
      {"2.4999999", 2},
      {"-2.5", -2},
      {"-0.7", -1},
      {"-3.5", -4},
      {".5", 0},
      {".51", 1},
      {"5.", 5},
      {"0000000000000000000012", 12},
      {"32767", 32767},
      {"-32768", -32768},
      {"32767.4", 32767},
      {"-32768.5", -32768},
      {"32767.5", std::nullopt},
      {"32768", std::nullopt},
      {"-32769", std::nullopt},
      {"99999", std::nullopt},
      {"123456789012345678901234567890", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1e3", std::nullopt},
      {"1,5", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"1 2", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1.2.3", std::nullopt},
      {"0x10", std::nullopt},
      {"12abc", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ReadWholeNumber(text), expected) << text;
}

TEST_F(SettingsFileTest, NoFileGivesEveryDefault) {
  EXPECT_EQ(GetINI("settings", "shellprog", defaultShellProgram), "c:\\windows\\calc.exe");
  EXPECT_EQ(GetINIWholeNumber("settings", "clock", 0), 0);
  EXPECT_EQ(GetINIWholeNumber("settings", "top", 200), 200);
  EXPECT_EQ(GetINIWholeNumber("settings", "left", 200), 200);
  EXPECT_EQ(GetINI("settings", "loadmetrictable", "0"), "0");
  EXPECT_EQ(GetINI("settings", "loadphysicaltable", "0"), "0");
  EXPECT_EQ(GetINI("units", "acceleration", "1"), "1");
  decimalPlaces = 0;
  LoadNumberFormat();
  EXPECT_EQ(decimalPlaces, 3);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "tavoln.ini"));  // reading creates nothing
}

TEST_F(SettingsFileTest, NumberFormatIsClampedAndDefaulted) {
  const std::pair<const char*, std::int16_t> cases[] = {
      {"numericformatting=7", 3},     {"numericformatting=-2", 0},     {"numericformatting=2.5", 2},
      {"numericformatting=3.5", 3},   {"numericformatting=0", 0},      {"numericformatting=1", 1},
      {"numericformatting= 2 ", 2},   {"numericformatting=", 3},       {"numericformatting=abc", 3},
      {"numericformatting=99999", 3}, {"numericformatting=-99999", 3}, {"clock=1", 3},
  };
  for (const auto& [line, expected] : cases) {
    Fixture(std::string("[settings]\n") + line + "\n");
    decimalPlaces = -1;
    LoadNumberFormat();
    EXPECT_EQ(decimalPlaces, expected) << line;
  }
  Fixture("[settings]\nnumericformatting=7\n");
  LoadNumberFormat();
  EXPECT_EQ(ReadBytes(dir_ / "tavoln.ini"),
            "[settings]\nnumericformatting=7\n");  // not written back
}

TEST_F(SettingsFileTest, ClockReadsAsAWholeNumber) {
  const std::pair<const char*, std::int16_t> cases[] = {
      {"01", 1}, {"2", 2}, {"1.2", 1}, {"0", 0}, {"on", 0}, {"", 0},
  };
  for (const auto& [value, expected] : cases) {
    Fixture(std::string("[Settings]\nClock=") + value + "\n");
    EXPECT_EQ(GetINIWholeNumber("settings", "clock", 0), expected) << value;
  }
}

TEST_F(SettingsFileTest, PositionsIncludingNegative) {
  ASSERT_NE(WriteINI("settings", "left", "-600"), 0);
  ASSERT_NE(WriteINI("settings", "top", "1000"), 0);
  EXPECT_EQ(GetINIPosition("settings", "left", 200), -600);
  EXPECT_EQ(GetINIPosition("settings", "top", 200), 1000);
  // Beyond 16 bits a window position still holds (a window right of 2184
  // pixels); a flag or a number of places does not.
  Fixture("[settings]\ntop=40000\nleft=x\nclock=40000\nnumericformatting=99999\n");
  EXPECT_EQ(GetINIPosition("settings", "top", 200), 40000);
  EXPECT_EQ(GetINIPosition("settings", "left", 200), 200);
  EXPECT_EQ(GetINIWholeNumber("settings", "top", 200), 200);
  EXPECT_EQ(GetINIWholeNumber("settings", "clock", 0), 0);
  LoadNumberFormat();
  EXPECT_EQ(decimalPlaces, 3);
  Fixture("[settings]\ntop=99999999999\nleft=-2147483648.4\n");
  EXPECT_EQ(GetINIPosition("settings", "top", 200), 200);
  EXPECT_EQ(GetINIPosition("settings", "left", 200), INT32_MIN);
}

TEST_F(SettingsFileTest, ShellProgramIsReadUpTo254Characters) {
  const std::string path = "c:\\" + std::string(296, 'p') + ".exe";  // 303 characters
  ASSERT_NE(WriteINI("settings", "shellprog", path), 0);
  EXPECT_EQ(GetINI("settings", "shellprog", defaultShellProgram), path.substr(0, 254));
  ASSERT_NE(WriteINI("settings", "shellprog", "c:\\windows\\calc.exe"), 0);
  EXPECT_EQ(GetINI("settings", "shellprog", ""), "c:\\windows\\calc.exe");
}

TEST_F(SettingsFileTest, UnitKeysWithParenthesesAreLiteral) {
  ASSERT_NE(WriteINI("units", "volume(dry)", "0"), 0);
  ASSERT_NE(WriteINI("units", "volume(liquid)", "1"), 0);
  EXPECT_EQ(ReadBytes(dir_ / "tavoln.ini"), "[units]\nvolume(dry)=0\nvolume(liquid)=1\n");
  EXPECT_EQ(GetINI("units", "volume(dry)", "1"), "0");
  EXPECT_EQ(GetINI("Units", "Volume(Liquid)", "0"), "1");
}

TEST_F(SettingsFileTest, UnitFlagsAsTheListReadsThem) {
  Fixture("[units]\nacceleration=0\nangle=\n");
  EXPECT_EQ(GetINI("units", "acceleration", "1"), "0");
  EXPECT_EQ(GetINI("units", "angle", "1"), "");
  EXPECT_EQ(GetINI("units", "area", "1"), "1");
}

TEST_F(SettingsFileTest, FailedWriteGivesZero) {
  appPath = BuildAppPath((dir_ / "missing").string());
  EXPECT_EQ(WriteINI("settings", "clock", "1"), 0);
}

TEST(CenterForm, CentresDroppingTheRemainder) {
  EXPECT_EQ(CenterForm(7080, 3720, 9600, 7200), (Point{1260, 1740}));
  EXPECT_EQ(CenterForm(9600 - 2521, 7200 - 2521, 9600, 7200), (Point{1260, 1260}));
  EXPECT_EQ(CenterForm(9599, 7199, 9600, 7200), (Point{0, 0}));
}

TEST(CenterForm, MinimisedOrMaximisedStaysPut) {
  EXPECT_EQ(CenterForm(7080, 3720, 9600, 7200, true), std::nullopt);
}

TEST(CenterForm, NotSmallerThanTheScreenGoesToZeroOnThatAxis) {
  EXPECT_EQ(CenterForm(9600, 7200, 9600, 7200), (Point{0, 0}));
  EXPECT_EQ(CenterForm(12000, 3720, 9600, 7200), (Point{0, 1740}));
  EXPECT_EQ(CenterForm(7080, 9000, 9600, 7200), (Point{1260, 0}));
}

}  // namespace
}  // namespace tavolen
