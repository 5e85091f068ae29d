// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/profile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/fsuid.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_accounts.h"
#include "temp_folder.h"

namespace tavolen::profile {
namespace {

using tavolen::testing::FakeAccounts;
using tavolen::testing::Inode;
using tavolen::testing::Outcome;
using tavolen::testing::ReadBytes;
using tavolen::testing::RunUnprivileged;
using tavolen::testing::TempFolder;
using tavolen::testing::WriteBytes;
namespace fs = std::filesystem;

constexpr std::string_view kDefault = "dflt";

// One key read or written through the calls the settings store makes.
std::string ReadKey(const fs::path& file, std::string_view section, std::string_view key,
                    std::string_view defaultValue, std::size_t bufferSize = 255,
                    const trust::Accounts& accounts = trust::SystemAccounts()) {
  return ini::Value(ReadText(file, accounts).value_or(""), section, key, defaultValue, bufferSize);
}

bool WriteKey(const fs::path& file, std::string_view section, std::string_view key,
              std::string_view value, const trust::Accounts& accounts = trust::SystemAccounts()) {
  const KeyValue pair{key, value};
  return WriteStrings(file, section, {&pair, 1}, accounts);
}

bool WriteKeyFrom(const fs::path& file, const fs::path& seed, std::string_view section,
                  std::string_view key, std::string_view value,
                  const trust::Accounts& accounts = trust::SystemAccounts()) {
  const KeyValue pair{key, value};
  return WriteStringsFrom(file, seed, section, {&pair, 1}, accounts);
}

// ---------------------------------------------------------------- reading

struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, FindsWhatTheWindowsServiceFinds) {
  const ReadCase& c = GetParam();
  TempFolder dir;
  WriteBytes(dir / "tavoln.ini", c.file);
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", c.section, c.key, kDefault), c.expected);
}

const ReadCase kReadCases[] = {
    {"NamesInOtherCase", "[Settings]\nClock=1\n", "settings", "clock", "1"},
    {"CallerInOtherCase", "[settings]\nclock=1\n", "SETTINGS", "Clock", "1"},
    {"BlanksAroundNamesAndValue", " [ settings ]\t\n \t clock \t=\t 1 \t\n", "settings", "clock",
     "1"},
    {"BlanksAroundCallersNames", "[settings]\nclock=1\n", " settings ", "\tclock", "1"},
    {"BlanksInsideValueKept", "[s]\nk= a  b \n", "s", "k", "a  b"},
    {"FirstDuplicateKeyWins", "[s]\nk=1\nK=2\n", "s", "k", "1"},
    {"FirstDuplicateSectionWins", "[s]\nk=1\n[S]\nk=2\nj=3\n", "s", "k", "1"},
    {"KeyOnlyInLaterDuplicateSection", "[s]\nk=1\n[S]\nk=2\nj=3\n", "s", "j", "dflt"},
    {"DoubleQuotesRemoved", "[s]\nk=\"c:\\my tools\\calc.exe\"\n", "s", "k",
     "c:\\my tools\\calc.exe"},
    {"SingleQuotesRemoved", "[s]\nk='abc'\n", "s", "k", "abc"},
    {"BlanksInsideQuotesKept", "[s]\nk=\" a \"\n", "s", "k", " a "},
    {"OnlyOnePairOfQuotes", "[s]\nk=\"\"a\"\"\n", "s", "k", "\"a\""},
    {"MismatchedQuotesKept", "[s]\nk=\"a'\n", "s", "k", "\"a'"},
    {"LoneQuoteKept", "[s]\nk=\"\n", "s", "k", "\""},
    {"EmptyQuotes", "[s]\nk=\"\"\n", "s", "k", ""},
    {"CrlfFile", "[settings]\r\nclock=1\r\ntop=5\r\n", "settings", "top", "5"},
    {"EmptyValue", "[s]\nk=\nj=2\n", "s", "k", ""},
    {"BlankValue", "[s]\nk=  \t\n", "s", "k", ""},
    {"EqualsSignInValue", "[s]\nk=a=b\n", "s", "k", "a=b"},
    {"SemicolonInValue", "[s]\nk=a;b\n", "s", "k", "a;b"},
    {"BackslashesKept", "[settings]\nshellprog=c:\\windows\\calc.exe\n", "settings", "shellprog",
     "c:\\windows\\calc.exe"},
    {"ParenthesesInKey", "[units]\nvolume(dry)=0\nvolume(liquid)=1\n", "units", "volume(dry)", "0"},
    {"CommentIsNoKey", "[s]\n;k=1\nk=2\n", "s", "k", "2"},
    {"IndentedCommentIsNoKey", "[s]\n  ;k=1\n", "s", "k", "dflt"},
    {"LineWithoutEqualsIsNoKey", "[s]\nk\nk=2\n", "s", "k", "2"},
    {"KeyBeforeAnySection", "k=1\n[s]\nj=2\n", "s", "k", "dflt"},
    {"KeyOfTheNextSection", "[s]\n[t]\nk=1\n", "s", "k", "dflt"},
    {"MissingSection", "[s]\nk=1\n", "t", "k", "dflt"},
    {"MissingKey", "[s]\nk=1\n", "s", "j", "dflt"},
    {"EmptyFile", "", "s", "k", "dflt"},
    {"NoFinalLineEnding", "[s]\nk=1", "s", "k", "1"},
    {"TextAfterSectionBracket", "[s] ; note\nk=1\n", "s", "k", "1"},
    {"ByteOrderMark", "\xEF\xBB\xBF[s]\nk=1\n", "s", "k", "1"},
    {"NulEndsTheValue", std::string("[s]\nk=ab\0cd\n", 12), "s", "k", "ab"},
    {"LoneCrEndsALine", "[s]\rk=1\rj=2\r", "s", "j", "2"},
    {"LoneCrInsideAnLfFile", "[settings]\ntop=1500\rnumericformatting=2\n", "settings",
     "numericformatting", "2"},
    {"ValueBeforeALoneCr", "[settings]\ntop=1500\rnumericformatting=2\n", "settings", "top",
     "1500"},
    {"CrCrLfIsTwoEndings", "[s]\r\r\nk=1\r\n", "s", "k", "1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadDefaults, MissingOrUnusableFileGivesTheDefault) {
  TempFolder dir;
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "settings", "clock", "0"), "0");
  EXPECT_EQ(ReadKey(dir / "nofolder" / "tavoln.ini", "settings", "clock", "0"), "0");
  fs::create_directory(dir / "folder.ini");
  EXPECT_EQ(ReadKey(dir / "folder.ini", "settings", "clock", "0"), "0");
}

