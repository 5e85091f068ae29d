// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program in each of its languages, as a user with LANG=de_DE.UTF-8
// (fr_FR, es_ES, it_IT, pt_BR) sees it: every window walked for texts still
// in English, the captions fitting the fixed layouts, and the same
// conversions and settings file as in English.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dialog_fixture.h"
#include "language_fixture.h"
#include "platform/qt_services.h"
#include "settings/settings.h"
#include "tavolen/version.h"
#include "ui/catalogue_text.h"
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

using platform::Answer;
using testing::Language;
using testing::WhenModal;

// Texts that read the same in a language as in English: the program's name,
// symbols and figures, unit names that are the same word in every language
// (those named after people and a few international ones), and the
// language's own short list.
bool SameAsEnglish(const QString& text, const Language& language) {
  static const QSet<QString> same = {
      QStringLiteral("Tavolen"), QStringLiteral("Tavolen 3.0"),  // the program's name
      QStringLiteral("OK"),                                      // a button word in all of them
      QStringLiteral("psi (lbf/in²)"), QStringLiteral("(Btu·in/h·ft²·°F)")};
  // The constants' units and values and the prefixes' symbols: symbols,
  // the same in every language.
  static const QSet<QString> symbols = {
      QStringLiteral("kg"),  QStringLiteral("g"),   QStringLiteral("mol"), QStringLiteral("J"),
      QStringLiteral("K"),   QStringLiteral("N"),   QStringLiteral("m"),   QStringLiteral("C"),
      QStringLiteral("L"),   QStringLiteral("atm"), QStringLiteral("H"),   QStringLiteral("s"),
      QStringLiteral("PiE"), QStringLiteral("E"),   QStringLiteral("P"),   QStringLiteral("T"),
      QStringLiteral("G"),   QStringLiteral("M"),   QStringLiteral("k"),   QStringLiteral("h"),
      QStringLiteral("da"),  QStringLiteral("d"),   QStringLiteral("c"),   QStringLiteral("µ"),
      QStringLiteral("n"),   QStringLiteral("p"),   QStringLiteral("f"),   QStringLiteral("a"),
      QStringLiteral("Pi")};  // and pi, the same word in all of them
  // Unit names these languages write as English does, lower case: the SI's
  // and the CGS system's, most of them named after people, with or without
  // a prefix, and the English units they borrow as they are.
  // The SI's prefixes are named as in English too (the metric prefix table).
  static const QRegularExpression name(QRegularExpression::anchoredPattern(QStringLiteral(
      "(exa|peta|tera|giga|mega|kilo|hecto|deci|centi|milli|micro|nano|pico|femto|atto|stat|ab)?"
      "(newton|joule|watt|ampere|coulomb|farad|faraday|siemens|mho|weber|tesla|gauss|maxwell|gilbert|"
      "oersted|lambert|stokes|poise|franklin|pascal|lux|phot|torr|barn|apostilb|radian|parsec|gamma|reyn|"
      "kip|poundal|slug|stone|furlong|mil|acre|grain)?")));
  QString plain = text;
  plain.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
  if (same.contains(plain)) return true;
  for (const char* own : language.same)
    if (text == QString::fromUtf8(own)) return true;
  // Paths (the shell program's) and compound symbols ("m/s") are data, not
  // words; so are a unit's symbols in parentheses.
  plain.remove(QRegularExpression(QStringLiteral("\\S*[/\\\\]\\S*")));
  plain.remove(QRegularExpression(QStringLiteral("\\([^()]*\\)")));
  static const QRegularExpression word(QStringLiteral("\\p{L}+"));
  for (auto it = word.globalMatch(plain); it.hasNext();) {
    const QString found = it.next().captured();
    if (!symbols.contains(found) && !name.match(found).hasMatch()) return false;
  }
  return true;  // figures, symbols and such names only
}

// One text a window shows or gives a screen reader, and where.
struct Seen {
  std::string where;
  QString text;
};
using Texts = std::vector<Seen>;

void Add(Texts& out, const std::string& where, const QString& text) {
  if (!text.trimmed().isEmpty()) out.push_back({where, text});
}

std::string Where(const QObject* object) {
  std::string path;
  for (const QObject* o = object; o != nullptr; o = o->parent()) {
    const QString name = o->objectName().isEmpty()
                             ? QString::fromLatin1(o->metaObject()->className())
                             : o->objectName();
    path = name.toStdString() + (path.empty() ? "" : "/" + path);
    if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow()) break;
  }
  return path;
}

