// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The translations: the German one is complete for the catalogue, keeps the
// lists unambiguous and the units' symbols, and the loader chooses it from
// the locale as gettext does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "ui/frmmain.h"
#include "ui/frmme.h"
#include "ui/frmmetrictable.h"
#include "ui/frmphysconst.h"
#include "ui/frmsetopt.h"
#include "ui/frmsmall.h"
#include "ui/frmunits.h"
#include "ui/helpwindow.h"
#include "ui/translations.h"

namespace tavolen {
namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The compiled German translation as the program carries it.
class GermanFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(german.load(QStringLiteral(":/i18n/tavolen_de.qm"))); }
  // Empty when the file has no translation for the text.
  QString Catalogue(std::string_view text) const { return german.translate("Catalogue", Text(text).toUtf8()); }
  QTranslator german;
};

TEST_F(GermanFile, TranslatesEveryQuantityAndUnit) {
  for (const Quantity& q : tavolen::Catalogue()) {
    EXPECT_FALSE(Catalogue(q.displayName).isEmpty()) << q.displayName;
    for (const Unit& u : q.units) EXPECT_FALSE(Catalogue(u.displayText).isEmpty()) << q.displayName << ": " << u.displayText;
  }
}

// A translated list in which two entries read alike could not be told apart,
// nor mapped back to the one unit the user meant.
TEST_F(GermanFile, KeepsTheListsUnambiguous) {
  QSet<QString> quantities;
  for (const Quantity& q : tavolen::Catalogue()) {
    EXPECT_FALSE(quantities.contains(Catalogue(q.displayName))) << q.displayName;
    quantities.insert(Catalogue(q.displayName));
    QSet<QString> units;
    for (const Unit& u : q.units) {
      const QString german = Catalogue(u.displayText);
      EXPECT_FALSE(units.contains(german)) << q.displayName << ": " << german.toStdString();
      units.insert(german);
    }
  }
}

// "foot (ft)" becomes "Fuß (ft)": the same groups in parentheses, the last
// one (the symbol) unchanged, but for the few that are words, not symbols.
TEST_F(GermanFile, KeepsTheUnitSymbols) {
  static const QRegularExpression group(QStringLiteral("\\(([^()]*)\\)"));
  static const QSet<QString> words = {QStringLiteral("U.S."), QStringLiteral("approx."), QStringLiteral("metric"),
                                      QStringLiteral("broiler")};
  auto groups = [](const QString& text) {
    QStringList found;
    for (auto it = group.globalMatch(text); it.hasNext();) found << it.next().captured(1);
    return found;
  };
  for (const Quantity& q : tavolen::Catalogue()) {
    for (const Unit& u : q.units) {
      const QStringList english = groups(Text(u.displayText)), german = groups(Catalogue(u.displayText));
      ASSERT_EQ(german.size(), english.size()) << u.displayText;
      if (!english.isEmpty() && !words.contains(english.last())) {
        EXPECT_EQ(german.last(), english.last()) << u.displayText;
      }
    }
  }
}

// The languages the environment asks for, set for one test and put back.
class Locale : public testing::Test {
 protected:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    for (const char* name : kNames) {
      if (qEnvironmentVariableIsSet(name)) saved[name] = qgetenv(name);
      qunsetenv(name);
    }
  }
  void TearDown() override {
    for (const char* name : kNames) {
      qunsetenv(name);
      if (saved.count(name)) qputenv(name, saved[name]);
    }
    ui::InstallTranslations(*QCoreApplication::instance());  // back to the test's own locale
  }
  QString Install(const std::map<std::string, std::string>& environment) {
    for (const auto& [name, value] : environment) qputenv(name.c_str(), QByteArray::fromStdString(value));
    return ui::InstallTranslations(*QCoreApplication::instance());
  }
  std::map<std::string, QByteArray> saved;
};

TEST_F(Locale, ChoosesAsGettextDoes) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* chosen;  // "" for English
  };
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT.UTF-8"}}, "de"},  // a German of any country
      {{{"LANG", "de_DE@euro"}}, "de"},
      {{{"LANG", "de"}}, "de"},
      {{{"LANG", "fr_FR.UTF-8"}}, ""},  // no French: English
      {{{"LANG", "xx"}}, ""},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, "de"},  // LC_ALL over LANG
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, ""},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},  // LC_MESSAGES over LANG
      {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "POSIX"}}, ""},  // and LC_ALL over both
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de"}}, "de"},  // LANGUAGE's list, first found
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, ""},  // the program's English is a language too
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},  // ignored under the C locale
  };
  for (const Case& c : cases) {
    SetUp();
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    EXPECT_EQ(Install(c.environment), QString::fromLatin1(c.chosen)) << described;
    const char* length = *c.chosen ? "Länge" : "Length";
    EXPECT_EQ(QCoreApplication::translate("Catalogue", "Length"), QString::fromUtf8(length)) << described;
    EXPECT_EQ(ui::FrmMain::tr("&File"), QString::fromUtf8(*c.chosen ? "&Datei" : "&File")) << described;
  }
}