TEST(ReadDefaults, DefaultLosesTrailingBlanksAndIsCutToo) {
  TempFolder dir;
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "s", "k", " a b \t "), " a b");
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "s", "k", std::string(300, 'd')), std::string(254, 'd'));
}

TEST(ReadDefaults, EmptyNamesFindNothing) {
  TempFolder dir;
  WriteBytes(dir / "tavoln.ini", "[s]\n=1\n");
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "s", "", kDefault), kDefault);
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "", "k", kDefault), kDefault);
}

TEST(ReadCut, ValuesAreCutToTheBufferLessOne) {
  TempFolder dir;
  std::string path300;
  for (int i = 0; i < 300; ++i) path300 += static_cast<char>('a' + i % 26);
  WriteBytes(dir / "tavoln.ini", "[settings]\nshellprog=" + path300 + "\nquoted=\"" + path300 +
                                     "\"\nshort=" + path300.substr(0, 254) + "\n");
  const fs::path file = dir / "tavoln.ini";
  EXPECT_EQ(ReadKey(file, "settings", "shellprog", ""), path300.substr(0, 254));
  EXPECT_EQ(ReadKey(file, "settings", "quoted", ""), path300.substr(0, 254));
  EXPECT_EQ(ReadKey(file, "settings", "short", ""), path300.substr(0, 254));
  EXPECT_EQ(ReadKey(file, "settings", "shellprog", "", 10), path300.substr(0, 9));
  EXPECT_EQ(ReadKey(file, "settings", "shellprog", "x", 1), "");
  EXPECT_EQ(ReadKey(file, "settings", "shellprog", "x", 0), "");
}

TEST(ReadCut, CharactersNotBytesOfUtf8) {
  TempFolder dir;
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "\xC3\xA9";  // é
  const std::string latin1(300, '\xE9');                // é in a single-byte code page
  WriteBytes(dir / "tavoln.ini", "[s]\nutf8=" + accents + "\nlatin1=" + latin1 + "\n");
  std::string expected;
  for (int i = 0; i < 254; ++i) expected += "\xC3\xA9";
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "s", "utf8", ""), expected);
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "s", "latin1", ""), latin1.substr(0, 254));
}

TEST(ReadRobustness, BinaryJunkDoesNotHideLaterSections) {
  TempFolder dir;
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
  WriteBytes(dir / "tavoln.ini", junk + "\n[settings]\nclock=1\n");
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "settings", "clock", "0"), "1");
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "settings", "top", "200"), "200");
}

TEST(ReadRobustness, HugeLineIsJustALine) {
  TempFolder dir;
  WriteBytes(dir / "tavoln.ini",
             "[settings]\nshellprog=" + std::string(3'000'000, 'x') + "\nclock=1\n");
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "settings", "shellprog", ""), std::string(254, 'x'));
  EXPECT_EQ(ReadKey(dir / "tavoln.ini", "settings", "clock", "0"), "1");
}

TEST(ReadRobustness, OversizedFileCountsAsUnreadable) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  WriteBytes(file, "[settings]\nclock=1\n");
  fs::resize_file(file, maxFileSize + 1);  // sparse, cheap
  EXPECT_EQ(ReadKey(file, "settings", "clock", "0"), "0");
  EXPECT_FALSE(WriteKey(file, "settings", "clock", "0"));
  EXPECT_EQ(fs::file_size(file), maxFileSize + 1);
  EXPECT_EQ(ReadBytes(file).substr(0, 19), "[settings]\nclock=1\n");
}

TEST(ReadRobustness, AFifoIsNeitherReadNorWritten) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  // In a child with an alarm: a read waiting for a writer would hang for good.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(10);
    const bool ok = ReadKey(file, "settings", "clock", "0") == "0" &&
                    !WriteKey(file, "settings", "clock", "1");
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file)));
}

// ---------------------------------------------------------------- writing

TEST(Write, CreatesFileSectionsAndKeys) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  ASSERT_TRUE(WriteKey(file, "settings", "clock", "1"));
  EXPECT_EQ(ReadBytes(file), "[settings]\nclock=1\n");
  ASSERT_TRUE(WriteKey(file, "settings", "top", "200"));
  ASSERT_TRUE(WriteKey(file, "units", "length", "1"));
  ASSERT_TRUE(WriteKey(file, "settings", "left", "-15"));
  EXPECT_EQ(ReadBytes(file), "[settings]\nclock=1\ntop=200\nleft=-15\n\n[units]\nlength=1\n");
  EXPECT_EQ(ReadKey(file, "settings", "left", ""), "-15");
}

class HandEditedFile : public ::testing::TestWithParam<const char*> {
 protected:
  // The fixture with the line ending under test.
  std::string Text(std::string_view lines) const {
    std::string out;
    for (char c : lines) {
      if (c == '\n') {
        out += GetParam();
      } else {
        out += c;
      }
    }
    return out;
  }
};