// Every text of a window: titles, captions, list entries, menus, tips and
// what a screen reader reads.
void Walk(QWidget* window, Texts& out) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    const std::string at = Where(w);
    if (w->isWindow()) Add(out, at + " (title)", w->windowTitle());
    Add(out, at + " (tool tip)", w->toolTip());
    Add(out, at + " (status tip)", w->statusTip());
    Add(out, at + " (what's this)", w->whatsThis());
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
      Add(out, at + " (accessible name)", a->text(QAccessible::Name));
      Add(out, at + " (accessible description)", a->text(QAccessible::Description));
    }
    if (auto* label = qobject_cast<QLabel*>(w)) Add(out, at, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) Add(out, at, button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) Add(out, at, group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
      Add(out, at + " (placeholder)", edit->placeholderText());
    if (auto* menu = qobject_cast<QMenu*>(w)) Add(out, at + " (title)", menu->title());
    if (auto* list = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < list->count(); ++i) Add(out, at + " (entry)", list->itemText(i));
  }
  for (const QAction* action : window->findChildren<QAction*>()) {
    if (action->isSeparator()) continue;
    Add(out, Where(action), action->text());
    Add(out, Where(action) + " (tool tip)", action->toolTip());
    Add(out, Where(action) + " (status tip)", action->statusTip());
  }
}

// Typed as the language's keyboard types it: "ä" is one key with its text.
// A list's search joins keys typed within the keyboard interval; the first
// key goes with the interval at nothing, a moment after the last, and the
// rest with one longer than any test, so each typing starts a search of
// its own without waiting the interval out.
void TypeKeys(QWidget* widget, const QString& text) {
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(0);
  bool first = true;
  for (const QChar c : text) {
    const int delay = first ? 2 : -1;
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1(), Qt::NoModifier, delay);
    } else {
      if (first) QTest::qWait(delay);
      QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    if (first) QApplication::setKeyboardInputInterval(3600 * 1000);
    first = false;
  }
  QApplication::setKeyboardInputInterval(interval);
}

