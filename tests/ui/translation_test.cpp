// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The translations: each is complete for the catalogue, keeps the lists
// unambiguous and the units' symbols, and the loader chooses one from the
// locale as gettext does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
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
#include "language_fixture.h"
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

// Each compiled translation as the program carries it.
class LanguageFile : public ::testing::TestWithParam<testing::Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(file.load(QStringLiteral(":/i18n/tavolen_%1.qm").arg(QLatin1String(GetParam().chosen))));
  }
  // Empty when the file has no translation for the text.
  QString Catalogue(std::string_view text, const char* place = nullptr) const {
    return file.translate("Catalogue", Text(text).toUtf8(), place);
  }
  QTranslator file;
};

TEST_P(LanguageFile, TranslatesEveryQuantityAndUnit) {
  for (const Quantity& q : tavolen::Catalogue()) {
    EXPECT_FALSE(Catalogue(q.displayName).isEmpty()) << q.displayName;
    for (const Unit& u : q.units) EXPECT_FALSE(Catalogue(u.displayText).isEmpty()) << q.displayName << ": " << u.displayText;
  }
}

// A translated list in which two entries read alike could not be told apart,
// nor mapped back to the one unit the user meant; nor could two boxes of the
// quantities dialog, with its own names.
TEST_P(LanguageFile, KeepsTheListsUnambiguous) {
  for (const char* place : {static_cast<const char*>(nullptr), "quantities dialog"}) {
    QSet<QString> quantities;
    for (const Quantity& q : tavolen::Catalogue()) {
      const QString name = Catalogue(q.displayName, place);
      EXPECT_FALSE(quantities.contains(name)) << q.displayName << (place ? " in the quantities dialog" : "");
      quantities.insert(name);
    }
  }
  for (const Quantity& q : tavolen::Catalogue()) {
    QSet<QString> units;
    for (const Unit& u : q.units) {
      const QString translated = Catalogue(u.displayText);
      EXPECT_FALSE(units.contains(translated)) << q.displayName << ": " << translated.toStdString();
      units.insert(translated);
    }
  }
}

// "foot (ft)" becomes "Fuß (ft)", "pied (ft)": the same groups in
// parentheses, the last one (the symbol) unchanged, but for the few that
// are words, not symbols.
TEST_P(LanguageFile, KeepsTheUnitSymbols) {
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
      const QStringList english = groups(Text(u.displayText)), translated = groups(Catalogue(u.displayText));
      ASSERT_EQ(translated.size(), english.size()) << u.displayText;
      if (!english.isEmpty() && !words.contains(english.last())) {
        EXPECT_EQ(translated.last(), english.last()) << u.displayText;
      }
    }
  }
}

// The access key of every entry of a menu, after translation: one each, and
// no two alike, or Alt and a letter would reach only one of them.
TEST_P(LanguageFile, KeepsTheAccessKeysApartWithinEachMenu) {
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
  static const QRegularExpression key(QStringLiteral("&([^&])"));
  for (const Menu& menu : menus) {
    QSet<QChar> keys;
    for (const char* entry : menu.entries) {
      const QString translated = file.translate(menu.context, entry);
      ASSERT_FALSE(translated.isEmpty()) << entry << " is not translated";
      const QRegularExpressionMatch found = key.match(translated);
      ASSERT_TRUE(found.hasMatch()) << translated.toStdString();
      const QChar letter = found.captured(1).at(0).toLower();
      EXPECT_FALSE(keys.contains(letter)) << translated.toStdString() << " shares its key in " << menu.context;
      keys.insert(letter);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFile, ::testing::ValuesIn(testing::kLanguages), testing::LanguageName);

// The languages the environment asks for, set for one test and put back.
class Locale : public ::testing::Test {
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
      {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
      {{{"LANG", "es_MX.UTF-8"}}, "es"},
      {{{"LANG", "it_CH.UTF-8"}}, "it"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, ""},  // Brazilian is not the Portuguese asked for: English
      {{{"LANG", "nl_NL.UTF-8"}}, ""},  // no Dutch: English
      {{{"LANG", "xx"}}, ""},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, "de"},  // LC_ALL over LANG
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, ""},
      {{{"LANG", "nl_NL.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},  // LC_MESSAGES over LANG
      {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "POSIX"}}, ""},  // and LC_ALL over both
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "nl:de"}}, "de"},  // LANGUAGE's list, first found
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:fr"}}, "it"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, ""},  // the program's English is a language too
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},  // ignored under the C locale
  };
  for (const Case& c : cases) {
    SetUp();
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    EXPECT_EQ(Install(c.environment), QString::fromLatin1(c.chosen)) << described;
    // The windows then read that file, or the English source.
    QTranslator file;
    if (*c.chosen) {
      ASSERT_TRUE(file.load(QStringLiteral(":/i18n/tavolen_%1.qm").arg(QLatin1String(c.chosen))));
    }
    for (const auto& [context, text] : {std::pair{"Catalogue", "Length"}, std::pair{ui::FrmMain::staticMetaObject.className(), "Select quantity:"}}) {
      const QString expected = *c.chosen ? file.translate(context, text) : QString::fromLatin1(text);
      EXPECT_EQ(QCoreApplication::translate(context, text), expected) << described << text;
    }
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

// Qt's own texts (the message boxes' buttons, the line edit's menu) follow
// where the system has Qt's German.
TEST_F(Locale, QtsOwnTextsFollowWhereInstalled) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
    GTEST_SKIP() << "Qt's German translation is not installed (qt6-translations-l10n)";
  ASSERT_EQ(Install({{"LANG", "de_DE.UTF-8"}}), QStringLiteral("de"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  // A second choice replaces the first, Qt's part too.
  SetUp();
  ASSERT_EQ(Install({{"LANG", "nl_NL.UTF-8"}}), QString());
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The languages the program carries, by its compiled translations.
QStringList CarriedLanguages() {
  QStringList languages;
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tavolen_*.qm")}))
    languages << file.mid(8, file.size() - 8 - 3);
  return languages;
}

QString ReadPackagingFile(const char* name) {
  QFile file(QStringLiteral(TAVOLEN_PACKAGING_DIR "/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(file.readAll());
}

// Every language the program carries is in the tests' table, so each is
// walked, measured and checked as the others are.
TEST(Languages, TheTestsKnowEveryLanguageTheProgramCarries) {
  QStringList tested;
  for (const testing::Language& language : testing::kLanguages) tested << QString::fromLatin1(language.chosen);
  QStringList carried = CarriedLanguages();
  tested.sort();
  carried.sort();
  EXPECT_EQ(carried.join(u' ').toStdString(), tested.join(u' ').toStdString());
}

// The menu entry and the software centres' page speak each of them too.
TEST(DesktopFiles, SpeakEveryLanguageTheProgramCarries) {
  const QStringList languages = CarriedLanguages();
  const QString entry = ReadPackagingFile("org.tavolen.Tavolen.desktop");
  const QString metainfo = ReadPackagingFile("org.tavolen.Tavolen.metainfo.xml");
  for (const QString& language : languages) {
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"})
      EXPECT_TRUE(entry.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)))
          << key << "[" << language.toStdString() << "]";
    for (const char* element : {"name", "summary", "keyword"})
      EXPECT_TRUE(metainfo.contains(QStringLiteral("<%1 xml:lang=\"%2\">").arg(QLatin1String(element), language)))
          << element << " " << language.toStdString();
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<lang percentage=\"100\">%1</lang>").arg(language)))
        << language.toStdString();
  }
}

}  // namespace
}  // namespace tavolen