TEST_P(HandEditedFile, KeptLineForLine) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  WriteBytes(file, Text("; Tavolen settings, edited by hand\n"
                        "\n"
                        "[Settings]\n"
                        "  Clock = 1\n"
                        "ShellProg=c:\\tools\\calc.exe\n"
                        ";top=100\n"
                        "\n"
                        "[units]\n"
                        "Length=1\n"
                        "\n"
                        "; end\n"));

  ASSERT_TRUE(WriteKey(file, "settings", "clock", "0"));          // in place
  ASSERT_TRUE(WriteKey(file, "settings", "top", "200"));          // after the last key
  ASSERT_TRUE(WriteKey(file, "units", "area", "0"));              // same, other section
  ASSERT_TRUE(WriteKey(file, "settings", "shellprog", "x.exe"));  // in place again
  ASSERT_TRUE(WriteKey(file, "extra", "k", "v"));                 // new section at the end

  EXPECT_EQ(ReadBytes(file), Text("; Tavolen settings, edited by hand\n"
                                  "\n"
                                  "[Settings]\n"
                                  "  Clock = 0\n"
                                  "ShellProg=x.exe\n"
                                  "top=200\n"
                                  ";top=100\n"
                                  "\n"
                                  "[units]\n"
                                  "Length=1\n"
                                  "area=0\n"
                                  "\n"
                                  "; end\n"
                                  "\n"
                                  "[extra]\n"
                                  "k=v\n"));
}

TEST_P(HandEditedFile, NoFinalLineEndingGetsOneBeforeTheNewLine) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  WriteBytes(file, Text("[s]\nk=1"));
  ASSERT_TRUE(WriteKey(file, "s", "j", "2"));
  EXPECT_EQ(ReadBytes(file), Text("[s]\nk=1\nj=2\n"));

  WriteBytes(file, Text("[s]\nk=1"));
  ASSERT_TRUE(WriteKey(file, "t", "x", "1"));
  EXPECT_EQ(ReadBytes(file), Text("[s]\nk=1\n\n[t]\nx=1\n"));

  WriteBytes(file, Text("[s]\nk=1"));
  ASSERT_TRUE(WriteKey(file, "s", "k", "22"));  // replaced, still without an ending
  EXPECT_EQ(ReadBytes(file), Text("[s]\nk=22"));
}

INSTANTIATE_TEST_SUITE_P(LineEndings, HandEditedFile, ::testing::Values("\n", "\r\n"),
                         [](const auto& info) {
                           return std::string(info.param[0] == '\r' ? "Crlf" : "Lf");
                         });

struct EditCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class EditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTest, ChangesOnlyWhatItMust) {
  const EditCase& c = GetParam();
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  WriteBytes(file, c.before);
  ASSERT_TRUE(WriteKey(file, c.section, c.key, c.value));
  EXPECT_EQ(ReadBytes(file), c.after);
}

const EditCase kEditCases[] = {
    {"EmptySectionGetsKeyAfterHeader", "[s]\n\n[t]\n", "s", "k", "1", "[s]\nk=1\n\n[t]\n"},
    {"EmptyValueReplaced", "[s]\nk=\nj=2\n", "s", "k", "5", "[s]\nk=5\nj=2\n"},
    {"QuotedValueReplaced", "[s]\nk = \"a b\"  \n", "s", "k", "c", "[s]\nk = c\n"},
    {"ValueEmptied", "[s]\nk=abc\n", "s", "k", "", "[s]\nk=\n"},
    {"OnlyFirstDuplicateChanged", "[s]\nk=1\nk=2\n[s]\nk=3\n", "s", "K", "9",
     "[s]\nk=9\nk=2\n[s]\nk=3\n"},
    {"NewKeyInFirstDuplicateSection", "[s]\nk=1\n[s]\nj=3\n", "s", "j", "4",
     "[s]\nk=1\nj=4\n[s]\nj=3\n"},
    {"KeyBeforeAnySectionUntouched", "k=1\n", "s", "k", "2", "k=1\n\n[s]\nk=2\n"},
    {"BlankLineAtEndNotDoubled", "[s]\nk=1\n\n", "t", "k", "2", "[s]\nk=1\n\n[t]\nk=2\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[s]\nk=1\n", "s", "k", "2", "\xEF\xBB\xBF[s]\nk=2\n"},
    {"NamesTrimmedWhenWritten", "", " s ", "\tk ", "1", "[s]\nk=1\n"},
    {"MixedEndingsKeepTheirOwn", "[s]\r\nk=1\nj=2\r\n", "s", "k", "3", "[s]\r\nk=3\nj=2\r\n"},
    // The writer splits lines where the reader does, byte for byte.
    {"WhatFollowsANulStays", std::string("[s]\nclock=1\0junk\n", 18), "s", "clock", "0",
     std::string("[s]\nclock=0\0junk\n", 18)},
    {"NulAfterBlanksStays", std::string("[s]\nk = 1 \0 x\r\n", 15), "s", "k", "22",
     std::string("[s]\nk = 22\0 x\r\n", 15)},
    {"KeyAfterALoneCrStays", "[settings]\ntop=1500\rnumericformatting=2\n", "settings", "top",
     "200", "[settings]\ntop=200\rnumericformatting=2\n"},
    {"KeyBeforeALoneCrRewritten", "[settings]\ntop=1500\rnumericformatting=2\n", "settings",
     "numericformatting", "3", "[settings]\ntop=1500\rnumericformatting=3\n"},
    {"LoneCrFileGetsLoneCrLines", "[s]\rk=1\r", "s", "j", "2", "[s]\rk=1\rj=2\r"},
    {"AddedLineDoesNotJoinALoneCrToAnLf", "[s]\rk=1\n\nx\n", "s", "j", "2",
     "[s]\rk=1\nj=2\r\n\nx\n"},
    {"NewSectionAfterALoneCrKeepsTheBlankLine", "[s]\nk=1\r", "t", "j", "2",
     "[s]\nk=1\r\r\n[t]\nj=2\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EditTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Write, RoundTripsLiterally) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  const std::pair<const char*, const char*> pairs[] = {
      {"volume(dry)", "0"},
      {"shellprog", "c:\\windows\\calc.exe"},
      {"path", "/opt/my tools/%28x%29.sh"},
      {"equation", "a=b"},
      {"semicolon", "a;b"},
      {"accent", "c:\\caf\xC3\xA9\\x.exe"},
      {"empty", ""},
  };
  for (const auto& [key, value] : pairs) ASSERT_TRUE(WriteKey(file, "s", key, value)) << key;
  for (const auto& [key, value] : pairs) EXPECT_EQ(ReadKey(file, "s", key, "?"), value) << key;
  const std::string text = ReadBytes(file);
  EXPECT_NE(text.find("\nvolume(dry)=0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nshellprog=c:\\windows\\calc.exe\n"), std::string::npos) << text;
}