class Languages : public testing::LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    savedShell = shellProgram;
    savedPlaces = decimalPlaces;
  }
  void TearDown() override {
    LanguageTest::TearDown();
    shellProgram = savedShell;
    decimalPlaces = savedPlaces;
  }

  // An entry by the catalogue's own text, whatever the list shows.
  void PickCatalogue(const char* list, const char* text) {
    QComboBox* box = List(list);
    const int index = box->findData(QString::fromUtf8(text), ui::CatalogueRole);
    ASSERT_GE(index, 0) << text;
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // A message box the next step shows, answered.
  void Expect(Answer answer, const std::function<void()>& step) {
    fake.answers = {answer};
    const std::size_t before = fake.asked.size();
    step();
    EXPECT_EQ(fake.asked.size(), before + 1) << "one message";
  }

  // Every window of the program opened, walked and closed, every message
  // the user can meet shown.
  Texts WalkEveryWindow() {
    Texts out;
    fake.screenWidth = 640;  // "&Small..." enabled
    OpenMain();
    // Messages of the main window.
    Expect(Answer::Ok, [&] { main->CheckSelection(); });
    Expect(Answer::Ok, [&] { main->CopyResult(); });
    fake.clipboard.clear();
    Expect(Answer::Ok, [&] { main->PasteValue(); });
    PickCatalogue("cboquantity", "Length");
    PickCatalogue("cbounit1", "kilometre (km)");
    PickCatalogue("cbounit2", "millimetre (mm)");
    Expect(Answer::Ok, [&] { Type(QStringLiteral("1E308")); });
    shellProgram.clear();
    Expect(Answer::Ok, [&] { app->RunShellProgram(); });
    shellProgram = fake.folder.filePath(QStringLiteral("missing")).toStdString();
    Expect(Answer::Ok, [&] { app->RunShellProgram(); });
    {
      QFile plain(fake.folder.filePath(QStringLiteral("plain")));
      EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
      shellProgram = plain.fileName().toStdString();
    }
    Expect(Answer::Ok, [&] { app->RunShellProgram(); });  // not runnable
    Expect(Answer::No, [&] { app->ConfirmExit(); });

    // The lists: every quantity's units.
    QComboBox* quantities = List("cboquantity");
    for (int i = 0; i < quantities->count(); ++i) {
      quantities->setCurrentIndex(i);
      emit quantities->activated(i);
      for (const char* list : {"cbounit1", "cbounit2"})
        for (const QString& unit : Items(list))
          Add(out, std::string("frmmain/") + list + " (entry)", unit);
    }
    PickCatalogue("cboquantity", "Length");
    PickCatalogue("cbounit1", "foot (ft)");
    PickCatalogue("cbounit2", "metre (m)");
    Type(QStringLiteral("3"));
    Walk(main.get(), out);

    // The compact view, with its snapshot of the main window.
    app->ShowSmall();
    if (ui::FrmSmall* small = app->compactView()) {
      Walk(small, out);
      small->ReturnToMain();
    }

    // The options dialog and its messages.
    app->ShowOptions(false);
    ui::FrmSetOpt* options = app->options();
    EXPECT_NE(options, nullptr);
    if (options != nullptr) {
      Walk(options, out);
      auto* places = In<QLineEdit>(options, QStringLiteral("txt1"));
      auto* ok = In<QPushButton>(options, QStringLiteral("cdmok"));
      for (const char* typed : {"", "x", "7"}) {
        places->setText(QString::fromLatin1(typed));
        Expect(Answer::Ok, [&] { ok->click(); });
      }
      auto* choose = In<QPushButton>(options, QStringLiteral("cmddialog"));
      fake.chosenFile = QStringLiteral("/") + QString(300, u'x');
      Expect(Answer::Ok, [&] { choose->click(); });
      fake.chosenFile = QStringLiteral("/bin/sh ");
      Expect(Answer::Ok, [&] { choose->click(); });
      for (const platform::FileRequest& request : fake.fileRequests) {
        Add(out, "file chooser (title)", request.title);
        Add(out, "file chooser (filter)", request.filterName);
      }
      options->reject();
    }

    ui::FrmUnits units(main.get());
    units.show();
    Walk(&units, out);

    auto constants = MakeTable<ui::FrmPhysConst>();
    constants->ShowForward();
    Walk(constants.get(), out);
    auto prefixes = MakeTable<ui::FrmMetricTable>();
    prefixes->ShowForward();
    Walk(prefixes.get(), out);
    for (const auto& row : prefixes->Cells())
      for (const auto& cell : row) Add(out, "frmmetrictable/Image1 (drawn)", cell.text);

    ui::FrmMe about(main.get());
    about.show();
    Walk(&about, out);

    ui::HelpWindow help;
    help.Open(QString::fromLatin1(ui::HelpWindow::kContents));
    help.Find(QStringLiteral("nowhere-in-the-help"));
    Walk(&help, out);
    // And every page of the book, paragraph by paragraph, but for its
    // code (commands, keys of the settings file) in a fixed-pitch font.
    for (const QString& page : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")})) {
      help.Open(QStringLiteral("qrc:/help/") + page);
      for (QTextBlock block = help.browser()->document()->begin(); block.isValid(); block = block.next()) {
        QString words;
        for (auto it = block.begin(); !it.atEnd(); ++it)
          if (!QFontInfo(it.fragment().charFormat().font()).fixedPitch()) words += it.fragment().text();
        Add(out, "help/" + page.toStdString(), words);
      }
    }

    for (const platform::Message& message : fake.asked) {
      Add(out, "message", message.text);
      Add(out, "message (title)", message.title);
    }
    return out;
  }

  std::string savedShell;
  std::int16_t savedPlaces = 3;
};

TEST_P(Languages, NoWindowShowsEnglishLeft) {
  SpeakEnglish();
  QSet<QString> english;
  for (const Seen& seen : WalkEveryWindow()) english.insert(seen.text);
  main.reset();
  fake.asked.clear();
  fake.fileRequests.clear();

  SpeakIt();
  const Texts translated = WalkEveryWindow();
  EXPECT_GT(translated.size(), 600u) << "every window was walked";
  std::set<std::string> reported;
  for (const Seen& seen : translated) {
    if (!english.contains(seen.text) || SameAsEnglish(seen.text, GetParam())) continue;
    const std::string line = seen.where + ": " + seen.text.toStdString();
    if (reported.insert(line).second) ADD_FAILURE() << "still English: " << line;
  }
}

