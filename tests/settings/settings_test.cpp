// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "fake_accounts.h"
#include "settings/profile.h"
#include "settings/store.h"
#include "temp_folder.h"

namespace tavolen {
namespace {

using tavolen::testing::FakeAccounts;
using tavolen::testing::ReadBytes;
using tavolen::testing::TempFolder;
using tavolen::testing::WriteBytes;

namespace fs = std::filesystem;
using tavolen::testing::Outcome;
using tavolen::testing::RunUnprivileged;

// Sets an environment variable (nullptr: unsets it) for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// appPath pointed at a folder of the test's own, and the per-user file
// there too: no test reaches the real home folder.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { appPath = BuildAppPath(dir_.path().string()); }
  void TearDown() override { appPath.clear(); }
  // The file as a new start finds it.
  void Fixture(std::string_view text) {
    WriteBytes(dir_ / "tavoln.ini", text);
    LoadSettings();
  }
  TempFolder dir_;
  ScopedEnvironment config_{"XDG_CONFIG_HOME", (dir_ / "config").c_str()};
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
  // No program folder, and a per-user folder that cannot be made.
  appPath = BuildAppPath((dir_ / "missing").string());
  WriteBytes(dir_ / "config", "a file");
  EXPECT_EQ(WriteINI("settings", "clock", "1"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// ------------------------------------------- one read per start or dialog

TEST_F(SettingsFileTest, OneReadServesEveryKeyUntilTheNextLoad) {
  const fs::path file = dir_ / "tavoln.ini";
  Fixture("[settings]\nclock=1\n");
  EXPECT_EQ(GetINI("settings", "clock", "0"), "1");
  // Changed under it by someone else: the start's read is served.
  WriteBytes(file, "[settings]\nclock=0\ntop=450\n");
  EXPECT_EQ(GetINI("settings", "clock", "0"), "1");
  EXPECT_EQ(GetINIPosition("settings", "top", 200), 200);
  // A write of ours is seen by the next read, and so is the file as it
  // was when written.
  ASSERT_EQ(WriteINI("settings", "left", "300"), 1);
  EXPECT_EQ(GetINIPosition("settings", "left", 200), 300);
  EXPECT_EQ(GetINIPosition("settings", "top", 200), 450);
  WriteBytes(file, "[settings]\nclock=1\ntop=450\nleft=15\n");
  ASSERT_EQ(WriteINIKeys("settings", {{"numericformatting", "1"}, {"clock", "0"}}), 1);
  EXPECT_EQ(GetINI("settings", "clock", "1"), "0");
  EXPECT_EQ(GetINIPosition("settings", "left", 200), 15);
  LoadNumberFormat();
  EXPECT_EQ(decimalPlaces, 1);
  WriteBytes(file, "[settings]\nclock=2\n");
  EXPECT_EQ(GetINI("settings", "clock", "0"), "0");
  // Gone meanwhile: no key looks for it.
  fs::remove(file);
  EXPECT_EQ(GetINI("settings", "clock", "0"), "0");
  WriteBytes(file, "[settings]\nclock=2\n");
  LoadSettings();  // as a dialog opens
  EXPECT_EQ(GetINI("settings", "clock", "0"), "2");
}

TEST_F(SettingsFileTest, AReadOfNoFileGivesDefaultsUntilTheNextLoad) {
  LoadSettings();
  EXPECT_EQ(GetINI("settings", "clock", "0"), "0");
  WriteBytes(dir_ / "tavoln.ini", "[settings]\nclock=1\n");
  EXPECT_EQ(GetINI("settings", "clock", "0"), "0");
  LoadSettings();
  EXPECT_EQ(GetINI("settings", "clock", "0"), "1");
}

TEST_F(SettingsFileTest, AnotherProgramFolderIsReadAnew) {
  // Another program folder is another settings file.
  Fixture("[settings]\nclock=1\n");
  fs::create_directories(dir_ / "other");
  WriteBytes(dir_ / "other" / "tavoln.ini", "[settings]\nclock=2\n");
  EXPECT_EQ(GetINI("settings", "clock", "0"), "1");
  appPath = BuildAppPath((dir_ / "other").string());
  EXPECT_EQ(GetINI("settings", "clock", "0"), "2");
}

// Every file a read refuses: defaults, the one line on standard error, and
// no wait on a FIFO.
struct RefusedCase {
  const char* name;
  void (*make)(const fs::path& file, FakeAccounts& accounts);
  const char* why;  // the line's reason; nullptr: nothing said
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

const RefusedCase kRefusedCases[] = {
    {"AnotherUsersFile",
     [](const fs::path& file, FakeAccounts& accounts) {
       WriteBytes(file, "[settings]\nclock=1\n");
       accounts.GiveToAnotherUser(file);
     },
     "belongs to another user"},
    {"WritableByOthers",
     [](const fs::path& file, FakeAccounts&) {
       WriteBytes(file, "[settings]\nclock=1\n");
       fs::permissions(file, fs::perms(0666));
     },
     "other users can write"},
    {"OverTheLimit",
     [](const fs::path& file, FakeAccounts&) {
       WriteBytes(file, "[settings]\nclock=1\n");
       fs::resize_file(file, profile::maxFileSize + 1);
     },
     "it is larger than 16 MiB"},
    {"Fifo", [](const fs::path& file, FakeAccounts&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
     nullptr},
};

class StoreRefusal : public SettingsFileTest, public ::testing::WithParamInterface<RefusedCase> {
 protected:
  FakeAccounts accounts_;
};

TEST_P(StoreRefusal, RefusesWhatItCannotTrustOrRead) {
  const fs::path file = dir_ / "tavoln.ini";
  GetParam().make(file, accounts_);
  ::testing::internal::CaptureStderr();
  Store store(accounts_);
  store.Load();
  EXPECT_EQ(store.Get("settings", "clock", "0"), "0");
  EXPECT_EQ(store.Get("settings", "top", "200"), "200");
  const std::string said = ::testing::internal::GetCapturedStderr();
  if (GetParam().why == nullptr) {
    EXPECT_EQ(said, "");
  } else {
    EXPECT_NE(said.find("tavolen: not reading " + file.string() + ": "), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().why), std::string::npos) << said;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreRefusal, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------ where the file lives

struct LocationCase {
  const char* name;
  const char* beside;  // the file beside the program; nullptr: none
  fs::perms fileMode;
  fs::perms folderMode;
  bool perUser;  // where writes go
  bool read = true;  // whether the file beside is read (and copied)
};

void PrintTo(const LocationCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsLocation : public ::testing::TestWithParam<LocationCase> {
 protected:
  static constexpr uid_t kNobody = 65534;
  void SetUp() override {
    fs::create_directories(program_);
    fs::create_directories(config_);
    // As root some cases run as "nobody", who must reach both folders.
    fs::permissions(dir_.path(), fs::perms(0755));
    appPath = BuildAppPath(program_.string());
  }
  void TearDown() override { appPath.clear(); }

  TempFolder dir_;
  const fs::path program_ = dir_ / "bin";
  const fs::path config_ = dir_ / "config";
  const fs::path beside_ = program_ / "tavoln.ini";
  const fs::path user_ = config_ / "tavolen" / "tavoln.ini";
  ScopedEnvironment xdg_{"XDG_CONFIG_HOME", config_.c_str()};
};

TEST_P(SettingsLocation, ReadsAndWritesWhereTheyWork) {
  const LocationCase& c = GetParam();
  // The program's folder is the user's own, as a copy of the program's is,
  // and so is the per-user folder.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(program_.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(config_.c_str(), kNobody, kNobody), 0);
  }
  if (c.beside != nullptr) {
    WriteBytes(beside_, c.beside);
    fs::permissions(beside_, c.fileMode);
    // The user's own file: the one who runs the case.
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(beside_.c_str(), kNobody, kNobody), 0);
    }
  }
  fs::permissions(program_, c.folderMode);
  const fs::path expected = c.perUser ? user_ : beside_;
  const bool read = c.beside != nullptr && c.read;
  const std::string clock = read ? "1" : "0";

  const Outcome got = RunUnprivileged(dir_.path(), [&] {
    bool ok = WrittenSettingsFile() == expected;
    ok = ok && GetINI("settings", "clock", "0") == clock;  // before any write
    ok = ok && WriteINI("settings", "top", "300") == 1;
    ok = ok && GetINI("settings", "top", "200") == "300";
    ok = ok && GetINI("settings", "clock", "0") == clock;  // the copy's
    ok = ok && WriteINI("settings", "clock", "0") == 1;
    return ok && GetINI("settings", "clock", "1") == "0";
  });
  if (got == Outcome::Unavailable) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_EQ(got, Outcome::True);

  fs::permissions(program_, fs::perms(0755));
  const std::string written = "[settings]\nclock=0\ntop=300\n";
  if (c.perUser) {
    EXPECT_EQ(ReadBytes(user_), read ? "[settings]\nclock=0\ntop=300\n"
                                     : "[settings]\ntop=300\nclock=0\n");
    if (c.beside != nullptr) {
      EXPECT_EQ(ReadBytes(beside_), c.beside) << "the file beside the program stays as it was";
    } else {
      EXPECT_FALSE(fs::exists(beside_));
    }
    EXPECT_EQ(fs::status(user_.parent_path()).permissions(), fs::perms(0700));
  } else {
    EXPECT_EQ(ReadBytes(beside_), c.beside != nullptr ? written : "[settings]\ntop=300\nclock=0\n");
    EXPECT_FALSE(fs::exists(user_.parent_path()));
  }
}

const LocationCase kLocationCases[] = {
    {"WritableFolderNoFile", nullptr, fs::perms::none, fs::perms(0755), false},
    {"WritableFolderAndFile", "[settings]\nclock=1\n", fs::perms(0644), fs::perms(0755), false},
    {"ReadOnlyFolderNoFile", nullptr, fs::perms::none, fs::perms(0555), true},
    {"ReadOnlyFileBeside", "[settings]\nclock=1\n", fs::perms(0444), fs::perms(0755), true},
    // Never rewritten in place: that could cut the file.
    {"WritableFileInReadOnlyFolder", "[settings]\nclock=1\n", fs::perms(0644), fs::perms(0555),
     true},
    {"ReadOnlyFileAndFolder", "[settings]\nclock=1\n", fs::perms(0444), fs::perms(0555), true},
    // In a shared folder only the sticky bit keeps others from swapping the file.
    {"StickySharedFolder", "[settings]\nclock=1\n", fs::perms(0644), fs::perms(01777), false},
    {"SharedFolderWithoutStickyBit", "[settings]\nclock=1\n", fs::perms(0644), fs::perms(0777),
     true, false},
    {"SharedFolderWithoutStickyBitNoFile", nullptr, fs::perms::none, fs::perms(0777), true},
    {"FileWritableByAll", "[settings]\nclock=1\n", fs::perms(0666), fs::perms(0755), true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsLocation, ::testing::ValuesIn(kLocationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsLocation, AReadOnlyFileBesideHoldsForRootToo) {
  WriteBytes(beside_, "[settings]\nclock=1\n");
  fs::permissions(beside_, fs::perms(0444));
  EXPECT_EQ(WrittenSettingsFile(), user_);
  EXPECT_EQ(WriteINI("settings", "clock", "0"), 1);
  EXPECT_EQ(ReadBytes(beside_), "[settings]\nclock=1\n");
  EXPECT_EQ(ReadBytes(user_), "[settings]\nclock=0\n");
}

TEST_F(SettingsLocation, APerUserFileIsReadOnlyWhileWritesGoThere) {
  WriteBytes(beside_, "[settings]\nclock=1\n");
  fs::create_directories(user_.parent_path());
  WriteBytes(user_, "[settings]\nclock=2\n");
  // Writes go beside the program: a per-user file left from before is not read.
  EXPECT_EQ(GetINI("settings", "clock", "0"), "1");
  appPath = BuildAppPath("/usr/bin");
  EXPECT_EQ(GetINI("settings", "clock", "0"), "2") << "an installed program reads its user's file";
}

TEST_F(SettingsLocation, ADanglingLinkBesideIsLeftAlone) {
  fs::create_symlink(dir_ / "gone" / "tavoln.ini", beside_);
  EXPECT_EQ(WrittenSettingsFile(), user_);
  EXPECT_EQ(WriteINI("settings", "clock", "1"), 1);
  EXPECT_EQ(fs::read_symlink(beside_), dir_ / "gone" / "tavoln.ini");
  EXPECT_FALSE(fs::exists(dir_ / "gone"));
  EXPECT_EQ(ReadBytes(user_), "[settings]\nclock=1\n");
}

TEST_F(SettingsLocation, AnInstalledProgramWritesPerUserEvenWhereItCouldWriteBeside) {
  EXPECT_TRUE(IsInstalledProgramFolder("/usr/bin"));
  EXPECT_TRUE(IsInstalledProgramFolder("/usr/local/bin/"));
  EXPECT_FALSE(IsInstalledProgramFolder(program_));
  appPath = BuildAppPath("/usr/bin");
  EXPECT_EQ(WrittenSettingsFile(), user_);  // also for root, who may write /usr/bin
}

TEST_F(SettingsLocation, AProgramUnderAnyInstallPrefixWritesPerUser) {
  // bin/ beside a share/ that the install marked, wherever the prefix is.
  EXPECT_EQ(WrittenSettingsFile(), beside_);
  fs::create_directories(dir_ / "share" / "tavolen");
  WriteBytes(dir_ / "share" / "tavolen" / "installed", "# installed\n");
  EXPECT_TRUE(IsInstalledProgramFolder(program_));
  EXPECT_EQ(WrittenSettingsFile(), user_);
  EXPECT_EQ(WriteINI("settings", "clock", "1"), 1);
  EXPECT_FALSE(fs::exists(beside_));
}

// A shared folder (mode 1777) where another user put a tavoln.ini of their
// choosing beside a copy of the program: the user's settings stay theirs.
class SharedFolder : public SettingsLocation {
 protected:
  void SetUp() override {
    SettingsLocation::SetUp();
    fs::permissions(program_, fs::perms(01777));
  }
  bool Write(std::string_view key, std::string_view value) {
    const profile::KeyValue pair{key, value};
    return store_.Write("settings", {&pair, 1});
  }
  static constexpr std::string_view kPlanted = "[settings]\nshellprog=/shared/helper\nclock=1\n";
  FakeAccounts accounts_;
  Store store_{accounts_};
};

TEST_F(SharedFolder, APlantedShellProgramIsNeitherUsedNorCopied) {
  WriteBytes(beside_, kPlanted);
  accounts_.GiveToAnotherUser(beside_);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store_.Get("settings", "shellprog", defaultShellProgram), defaultShellProgram);
  EXPECT_EQ(store_.Get("settings", "clock", "0"), "0");
  store_.Load();  // a dialog's read
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "tavolen: not reading " + beside_.string() + ": " + beside_.string() +
                      " belongs to another user\n")
      << "one line, however often it is read";
  EXPECT_EQ(store_.WrittenFile(), user_);
  const profile::KeyValue keys[] = {{"left", "300"}, {"top", "450"}};
  ASSERT_TRUE(store_.Write("settings", keys));
  EXPECT_EQ(ReadBytes(user_), "[settings]\nleft=300\ntop=450\n");
  ::testing::internal::CaptureStderr();
  store_.Load();
  EXPECT_EQ(store_.Get("settings", "shellprog", defaultShellProgram), defaultShellProgram);
  EXPECT_EQ(store_.Get("settings", "top", "200"), "450") << "the per-user file is read";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "said once for the run";
  EXPECT_EQ(ReadBytes(beside_), kPlanted);
}

TEST_F(SharedFolder, ALinkOfAnotherUserIsNotRead) {
  // The link points at a file of the user's own; whoever owns the link
  // can point it anywhere.
  fs::create_directories(dir_ / "own");
  WriteBytes(dir_ / "own" / "tavoln.ini", kPlanted);
  fs::create_symlink(dir_ / "own" / "tavoln.ini", beside_);
  accounts_.GiveToAnotherUser(beside_);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store_.Get("settings", "shellprog", defaultShellProgram), defaultShellProgram);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("the link " + beside_.string()),
            std::string::npos);
  ASSERT_TRUE(Write("top", "450"));
  EXPECT_EQ(ReadBytes(user_), "[settings]\ntop=450\n");
  EXPECT_EQ(ReadBytes(dir_ / "own" / "tavoln.ini"), kPlanted);
}

TEST_F(SharedFolder, TheUsersOwnFileThereIsReadAndWritten) {
  WriteBytes(beside_, kPlanted);
  EXPECT_EQ(store_.Get("settings", "shellprog", defaultShellProgram), "/shared/helper");
  EXPECT_EQ(store_.WrittenFile(), beside_);
}

TEST_F(SettingsLocation, AFileOverTheLimitIsReportedAndThePerUserFileUsed) {
  WriteBytes(beside_, "[settings]\nclock=1\n");
  fs::resize_file(beside_, profile::maxFileSize + 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(GetINI("settings", "clock", "0"), "0");
  EXPECT_EQ(GetINI("settings", "top", "200"), "200");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "tavolen: not reading " + beside_.string() + ": it is larger than 16 MiB\n");
  // The settings go on in the per-user file: written, and read back at
  // the next start.
  EXPECT_EQ(WrittenSettingsFile(), user_);
  EXPECT_EQ(WriteINIKeys("settings", {{"left", "1"}, {"top", "2"}}), 1);
  EXPECT_EQ(ReadBytes(user_), "[settings]\nleft=1\ntop=2\n");
  LoadSettings();
  EXPECT_EQ(GetINI("settings", "top", "200"), "2");
  EXPECT_EQ(fs::file_size(beside_), profile::maxFileSize + 1);
  EXPECT_EQ(ReadBytes(beside_).substr(0, 19), "[settings]\nclock=1\n");
}

// An installed program: its settings always go to the per-user file.
class PerUser : public SettingsLocation {
 protected:
  void SetUp() override {
    SettingsLocation::SetUp();
    fs::create_directories(dir_ / "share" / "tavolen");
    WriteBytes(dir_ / "share" / "tavolen" / "installed", "# installed\n");
  }
};

TEST_F(PerUser, AFailedWriteLeavesNoFolderItMade) {
  // Deeper than a path can name: the folders as far as they go are made,
  // then the file cannot be.
  std::string deep = (dir_ / "deep").string();
  while (deep.size() < 4200) deep += "/dddddddddd";
  {
    ScopedEnvironment xdg("XDG_CONFIG_HOME", deep.c_str());
    EXPECT_EQ(WriteINI("settings", "clock", "1"), 0);
    EXPECT_FALSE(fs::exists(dir_ / "deep"));
  }
  // A write that fails as it is made (here beyond the file-size limit): the
  // folders made for it go too, and one line says why.
  const fs::path shallow = dir_ / "a" / "b";
  const fs::path said = dir_ / "said";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("XDG_CONFIG_HOME", shallow.c_str(), 1);
    if (std::freopen(said.c_str(), "w", stderr) == nullptr) ::_exit(2);
    struct rlimit limit {1024, 1024};  // room for the line on standard error
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int written = WriteINI("settings", "shellprog", std::string(4000, 'p'));
    std::fflush(stderr);
    ::_exit(written == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must fail";
  EXPECT_FALSE(fs::exists(dir_ / "a"));
  EXPECT_EQ(ReadBytes(said), "tavolen: cannot save the settings in " +
                                 (shallow / "tavolen" / "tavoln.ini").string() +
                                 ": File too large\n");
}

TEST_F(PerUser, AReadOnlyFileIsSaidOnceForTheRun) {
  fs::create_directories(user_.parent_path());
  WriteBytes(user_, "[settings]\nclock=1\n");
  fs::permissions(user_, fs::perms(0444));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(WriteINI("settings", "clock", "0"), 0);
  EXPECT_EQ(WriteINIKeys("settings", {{"left", "1"}, {"top", "2"}}), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "tavolen: cannot save the settings in " + user_.string() +
                ": the file is marked read-only\n");
  EXPECT_EQ(ReadBytes(user_), "[settings]\nclock=1\n");
}

TEST_F(SettingsLocation, AKillDuringTheCloseLeavesTheOldPositionOrTheNew) {
  // The closing keys, as the main window writes them, by a child killed at
  // random instants; every file it leaves holds one close's keys. The kill
  // comes once its first close is in the file, within the next few closes,
  // so that every round cuts into a close at a random point of it.
  WriteBytes(beside_, "[settings]\nshellprog=/usr/bin/gcalctool\n[units]\nlength=1\n");
  std::srand(static_cast<unsigned>(::getpid()));
  for (int round = 0; round < 150; ++round) {
    int firstClose[2];
    ASSERT_EQ(::pipe(firstClose), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = 1;; ++n) {
        const std::string left = std::to_string(n * 15);
        const std::string top = std::to_string(-n * 15);
        const std::string places = std::to_string(n % 4);
        WriteINIKeys("settings", {{"numericformatting", places},
                                  {"clock", n % 2 == 0 ? "1" : "0"},
                                  {"left", left},
                                  {"top", top}});
        if (n == 1) ::close(firstClose[1]);
      }
    }
    ::close(firstClose[1]);
    char ignored;
    ASSERT_EQ(::read(firstClose[0], &ignored, 1), 0);  // the child's first close is done
    ::close(firstClose[0]);
    ::usleep(static_cast<useconds_t>(std::rand() % 4000));  // a close takes about a millisecond
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    LoadSettings();  // the file as the next start finds it
    const std::int32_t left = GetINIPosition("settings", "left", 0);
    const std::int32_t top = GetINIPosition("settings", "top", 0);
    ASSERT_EQ(top, -left) << "round " << round << ": left and top of different closes";
    ASSERT_NE(left, 0) << "round " << round << ": the first close is gone";
    const int n = left / 15;
    ASSERT_EQ(GetINIWholeNumber("settings", "numericformatting", -1), n % 4) << "round " << round;
    ASSERT_EQ(GetINI("settings", "clock", ""), n % 2 == 0 ? "1" : "0") << "round " << round;
    ASSERT_EQ(GetINI("settings", "shellprog", ""), "/usr/bin/gcalctool");
  }
}

TEST(UserSettingsFile, FollowsXdgConfigHomeElseHome) {
  {
    ScopedEnvironment xdg("XDG_CONFIG_HOME", "/srv/config");
    EXPECT_EQ(UserSettingsFile(), fs::path("/srv/config/tavolen/tavoln.ini"));
  }
  ScopedEnvironment home("HOME", "/home/ann");
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/config"}) {
    ScopedEnvironment xdg("XDG_CONFIG_HOME", unusable);
    EXPECT_EQ(UserSettingsFile(), fs::path("/home/ann/.config/tavolen/tavoln.ini"));
  }
}

}  // namespace
}  // namespace tavolen