TEST(Write, LineBreakInValueCannotAddLines) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  ASSERT_TRUE(WriteKey(file, "settings", "clock", "1\r\n[units]\nacceleration=0"));
  ASSERT_TRUE(WriteKey(file, "settings", "top", "2\n[units]"));
  ASSERT_TRUE(WriteKey(file, "settings", "left", std::string("3\0x\n", 4)));
  EXPECT_EQ(ReadBytes(file), "[settings]\nclock=1\ntop=2\nleft=3\n");
  EXPECT_EQ(ReadKey(file, "units", "acceleration", "1"), "1");
}

TEST(Write, UnstorableNamesAreRefusedAndNothingChanges) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  const std::pair<std::string, std::string> names[] = {
      {"s", ""},
      {"s", "  "},
      {"", "k"},
      {" \t", "k"},
      {"s", "a=b"},
      {"s", "[x]"},
      {"s", ";x"},
      {"s", "k\nj"},
      {"s", "k\r"},
      {"s\n[t]", "k"},
      {"s", std::string("k\0j", 3)},
  };
  for (const auto& [section, key] : names) {
    EXPECT_FALSE(WriteKey(file, section, key, "1")) << section << "/" << key;
  }
  EXPECT_FALSE(fs::exists(file));
  WriteBytes(file, "[s]\nk=1\n");
  for (const auto& [section, key] : names) EXPECT_FALSE(WriteKey(file, section, key, "1"));
  EXPECT_EQ(ReadBytes(file), "[s]\nk=1\n");
}

TEST(WriteStrings, SeveralKeysInOneReplacementOrNoneAtAll) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  WriteBytes(file, "[s]\nLeft=1\n; kept\n[t]\nx=1\n");
  const ino_t before = tavolen::testing::Inode(file);
  const KeyValue pairs[] = {{"left", "15"}, {"top", "30\nz=1"}, {" clock ", "1"}};
  ASSERT_TRUE(WriteStrings(file, "s", pairs));
  EXPECT_EQ(ReadBytes(file), "[s]\nLeft=15\ntop=30\nclock=1\n; kept\n[t]\nx=1\n");
  EXPECT_NE(tavolen::testing::Inode(file), before) << "a new file renamed over the old one";

  // One name that cannot be stored and none of the keys is written.
  const KeyValue refused[] = {{"left", "45"}, {"a=b", "1"}};
  EXPECT_FALSE(WriteStrings(file, "s", refused));
  EXPECT_FALSE(WriteStrings(file, "s", {}));
  EXPECT_EQ(ReadBytes(file), "[s]\nLeft=15\ntop=30\nclock=1\n; kept\n[t]\nx=1\n");

  // A new file from a seed, in one go as well.
  const KeyValue fresh[] = {{"left", "1"}, {"top", "2"}};
  ASSERT_TRUE(WriteStringsFrom(dir / "new.ini", file, "t", fresh));
  EXPECT_EQ(ReadBytes(dir / "new.ini"), "[s]\nLeft=15\ntop=30\nclock=1\n; kept\n[t]\nx=1\nleft=1\ntop=2\n");
}

TEST(Write, UnchangedValueTouchesNothing) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  WriteBytes(file, "[s]\nk=1\n");
  const ino_t before = Inode(file);
  EXPECT_TRUE(WriteKey(file, "S", "K", "1"));
  EXPECT_EQ(Inode(file), before);
  EXPECT_TRUE(WriteKey(file, "s", "k", "2"));
  EXPECT_NE(Inode(file), before);  // a changed value comes in a new file
}

TEST(Write, LeavesNoTemporaryFilesBehind) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(WriteKey(file, "s", "k", std::to_string(i)));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"tavoln.ini"});
}

TEST(Write, KeepsTheOldFilesPermissions) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  for (const fs::perms mode : {fs::perms(0640), fs::perms(0604), fs::perms(0600)}) {
    WriteBytes(file, "[s]\nk=1\n");
    fs::permissions(file, mode);
    ASSERT_TRUE(WriteKey(file, "s", "k", "2"));
    EXPECT_EQ(fs::status(file).permissions(), mode) << std::oct << static_cast<int>(mode);
    EXPECT_EQ(ReadBytes(file), "[s]\nk=2\n");
  }
}