// A translated name never changes what is converted nor what is written.
TEST_P(Languages, ConvertsAndWritesAsInEnglish) {
  struct Run {
    QStringList results;
    QByteArray ini;
  };
  Run runs[2];  // English, then the language
  for (int which : {0, 1}) {
    if (which == 0) SpeakEnglish(); else SpeakIt();
    QFile::remove(fake.IniPath());
    OpenMain();
    Run& run = runs[which];
    struct Conversion {
      const char* quantity;
      const char* from;  // typed into the closed unit lists
      const char* to;
      const char* value;
    };
    for (const Conversion& c : {Conversion{"Length", "ft", "cm", "12.5"},
                                Conversion{"Pressure and Stress", "atm", "psi", "123"}}) {
      // The quantity by the first letters of its shown name, the units by
      // their symbols, the value typed: the keyboard alone.
      List("cboquantity")->setFocus();
      TypeKeys(List("cboquantity"), ui::CatalogueText(c.quantity).left(4));
      EXPECT_EQ(ui::ChosenCatalogueText(List("cboquantity")), c.quantity);
      QTest::keyClick(List("cboquantity"), Qt::Key_Tab);
      TypeKeys(List("cbounit1"), QString::fromUtf8(c.from));
      QTest::keyClick(List("cbounit1"), Qt::Key_Tab);
      TypeKeys(List("cbounit2"), QString::fromUtf8(c.to));
      QTest::keyClick(List("cbounit2"), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), Value());
      Value()->selectAll();
      QTest::keyClicks(Value(), QString::fromLatin1(c.value));
      run.results << ui::CatalogueText(c.quantity) + u' ' +
                         QString::fromStdString(ui::ChosenCatalogueText(List("cbounit1"))) + u' ' +
                         QString::fromStdString(ui::ChosenCatalogueText(List("cbounit2"))) + u' ' +
                         Result();
    }
    // Options and quantities chosen in the dialogs, then the program ends.
    app->ShowOptions(false);
    ui::FrmSetOpt* options = app->options();
    ASSERT_NE(options, nullptr);
    In<QCheckBox>(options, QStringLiteral("chkmetric"))->setChecked(true);
    In<QLineEdit>(options, QStringLiteral("txt1"))->setText(QStringLiteral("2"));
    WhenModal<ui::FrmUnits>([&](ui::FrmUnits* units) {
      for (int box : {0, 7, 31})
        In<QCheckBox>(units, QStringLiteral("chkunits%1").arg(box))->setChecked(false);
      In<QPushButton>(units, QStringLiteral("cdmok"))->click();
    });
    In<QPushButton>(options, QStringLiteral("cmdchangeunits"))->click();
    In<QPushButton>(options, QStringLiteral("cdmok"))->click();
    app->ExitApplication();
    run.ini = ReadIni();
    main.reset();
    // The end asked the event loop to quit: a loop run here takes that, so
    // the next language's dialogs still run theirs.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
  }
  const QStringList english = runs[0].results, translated = runs[1].results;
  ASSERT_EQ(english.size(), 2);
  EXPECT_TRUE(english[0].endsWith(QStringLiteral("foot (ft) centimetre (cm) 381.000")))
      << english[0].toStdString();
  EXPECT_TRUE(english[1].endsWith(QStringLiteral("atmospheres (atm) psi (lbf/in²) 1807.602")))
      << english[1].toStdString();
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(translated[i].section(u' ', -4), english[i].section(u' ', -4)) << translated[i].toStdString();
  EXPECT_TRUE(translated[0].startsWith(QString::fromUtf8(GetParam().length) + u' ')) << "the translated list was used";
  EXPECT_FALSE(runs[0].ini.isEmpty());
  EXPECT_TRUE(runs[0].ini.contains("[units]"));
  EXPECT_EQ(runs[1].ini.toStdString(), runs[0].ini.toStdString());
}

// Qt's own message box buttons in the language, where the system has Qt's
// translation for it.
TEST_P(Languages, MessageBoxesSpeakItToo) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                     QString::fromLatin1(GetParam().chosen) + QStringLiteral(".qm")))
    GTEST_SKIP() << "Qt's translation is not installed (qt6-translations-l10n)";
  QStringList buttons[2];  // English, then the language
  for (int which : {0, 1}) {
    if (which == 0) SpeakEnglish(); else SpeakIt();
    OpenMain();
    platform::QtServices services;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      for (QAbstractButton* button : box->buttons()) buttons[which] << button->text();
      box->reject();
    });
    services.ShowMessage(main.get(), {ui::FrmMain::tr("Are you sure you want to exit Tavolen 2.0?"),
                                      ui::FrmMain::tr("See Ya!"), platform::Icon::Stop,
                                      platform::Buttons::YesNoCancel, Answer::Yes});
    main.reset();
  }
  ASSERT_EQ(buttons[0].size(), 3);
  ASSERT_EQ(buttons[1].size(), 3);
  // "No" is Spanish and Italian too: the buttons together differ.
  EXPECT_NE(buttons[1], buttons[0]) << buttons[1].join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Languages, ::testing::ValuesIn(testing::kLanguages), testing::LanguageName);

}  // namespace
}  // namespace tavolen