TEST_F(Locale, GermanShowsEveryCatalogueTextAsTheFileHasIt) {
  ASSERT_EQ(Install({{"LANG", "de_DE.UTF-8"}}), QStringLiteral("de"));
  QTranslator file;
  ASSERT_TRUE(file.load(QStringLiteral(":/i18n/tavolen_de.qm")));
  for (const Quantity& q : tavolen::Catalogue())
    for (const Unit& u : q.units) {
      const QByteArray text = Text(u.displayText).toUtf8();
      EXPECT_EQ(QCoreApplication::translate("Catalogue", text), file.translate("Catalogue", text)) << u.displayText;
    }
}

// Each window's texts sit under the context its tr() looks in: the class's
// qualified name.
TEST_F(Locale, WindowTextsAreUnderTheirClasses) {
  ASSERT_EQ(Install({{"LANG", "de_DE.UTF-8"}}), QStringLiteral("de"));
  struct Case {
    const QMetaObject& window;
    const char* english;
    const char* german;
  };
  const Case cases[] = {
      {ui::FrmMain::staticMetaObject, "Select quantity:", "Größe wählen:"},
      {ui::FrmSetOpt::staticMetaObject, "&Cancel", "&Abbrechen"},
      {ui::FrmUnits::staticMetaObject, "&Deselect All", "Alle a&bwählen"},
      {ui::FrmSmall::staticMetaObject, "Small (press Esc or click below to return)",
       "Kompakt (Esc oder ein Klick unten führt zurück)"},
      {ui::FrmMe::staticMetaObject, "&Done", "&Fertig"},
      {ui::HelpWindow::staticMetaObject, "&Back", "&Zurück"},
      {ui::FrmPhysConst::staticMetaObject, "Radius of earth", "Erdradius"},
      {ui::FrmMetricTable::staticMetaObject, "micro", "Mikro"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.window.tr(c.english, nullptr), QString::fromUtf8(c.german)) << c.window.className() << ": " << c.english;
}

// The access key of every entry of a menu, after translation: one each, and
// no two alike, or Alt and a letter would reach only one of them.
TEST_F(Locale, AccessKeysStayApartWithinEachMenu) {
  ASSERT_EQ(Install({{"LANG", "de_DE.UTF-8"}}), QStringLiteral("de"));
  struct Menu {
    const char* context;
    std::vector<const char*> entries;
  };
  const char* main = ui::FrmMain::staticMetaObject.className();
  const char* table = "TableMenus";  // both table windows' menus
  const Menu menus[] = {
      {main, {"&File", "&Edit", "&View", "&Always On Top", "&Small...", "&Help"}},
      {main, {"&Clock", "&Set Options...", "E&xit"}},
      {main, {"O&n", "O&ff"}},
      {main, {"&Copy converted result", "&Paste"}},
      {main, {"&Physical Constants...", "&Metric Prefix Table...", "&Run Shell Program..."}},
      {main, {"&Contents", "Help &with Help", "&About %1..."}},
      {main, {"&Physical Constants...", "&Metric Prefix Table...", "&Set Options...", "&Copy converted result",
              "&Paste", "&Small...", "&E&xit"}},  // the pop-up menu
      {table, {"&Back...", "&Size", "&Always on top"}},
      {table, {"&Full Table", "&Small"}},
      {table, {"O&n", "O&ff"}},
      {ui::FrmSetOpt::staticMetaObject.className(), {"Load &Metric Prefix Table", "Load &Physical Constant Table",
                                          "&Select shell application...", "&OK", "&Cancel", "Change &units available..."}},
      {ui::FrmUnits::staticMetaObject.className(), {"&Select All", "&Deselect All", "&OK", "&Cancel"}},
      {ui::HelpWindow::staticMetaObject.className(), {"&Back", "&Forward", "&Contents", "&Search:"}},
  };
  QTranslator file;
  ASSERT_TRUE(file.load(QStringLiteral(":/i18n/tavolen_de.qm")));
  static const QRegularExpression key(QStringLiteral("&([^&])"));
  for (const Menu& menu : menus) {
    QSet<QChar> keys;
    for (const char* entry : menu.entries) {
      const QString german = QCoreApplication::translate(menu.context, entry);
      ASSERT_FALSE(file.translate(menu.context, entry).isEmpty()) << entry << " is not translated";
      const QRegularExpressionMatch found = key.match(german);
      ASSERT_TRUE(found.hasMatch()) << german.toStdString();
      const QChar letter = found.captured(1).at(0).toLower();
      EXPECT_FALSE(keys.contains(letter)) << german.toStdString() << " shares its key in " << menu.context;
      keys.insert(letter);
    }
  }
}

// Qt's own texts (the message boxes' buttons, the line edit's menu) follow
// where the system has Qt's German.
TEST_F(Locale, QtsOwnTextsFollowWhereInstalled) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
    GTEST_SKIP() << "Qt's German translation is not installed (qt6-translations-l10n)";
  ASSERT_EQ(Install({{"LANG", "de_DE.UTF-8"}}), QStringLiteral("de"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  // A second choice replaces the first, Qt's part too.
  SetUp();
  ASSERT_EQ(Install({{"LANG", "fr_FR.UTF-8"}}), QString());
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace tavolen