TEST(Write, NewFileFollowsTheUmask) {
  TempFolder dir;
  const mode_t old = ::umask(027);
  const bool written = WriteKey(dir / "tavoln.ini", "s", "k", "1");
  ::umask(old);
  ASSERT_TRUE(written);
  EXPECT_EQ(fs::status(dir / "tavoln.ini").permissions(), fs::perms(0640));
}

// Under umask 0 the temporary file of a write is still the owner's alone
// from its making to its rename: a watch as another user (the file-system
// ids of its thread changed, as root can) opens none of them for writing,
// and none has a write bit for others. The file made is one the program
// then trusts.
TEST(Write, NoOneElseCanOpenATemporaryFileEvenUnderUmaskZero) {
  TempFolder dir;
  fs::permissions(dir.path(), fs::perms(0755));  // others may look in
  const fs::path file = dir / "tavoln.ini";
  const fs::path seed = dir / "seed.ini";
  WriteBytes(seed, "[big]\nk=" + std::string(1 << 20, 'x') + "\n");  // a slow write
  std::atomic<bool> done{false};
  std::atomic<int> seen{0}, opened{0}, writableByOthers{0};
  std::thread watch([&] {
    const bool asAnother = ::geteuid() == 0;
    if (asAnother) {
      ::setfsgid(FakeAccounts::AnotherUser());
      ::setfsuid(FakeAccounts::AnotherUser());
    }
    while (!done) {
      DIR* listing = ::opendir(dir.path().c_str());
      if (listing == nullptr) continue;
      while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(".tavoln.ini.") || !name.ends_with(".tmp")) continue;
        ++seen;
        struct stat st {};
        if (::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            (st.st_mode & 022) != 0)
          ++writableByOthers;
        if (!asAnother) continue;
        const int fd = ::openat(::dirfd(listing), entry->d_name, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
          ++opened;
          ::close(fd);
        }
      }
      ::closedir(listing);
    }
  });
  const mode_t old = ::umask(0);
  int refused = 0;  // the program's own file, not trusted
  for (int i = 0; i < 200; ++i) {
    if (i % 2 == 0) fs::remove(file);  // a new file, then a replace
    if (!WriteKeyFrom(file, seed, "s", "k", std::to_string(i))) ++refused;
  }
  ::umask(old);
  done = true;
  watch.join();
  EXPECT_EQ(refused, 0);
  ASSERT_GT(seen, 0) << "the watch saw no temporary file";
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(writableByOthers, 0);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
  EXPECT_FALSE(Distrust(file));
  EXPECT_EQ(ReadKey(file, "s", "k", ""), "199");
}

TEST(Write, ThroughASymbolicLinkTheLinkStays) {
  TempFolder dir;
  fs::create_directory(dir / "real");
  WriteBytes(dir / "real" / "tavoln.ini", "[s]\nk=1\n");
  fs::create_symlink("real/tavoln.ini", dir / "tavoln.ini");
  ASSERT_TRUE(WriteKey(dir / "tavoln.ini", "s", "k", "2"));
  EXPECT_TRUE(fs::is_symlink(dir / "tavoln.ini"));
  EXPECT_EQ(ReadBytes(dir / "real" / "tavoln.ini"), "[s]\nk=2\n");
}

TEST(Write, ReadOnlyBitsHoldForEveryUser) {
  // Root may write anything; the bits still say the file is not to change.
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  for (const fs::perms mode : {fs::perms(0444), fs::perms(0400), fs::perms(0)}) {
    WriteBytes(file, "[s]\nk=1\n");
    fs::permissions(file, mode);
    EXPECT_FALSE(CanWrite(file)) << std::oct << static_cast<int>(mode);
    EXPECT_FALSE(WriteKey(file, "s", "k", "2"));
    fs::permissions(file, fs::perms(0600));
    EXPECT_EQ(ReadBytes(file), "[s]\nk=1\n");
    fs::remove(file);
  }
}

