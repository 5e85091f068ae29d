// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program in German, as a user with LANG=de_DE.UTF-8 sees it: every
// window walked for texts still in English, the captions fitting the fixed
// layouts, and the same conversions and settings file as in English.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dialog_fixture.h"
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
using testing::WhenModal;

constexpr const char* kGerman = "de_DE.UTF-8";
constexpr const char* kEnglish = "C.UTF-8";

// Texts that read the same in German, said why.
bool SameInGerman(const QString& text) {
  static const QSet<QString> same = {
      QStringLiteral("Tavolen"), QStringLiteral("Tavolen 3.0"),  // the program's name
      QStringLiteral("Version " TAVOLEN_VERSION),                // "Version" is German too
      QStringLiteral("OK"),                                      // a German button word
      QStringLiteral("Symbol"),                                  // a German word too
      // Units named after people, or by their symbol alone.
      QStringLiteral("Galileo (Gal)"), QStringLiteral("Kelvin (K)"),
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
      QStringLiteral("Pi")};  // and pi, the same word in German
  QString plain = text;
  plain.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
  if (same.contains(plain)) return true;
  // Paths (the shell program's) and compound symbols ("m/s") are data, not words.
  plain.remove(QRegularExpression(QStringLiteral("\\S*[/\\\\]\\S*")));
  static const QRegularExpression word(QStringLiteral("\\p{L}+"));
  for (auto it = word.globalMatch(plain); it.hasNext();)
    if (!symbols.contains(it.next().captured())) return false;
  return true;  // figures and symbols only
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
// what a screen reader reads. The help book's pages are not walked: they
// stay English for now.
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

// Typed as a German keyboard types it: "ä" is one key with its text.
void TypeKeys(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

class German : public testing::DialogTest {
 protected:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    DialogTest::SetUp();
    for (const char* name : kNames)
      if (qEnvironmentVariableIsSet(name)) saved[name] = qgetenv(name);
    savedShell = shellProgram;
    savedPlaces = decimalPlaces;
  }
  void TearDown() override {
    DialogTest::TearDown();
    for (const char* name : kNames) {
      qunsetenv(name);
      if (saved.count(name)) qputenv(name, saved[name]);
    }
    ui::InstallTranslations(*QCoreApplication::instance());
    shellProgram = savedShell;
    decimalPlaces = savedPlaces;
  }
  // The language as the user's environment names it, LC_ALL unset.
  static void Speak(const char* lang) {
    for (const char* name : kNames) qunsetenv(name);
    qputenv("LANG", lang);
    const QString chosen = ui::InstallTranslations(*QCoreApplication::instance());
    ASSERT_EQ(chosen, QString::fromLatin1(std::string_view(lang) == kGerman ? "de" : "")) << lang;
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

    for (const platform::Message& message : fake.asked) {
      Add(out, "message", message.text);
      Add(out, "message (title)", message.title);
    }
    return out;
  }

  std::map<std::string, QByteArray> saved;
  std::string savedShell;
  std::int16_t savedPlaces = 3;
};

TEST_F(German, NoWindowShowsEnglishLeft) {
  Speak(kEnglish);
  QSet<QString> english;
  for (const Seen& seen : WalkEveryWindow()) english.insert(seen.text);
  main.reset();
  fake.asked.clear();
  fake.fileRequests.clear();

  Speak(kGerman);
  const Texts german = WalkEveryWindow();
  EXPECT_GT(german.size(), 600u) << "every window was walked";
  std::set<std::string> reported;
  for (const Seen& seen : german) {
    if (!english.contains(seen.text) || SameInGerman(seen.text)) continue;
    const std::string line = seen.where + ": " + seen.text.toStdString();
    if (reported.insert(line).second) ADD_FAILURE() << "still English: " << line;
  }
}

// German captions are longer, the layouts the same fixed twips.
TEST_F(German, CaptionsFitTheFixedLayouts) {
  for (const char* lang : {kEnglish, kGerman}) {
    SCOPED_TRACE(lang);
    Speak(lang);
    OpenMain();
    ExpectCaptionsFit(main.get(), {QStringLiteral("lblconv"), QStringLiteral("lblclock")});
    // Every entry of the menu bar on the bar, none behind its "more" button.
    QMenuBar* bar = main->menuBar();
    for (QAction* entry : bar->actions())
      EXPECT_LE(bar->actionGeometry(entry).right(),
                bar->width() - 1 - bar->style()->pixelMetric(QStyle::PM_MenuBarHMargin))
          << entry->text().toStdString();
    app->ShowOptions(false);
    ASSERT_NE(app->options(), nullptr);
    ExpectCaptionsFit(app->options(), {QStringLiteral("lblshellname")});
    app->options()->reject();
    {
      ui::FrmUnits units(main.get());
      units.show();
      ExpectCaptionsFit(&units);
      ui::FrmMe about(main.get());
      about.show();
      ExpectCaptionsFit(&about);
      ui::HelpWindow help;
      help.show();
      for (const QPushButton* button :
           help.findChildren<QPushButton*>())  // its own, not Qt's tool buttons
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    }
    auto constants = MakeTable<ui::FrmPhysConst>();
    constants->ShowForward();
    ExpectCaptionsFit(constants.get());
    auto prefixes = MakeTable<ui::FrmMetricTable>();
    prefixes->ShowForward();
    auto* picture = In<QWidget>(prefixes.get(), QStringLiteral("Image1"));
    for (const auto& row : prefixes->Cells())
      for (const auto& cell : row)
        EXPECT_LE(cell.box.right(), picture->width()) << cell.text.toStdString();
    // The compact view with the longest names it can show.
    Choose(ui::CatalogueText("Magnetomotive Force"), {}, {});
    List("cbounit1")->setCurrentIndex(0);
    List("cbounit2")->setCurrentIndex(List("cbounit2")->count() - 1);
    app->ShowSmall();
    ASSERT_NE(app->compactView(), nullptr);
    for (const QLabel* label : app->compactView()->findChildren<QLabel*>())
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
          << label->text().toStdString();
    app->compactView()->ReturnToMain();
    main.reset();
  }
}

// A translated name never changes what is converted nor what is written.
TEST_F(German, ConvertsAndWritesAsInEnglish) {
  struct Run {
    QStringList results;
    QByteArray ini;
  };
  std::map<std::string, Run> runs;
  for (const char* lang : {kEnglish, kGerman}) {
    SCOPED_TRACE(lang);
    Speak(lang);
    QFile::remove(fake.IniPath());
    OpenMain();
    Run& run = runs[lang];
    struct Conversion {
      const char* quantity;
      const char* from;  // typed into the closed unit lists
      const char* to;
      const char* value;
    };
    for (const Conversion& c : {Conversion{"Length", "ft", "cm", "12.5"},
                                Conversion{"Pressure and Stress", "atm", "psi", "123"}}) {
      // The quantity by the first letters of its shown name, the units by
      // their symbols, the value typed: the keyboard alone. A pause first,
      // or the lists would read on from the letters typed before.
      QTest::qWait(QApplication::keyboardInputInterval() + 100);
      List("cboquantity")->setFocus();
      TypeKeys(List("cboquantity"), ui::CatalogueText(c.quantity).left(4));
      EXPECT_EQ(ui::ChosenCatalogueText(List("cboquantity")), c.quantity);
      QTest::keyClick(List("cboquantity"), Qt::Key_Tab);
      QTest::keyClicks(List("cbounit1"), QString::fromUtf8(c.from));
      QTest::keyClick(List("cbounit1"), Qt::Key_Tab);
      QTest::keyClicks(List("cbounit2"), QString::fromUtf8(c.to));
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
  const QStringList english = runs[kEnglish].results, german = runs[kGerman].results;
  ASSERT_EQ(english.size(), 2);
  EXPECT_TRUE(english[0].endsWith(QStringLiteral("foot (ft) centimetre (cm) 381.000")))
      << english[0].toStdString();
  EXPECT_TRUE(english[1].endsWith(QStringLiteral("atmospheres (atm) psi (lbf/in²) 1807.461")))
      << english[1].toStdString();
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(german[i].section(u' ', -4), english[i].section(u' ', -4)) << german[i].toStdString();
  EXPECT_TRUE(german[0].startsWith(QStringLiteral("Länge "))) << "the German list was used";
  EXPECT_FALSE(runs[kEnglish].ini.isEmpty());
  EXPECT_TRUE(runs[kEnglish].ini.contains("[units]"));
  EXPECT_EQ(runs[kGerman].ini.toStdString(), runs[kEnglish].ini.toStdString());
}

// Qt's own message box buttons in German, where the system has Qt's German.
TEST_F(German, MessageBoxesSpeakGermanToo) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                     QStringLiteral("/qtbase_de.qm")))
    GTEST_SKIP() << "Qt's German translation is not installed (qt6-translations-l10n)";
  std::map<std::string, QStringList> buttons;
  for (const char* lang : {kEnglish, kGerman}) {
    Speak(lang);
    OpenMain();
    platform::QtServices services;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      for (QAbstractButton* button : box->buttons()) buttons[lang] << button->text();
      box->reject();
    });
    services.ShowMessage(main.get(), {ui::FrmMain::tr("Are you sure you want to exit Tavolen 2.0?"),
                                      ui::FrmMain::tr("See Ya!"), platform::Icon::Stop,
                                      platform::Buttons::YesNoCancel, Answer::Yes});
    main.reset();
  }
  ASSERT_EQ(buttons[kEnglish].size(), 3);
  ASSERT_EQ(buttons[kGerman].size(), 3);
  for (const QString& german : buttons[kGerman])
    EXPECT_FALSE(buttons[kEnglish].contains(german)) << german.toStdString();
}

}  // namespace
}  // namespace tavolen
