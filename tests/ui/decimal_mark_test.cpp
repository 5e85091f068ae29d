// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The decimal comma where the session's locale writes one: typed, shown,
// copied, pasted and in the compact view; and the point everywhere else.
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QtTest>

#include "main_window_fixture.h"
#include "ui/decimal_mark.h"
#include "ui/frmsmall.h"

namespace tavolen {
namespace {

// The program's locale for one case; the one before comes back after it.
class SessionLocale {
 public:
  explicit SessionLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~SessionLocale() { QLocale::setDefault(before_); }
  SessionLocale(const SessionLocale&) = delete;
  SessionLocale& operator=(const SessionLocale&) = delete;

 private:
  QLocale before_;
};

class DecimalMarkWindow : public testing::MainWindowFixture {
 protected:
  void OpenInLength() {
    Open();
    Choose(QStringLiteral("Length"), QStringLiteral("kilometre (km)"), QStringLiteral("metre (m)"));
  }
  QString CompactResult() {
    Find<QAction>("mnuview2small")->trigger();
    ui::FrmSmall* small = app->compactView();
    if (small == nullptr) return QStringLiteral("no compact view");
    auto* label = small->findChild<QLabel*>(QStringLiteral("lbl6"));
    return label ? label->text() : QStringLiteral("no result label");
  }
};

TEST(SessionDecimalMark, IsTheLocalesOwn) {
  const struct {
    QLocale locale;
    DecimalMark mark;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), DecimalMark::Comma},
      {QLocale(QLocale::German, QLocale::Switzerland), DecimalMark::Point},  // the Swiss write a point
      {QLocale(QLocale::French, QLocale::France), DecimalMark::Comma},
      {QLocale(QLocale::English, QLocale::UnitedStates), DecimalMark::Point},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), DecimalMark::Point},
      {QLocale::c(), DecimalMark::Point},
  };
  for (const auto& c : cases) {
    const SessionLocale session(c.locale);
    EXPECT_EQ(ui::SessionDecimalMark(), c.mark) << c.locale.name().toStdString();
  }
}

TEST_F(DecimalMarkWindow, GermanReadsTheCommaAndThePointAndWritesTheComma) {
  const SessionLocale german(QLocale(QLocale::German, QLocale::Germany));
  OpenInLength();
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"1,5", "1500,000"},  {"1.5", "1500,000"}, {",0005", ",500"},       {"123456789,012", "1,235E+11"},
      {"-2,25", "-2250,000"}, {" 1,5 ", "1500,000"}, {"1,5e3", "1500000,000"},
  };
  for (const auto& c : cases) {
    Value()->clear();
    Type(QString::fromUtf8(c.typed));
    EXPECT_EQ(Result(), QString::fromUtf8(c.shown)) << c.typed;
  }
  // Not numbers, so the last result stays: a comma and a point, grouping.
  for (const char* typed : {"1,2.3", "1.000,5", "1,000,000", ",", "1,5,"}) {
    Value()->setText(QStringLiteral("2"));
    Value()->setText(QString::fromUtf8(typed));
    EXPECT_EQ(Result(), QStringLiteral("2000,000")) << typed;
  }
}

TEST_F(DecimalMarkWindow, GermanMassReadsTheCommaLeniently) {
  const SessionLocale german(QLocale(QLocale::German, QLocale::Germany));
  Open();
  Choose(QStringLiteral("Mass"), QStringLiteral("pound (lb)"), QStringLiteral("ounce (oz)"));
  Type(QStringLiteral("1,5 lb"));
  EXPECT_EQ(Result(), QStringLiteral("24,000"));
}

TEST_F(DecimalMarkWindow, GermanCopyPasteAndTheCompactViewKeepTheComma) {
  const SessionLocale german(QLocale(QLocale::German, QLocale::Germany));
  OpenInLength();
  Type(QStringLiteral("1,5"));
  Find<QAction>("mnueditedit0")->trigger();
  EXPECT_EQ(fake.clipboard, QStringLiteral("1500,000"));
  fake.clipboard = QStringLiteral("2,25");
  Find<QAction>("mnueditedit1")->trigger();
  EXPECT_EQ(Value()->text(), QStringLiteral("2,25"));
  EXPECT_EQ(Result(), QStringLiteral("2250,000"));
  // A copied result pasted back reads as the number it shows.
  Find<QAction>("mnueditedit0")->trigger();
  Find<QAction>("mnueditedit1")->trigger();
  EXPECT_EQ(Value()->text(), QStringLiteral("2250,000"));
  EXPECT_EQ(Result(), QStringLiteral("2250000,000"));
  EXPECT_EQ(CompactResult(), QStringLiteral("2250000,000"));
}

TEST_F(DecimalMarkWindow, EnglishKeepsThePointAndRefusesTheComma) {
  const SessionLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  OpenInLength();
  Type(QStringLiteral("1.5"));
  EXPECT_EQ(Result(), QStringLiteral("1500.000"));
  Value()->setText(QStringLiteral("2"));
  Value()->setText(QStringLiteral("2,5"));  // no number in English: the last result stays
  EXPECT_EQ(Result(), QStringLiteral("2000.000"));
  Find<QAction>("mnueditedit0")->trigger();
  EXPECT_EQ(fake.clipboard, QStringLiteral("2000.000"));
  EXPECT_EQ(CompactResult(), QStringLiteral("2000.000"));
}

}  // namespace
}  // namespace tavolen