// A pid that was in use and is not any more.
pid_t DeadPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST(Write, RemovesLeftoversOfKilledWrites) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  WriteBytes(file, "[s]\nk=1\n");
  const std::string dead = std::to_string(DeadPid());
  const std::string alive = std::to_string(::getppid());
  const std::string big(1 << 20, 'x');
  const std::vector<std::string> gone = {
      ".tavoln.ini." + dead + "-1a2b3c-0.tmp",
      ".tavoln.ini." + dead + "-ff-15.tmp",
  };
  const std::vector<std::string> kept = {
      ".tavoln.ini." + alive + "-1a2b3c-0.tmp",  // its writer may still be at work
      ".tavoln.ini.notes.tmp",
      ".tavoln.ini." + dead + "-xyz-0.tmp",
      ".other.ini." + dead + "-1a-0.tmp",
      "tavoln.ini." + dead + "-1a-0.tmp",
  };
  for (const auto& name : gone) WriteBytes(dir / name, big);
  for (const auto& name : kept) WriteBytes(dir / name, "mine");
  ASSERT_TRUE(WriteKey(file, "s", "k", "2"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = kept;
  expected.push_back("tavoln.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(ReadBytes(file), "[s]\nk=2\n");
}

TEST(Write, KilledWritesNeverCutTheFileAndTheirLeftoversGo) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  const std::string head = "[s]\nk=" + std::string(1 << 20, 'x') + "\n";
  WriteBytes(file, head);
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (unsigned n = 0;; ++n) WriteKey(file, "s", "j", std::to_string(n));
    }
    ::usleep(static_cast<useconds_t>(1000 + round * 1700));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Whole, whenever the kill came: the old text or a complete new one.
    const std::string text = ReadBytes(file);
    ASSERT_TRUE(text.starts_with(head)) << "round " << round;
    ASSERT_TRUE(text == head || (text.substr(head.size()).starts_with("j=") && text.back() == '\n'))
        << "round " << round;
  }
  ASSERT_TRUE(WriteKey(file, "s", "j", "done"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  EXPECT_EQ(ReadBytes(file), head + "j=done\n");
}

TEST(Write, FileSizeLimitFailsTheWriteAndLeavesNothing) {
  // Beyond the limit a write would end the process with SIGXFSZ, its new
  // file half written.
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  WriteBytes(file, "[s]\nk=1\n");
  const pid_t child = ::fork();
  if (child == 0) {
    struct rlimit limit {64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WriteKey(file, "s", "k", std::string(200, 'v')) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must fail";
  EXPECT_EQ(ReadBytes(file), "[s]\nk=1\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(Write, ADanglingLinkStaysALinkAndNothingIsMade) {
  TempFolder dir;
  fs::create_directory(dir / "real");
  for (const char* to : {"real/tavoln.ini", "nowhere/tavoln.ini", "tavoln.ini"}) {  // last: a loop
    fs::create_symlink(to, dir / "tavoln.ini");
    EXPECT_FALSE(CanWrite(dir / "tavoln.ini")) << to;
    EXPECT_FALSE(WriteKey(dir / "tavoln.ini", "s", "k", "1")) << to;
    EXPECT_TRUE(fs::is_symlink(dir / "tavoln.ini")) << to;
    EXPECT_EQ(fs::read_symlink(dir / "tavoln.ini"), to);
    EXPECT_TRUE(fs::is_empty(dir / "real"));
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
    fs::remove(dir / "tavoln.ini");
  }
}

TEST(Write, ThroughALinkTheTargetKeepsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file another group";
  TempFolder dir;
  fs::create_directory(dir / "dotfiles");
  const fs::path real = dir / "dotfiles" / "tavoln.ini";
  WriteBytes(real, "[s]\nk=1\n");
  // Root's file (another user's would not be trusted) of another group.
  ASSERT_EQ(::chown(real.c_str(), 0, 65534), 0);
  fs::permissions(real, fs::perms(0640));
  fs::create_symlink(real, dir / "tavoln.ini");
  ASSERT_TRUE(WriteKey(dir / "tavoln.ini", "s", "k", "2"));
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_TRUE(fs::is_symlink(dir / "tavoln.ini"));
  EXPECT_EQ(ReadBytes(real), "[s]\nk=2\n");
}

TEST(Write, ALinkOfAnotherUserIsNotFollowed) {
  // Planted in a folder others can write to, it could aim a write anywhere.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a link of another user";
  TempFolder dir;
  const fs::path victim = dir / "victim";
  WriteBytes(victim, "root:x:0:0\n");
  fs::create_symlink(victim, dir / "tavoln.ini");
  ASSERT_EQ(::lchown((dir / "tavoln.ini").c_str(), 65534, 65534), 0);
  EXPECT_FALSE(CanWrite(dir / "tavoln.ini"));
  EXPECT_FALSE(WriteKey(dir / "tavoln.ini", "s", "k", "1"));
  EXPECT_EQ(ReadBytes(victim), "root:x:0:0\n");
  EXPECT_TRUE(fs::is_symlink(dir / "tavoln.ini"));
}

TEST(WriteFrom, AnAbsentFileStartsAsTheSeedsCopy) {
  TempFolder dir;
  const fs::path seed = dir / "seed.ini";
  const fs::path file = dir / "tavoln.ini";
  WriteBytes(seed, "; kept\r\n[settings]\r\nclock=1\r\n");
  ASSERT_TRUE(WriteKeyFrom(file, seed, "settings", "top", "300"));
  EXPECT_EQ(ReadBytes(file), "; kept\r\n[settings]\r\nclock=1\r\ntop=300\r\n");
  // Once there, the file is its own.
  ASSERT_TRUE(WriteKeyFrom(file, seed, "settings", "clock", "0"));
  EXPECT_EQ(ReadBytes(file), "; kept\r\n[settings]\r\nclock=0\r\ntop=300\r\n");
  EXPECT_EQ(ReadBytes(seed), "; kept\r\n[settings]\r\nclock=1\r\n");
  // No seed: as WriteString.
  ASSERT_TRUE(WriteKeyFrom(dir / "other.ini", dir / "none.ini", "s", "k", "1"));
  EXPECT_EQ(ReadBytes(dir / "other.ini"), "[s]\nk=1\n");
}

TEST(WriteFailure, NoFolderNoFile) {
  TempFolder dir;
  EXPECT_FALSE(WriteKey(dir / "missing" / "tavoln.ini", "s", "k", "1"));
  EXPECT_FALSE(fs::exists(dir / "missing"));
  // A parent that is a file stops even root.
  WriteBytes(dir / "plain", "x");
  EXPECT_FALSE(WriteKey(dir / "plain" / "tavoln.ini", "s", "k", "1"));
  EXPECT_EQ(ReadBytes(dir / "plain"), "x");
  // So does a file that is a folder.
  fs::create_directory(dir / "folder.ini");
  EXPECT_FALSE(WriteKey(dir / "folder.ini", "s", "k", "1"));
  EXPECT_TRUE(fs::is_empty(dir / "folder.ini"));
}

// Permission cases: as root they run in a child that has dropped root.
class Permissions : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = dir_ / "tavoln.ini";
    WriteBytes(file_, kText);
  }
  void Expect(Outcome expected, const std::function<bool()>& check) {
    const Outcome got = RunUnprivileged(dir_.path(), check);
    if (got == Outcome::Unavailable) GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(got, expected);
  }
  static constexpr std::string_view kText = "; mine\r\n[s]\r\nk=1\r\n";
  TempFolder dir_;
  fs::path file_;
};

TEST_F(Permissions, ReadOnlyFolderWritableFileIsNotRewrittenInPlace) {
  // A rewrite in place that is cut short (a crash, a file-size limit) cuts
  // the file, so where no new file can be made nothing is written.
  fs::permissions(file_, fs::perms(0666));
  fs::permissions(dir_.path(), fs::perms(0555));
  const ino_t before = Inode(file_);
  Expect(Outcome::False, [&] { return CanWrite(file_); });
  Expect(Outcome::False, [&] { return WriteKey(file_, "s", "k", "2"); });
  Expect(Outcome::False, [&] { return WriteKey(file_, "s", "added", "a longer line"); });
  EXPECT_EQ(ReadBytes(file_), kText);
  EXPECT_EQ(Inode(file_), before);
}

TEST_F(Permissions, AnotherUsersFileIsNotTakenOver) {
  // World-writable, but a replace would make it ours: nothing is written.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another owner";
  ASSERT_EQ(::chown(file_.c_str(), 0, 0), 0);
  fs::permissions(file_, fs::perms(0666));
  fs::permissions(dir_.path(), fs::perms(0777));
  Expect(Outcome::False, [&] { return CanWrite(file_); });
  Expect(Outcome::False, [&] { return WriteKey(file_, "s", "k", "2"); });
  struct stat st {};
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(ReadBytes(file_), kText);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

TEST_F(Permissions, ReadOnlyFolderAndFileChangeNothing) {
  fs::permissions(file_, fs::perms(0444));
  fs::permissions(dir_.path(), fs::perms(0555));
  Expect(Outcome::False, [&] { return WriteKey(file_, "s", "k", "2"); });
  EXPECT_EQ(ReadBytes(file_), kText);
}

TEST_F(Permissions, ReadOnlyFileInWritableFolderStaysAsItIs) {
  fs::permissions(file_, fs::perms(0444));
  fs::permissions(dir_.path(), fs::perms(0777));
  Expect(Outcome::False, [&] { return WriteKey(file_, "s", "k", "2"); });
  EXPECT_EQ(ReadBytes(file_), kText);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

TEST_F(Permissions, ReadOnlyFolderTakesNoNewFile) {
  fs::remove(file_);
  fs::permissions(dir_.path(), fs::perms(0555));
  Expect(Outcome::False, [&] { return WriteKey(file_, "s", "k", "2"); });
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(Permissions, UnreadableFileGivesDefaultsAndIsNotOverwritten) {
  fs::permissions(file_, fs::perms(0222));
  fs::permissions(dir_.path(), fs::perms(0777));
  Expect(Outcome::True, [&] { return ReadKey(file_, "s", "k", "dflt") == "dflt"; });
  Expect(Outcome::False, [&] { return WriteKey(file_, "s", "k", "2"); });
  fs::permissions(file_, fs::perms(0644));
  EXPECT_EQ(ReadBytes(file_), kText);
}

}  // namespace
}  // namespace tavolen::profile

namespace tavolen::profile {
namespace {

// --------------------------------------------------- files another user wrote

class Distrusted : public ::testing::Test {
 protected:
  TempFolder dir_;
  const fs::path file_ = dir_ / "tavoln.ini";
  FakeAccounts accounts_;
};

TEST_F(Distrusted, AnotherUsersFileIsNeitherReadNorRewrittenNorCopied) {
  WriteBytes(file_, "[settings]\nshellprog=/shared/helper\n");
  accounts_.GiveToAnotherUser(file_);
  ASSERT_TRUE(Distrust(file_, accounts_));
  EXPECT_EQ(*Distrust(file_, accounts_), file_.string() + " belongs to another user");
  EXPECT_EQ(WhyNotRead(file_, accounts_), Distrust(file_, accounts_));
  EXPECT_EQ(ReadKey(file_, "settings", "shellprog", "calc", 255, accounts_), "calc");
  EXPECT_FALSE(WriteKey(file_, "settings", "clock", "1", accounts_));  // as root too
  EXPECT_EQ(ReadBytes(file_), "[settings]\nshellprog=/shared/helper\n");
  ASSERT_TRUE(WriteKeyFrom(dir_ / "mine.ini", file_, "settings", "clock", "1", accounts_));
  EXPECT_EQ(ReadBytes(dir_ / "mine.ini"), "[settings]\nclock=1\n") << "no copy of its text";
}

TEST_F(Distrusted, ALinkOfAnotherUserIsNotReadEvenToTheUsersOwnFile) {
  WriteBytes(dir_ / "own.ini", "[settings]\nshellprog=/mine\n");
  fs::create_symlink("own.ini", dir_ / "hop");
  fs::create_symlink(dir_ / "hop", file_);
  EXPECT_EQ(ReadKey(file_, "settings", "shellprog", "calc", 255, accounts_), "/mine");
  accounts_.GiveToAnotherUser(dir_ / "hop");  // the second link on the way
  EXPECT_EQ(ReadKey(file_, "settings", "shellprog", "calc", 255, accounts_), "calc");
  EXPECT_EQ(Distrust(file_, accounts_).value_or(""),
            "the link " + (dir_ / "hop").string() + " belongs to another user");
}

TEST_F(Distrusted, EveryFolderUpToTheRootCounts) {
  const fs::path upper = dir_ / "upper";
  const fs::path file = upper / "tavolen" / "tavoln.ini";
  fs::create_directories(file.parent_path());
  WriteBytes(file, "[s]\nk=1\n");
  EXPECT_FALSE(Distrust(file, accounts_));
  fs::permissions(upper, fs::perms(0777));  // anyone may swap what lies below
  EXPECT_EQ(Distrust(file, accounts_).value_or(""),
            "other users can write in the folder " + upper.string());
  EXPECT_EQ(WhyNotRead(file, accounts_), Distrust(file, accounts_));
  EXPECT_EQ(ReadKey(file, "s", "k", "0", 255, accounts_), "0");
  EXPECT_FALSE(WriteKey(file, "s", "k", "2", accounts_));
  EXPECT_FALSE(CanWrite(file, accounts_));
  fs::permissions(upper, fs::perms(01777));  // sticky: no one renames another's entry
  EXPECT_FALSE(Distrust(file, accounts_));
  fs::permissions(upper, fs::perms(0755));
  accounts_.GiveToAnotherUser(upper);
  EXPECT_EQ(Distrust(file, accounts_).value_or(""),
            "the folder " + upper.string() + " belongs to another user");
  EXPECT_EQ(ReadBytes(file), "[s]\nk=1\n");
}

// A folder another user can write, swapped in for the checked one again
// and again (a rename exchange) while the file is read: what it holds is
// never read, whichever folder the check and the open meet.
TEST_F(Distrusted, AFolderSwappedInAfterTheCheckIsNeverRead) {
  const fs::path good = dir_ / "good";
  const fs::path shared = dir_ / "shared";
  fs::create_directory(good);
  fs::create_directory(shared);
  WriteBytes(good / "tavoln.ini", "[s]\nk=1\n");
  WriteBytes(shared / "tavoln.ini", "[s]\nk=666\n");
  fs::permissions(shared, fs::perms(0777));
  std::atomic<bool> done{false};
  std::atomic<int> swaps{0};
  std::thread swapper([&] {
    while (!done) {
      if (::renameat2(AT_FDCWD, good.c_str(), AT_FDCWD, shared.c_str(), RENAME_EXCHANGE) == 0) ++swaps;
    }
  });
  int planted = 0, own = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string value = ReadKey(good / "tavoln.ini", "s", "k", "0");
    planted += value == "666";
    own += value == "1";
  }
  done = true;
  swapper.join();
  if (swaps == 0) GTEST_SKIP() << "no rename exchange on this file system";
  EXPECT_EQ(planted, 0);
  EXPECT_GT(own, 0);
}

TEST_F(Distrusted, WriteBitsForOthersAndSharedFolders) {
  WriteBytes(file_, "[s]\nk=1\n");
  struct Case {
    fs::perms file, folder;
    bool trusted;
  } const cases[] = {
      {fs::perms(0644), fs::perms(0755), true},
      {fs::perms(0600), fs::perms(0700), true},
      {fs::perms(0646), fs::perms(0755), false},
      {fs::perms(0644), fs::perms(0757), false},
      {fs::perms(0644), fs::perms(01777), true},  // the sticky bit: no one swaps our file
  };
  for (const Case& c : cases) {
    fs::permissions(file_, c.file);
    fs::permissions(dir_.path(), c.folder);
    EXPECT_EQ(!Distrust(file_), c.trusted) << std::oct << int(c.file) << " in " << int(c.folder);
    EXPECT_EQ(ReadKey(file_, "s", "k", "0"), c.trusted ? "1" : "0");
  }
  fs::permissions(dir_.path(), fs::perms(0700));
}

TEST_F(Distrusted, AGroupWriteBitCountsUnlessTheGroupHoldsTheOwnerAlone) {
  WriteBytes(file_, "[s]\nk=1\n");
  fs::permissions(file_, fs::perms(0664));
  struct stat st {};
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  accounts_.SayGroupHoldsOwnerAlone(st.st_gid, true);  // a user's private group
  EXPECT_FALSE(Distrust(file_, accounts_));
  EXPECT_EQ(ReadKey(file_, "s", "k", "0", 255, accounts_), "1");
  accounts_.SayGroupHoldsOwnerAlone(st.st_gid, false);  // a group shared with others
  EXPECT_EQ(Distrust(file_, accounts_).value_or(""), "other users can write " + file_.string());
  EXPECT_EQ(ReadKey(file_, "s", "k", "0", 255, accounts_), "0");
  // So for a folder, unless it is sticky.
  fs::permissions(file_, fs::perms(0644));
  fs::permissions(dir_.path(), fs::perms(0775));
  ASSERT_EQ(::stat(dir_.path().c_str(), &st), 0);
  accounts_.SayGroupHoldsOwnerAlone(st.st_gid, false);
  EXPECT_EQ(Distrust(file_, accounts_).value_or(""),
            "other users can write in the folder " + dir_.path().string());
  fs::permissions(dir_.path(), fs::perms(01775));
  EXPECT_FALSE(Distrust(file_, accounts_));
  fs::permissions(dir_.path(), fs::perms(0700));
}

TEST(SystemAccounts, AGroupWithoutAnEntryIsNoPrivateGroup) {
  // Whoever may belong to it cannot be told: its write bit counts.
  gid_t unknown = 40000;
  while (::getgrgid(unknown) != nullptr) ++unknown;
  EXPECT_FALSE(trust::SystemAccounts().GroupHoldsOnly(unknown, ::geteuid()));
}

TEST(WhyNotRead, AFileOverTheLimitIsNamedAndNeverOverwritten) {
  TempFolder dir;
  const fs::path file = dir / "tavoln.ini";
  EXPECT_FALSE(WhyNotRead(file));
  WriteBytes(file, "[s]\nk=1\n");
  EXPECT_FALSE(WhyNotRead(file));
  fs::resize_file(file, maxFileSize + 1);
  EXPECT_EQ(WhyNotRead(file), "it is larger than 16 MiB");
  EXPECT_EQ(ReadKey(file, "s", "k", "0"), "0");
  EXPECT_FALSE(WriteKey(file, "s", "k", "2"));
  EXPECT_EQ(fs::file_size(file), maxFileSize + 1);
}

}  // namespace
}  // namespace tavolen::profile
