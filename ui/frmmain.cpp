// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "frmmain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "engine/catalogue.h"
#include "engine/format.h"
#include "engine/pipeline.h"
#include "platform/platform.h"
#include "platform/window_manager.h"
#include "settings/keys.h"
#include "ui/accessibility.h"
#include "ui/catalogue_text.h"
#include "ui/decimal_mark.h"
#include "ui/frmsmall.h"
#include "ui/icon.h"
#include "ui/look.h"
#include "ui/menu_text.h"
#include "ui/twips.h"
#include "ui/unit_list_search.h"

namespace tavolen::ui {
namespace {

constexpr int kClientWidth = 5985, kClientHeight = 1995;
constexpr int kImageLeftClockOn = 3720, kImageLeftClockOff = 4440, kImageTop = 120;
constexpr int kTypedValueLength = 20;  // characters the user may type
constexpr int kSmallScreenLimit = 681;  // pixels; wider screens grey "&Small..."

std::string Utf8(const QString& s) { return s.toStdString(); }

bool IsMenuClipboardKey(const QKeyEvent* key) {
  const QKeyCombination combination = key->keyCombination();
  return combination == (Qt::CTRL | Qt::Key_C) || combination == (Qt::CTRL | Qt::Key_V);
}

bool IsMouseEvent(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
  }
}

}  // namespace

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmmain"));
  setWindowTitle(ProgramTitle());
  setWindowIcon(ProgramIcon());
  // A fixed single border: the window can be minimised, not resized.
  wm_ = new platform::ManagedWindow(this, platform::Frame::Minimisable);
  wm_->AskFrameEarly();  // answered while the controls below are built
  BuildControls();
  BuildMenus();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto& services = platform::Current();
  appPath = BuildAppPath(Utf8(services.ProgramDirectory()));
  LoadSettings();  // the keys read below and later: one read of the file
  shellProgram = keys::Read(keys::kShellProgram);
  if (services.ScreenWidthPixels() > kSmallScreenLimit) commands_.small->setEnabled(false);
  LoadNumberFormat();
  clockOn_->setChecked(keys::ReadWholeNumber(keys::kClock) == 1);
  PlaceClock();
  ApplyClock();
  topOff_->setChecked(true);
  BuildQuantityList();
  cboquantity_->setFocus();
}

FrmMain::~FrmMain() = default;

void FrmMain::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(Px(kClientWidth), Px(kClientHeight));
  client->setAutoFillBackground(true);
  FixedBackground(client, QPalette::Window, kLightYellow);
  setCentralWidget(client);

  const QFont small = SerifFont(9);
  auto list = [client](const char* name, int top, const QColor& text) {
    return MakePickList(client, name, {120, top, 3200, 300}, text);
  };
  QLabel* quantityCaption =
      MakeLabel(client, "lblquantity", tr("Select quantity:"), {120, 0, 1575, 285}, SerifFont(12), kPurple);
  cboquantity_ = list("cboquantity", 360, kBlue);
  QLabel* unit1Caption = MakeLabel(client, "lblunit1", tr("Select initial unit:"), {120, 720, 1485, 240}, small, kNavy);
  cbounit1_ = list("cbounit1", 960, kMaroon);
  QLabel* unit2Caption = MakeLabel(client, "lblunit2", tr("Select final unit:"), {120, 1320, 1365, 240}, small, kNavy);
  cbounit2_ = list("cbounit2", 1560, kMaroon);
  QLabel* valueCaption =
      MakeLabel(client, "lbltxtunit1", tr("Enter inital value:"), {3480, 720, 1515, 240}, small, kGreen);

  txtunit1_ = new QLineEdit(client);
  Place(txtunit1_, "txtunit1", {3480, 960, 2415, 285});
  txtunit1_->setMaxLength(kTypedValueLength);
  txtunit1_->setContextMenuPolicy(Qt::NoContextMenu);  // the program's own paste is the way in
  FixedBackground(txtunit1_, QPalette::Base, kValueCyan);

  // Wider than "Result:" needs: the translations are longer (nothing is beside it).
  QLabel* resultCaption = MakeLabel(client, "Label1", tr("Result:"), {3480, 1320, 1215, 240}, small, kGreen);
  lblconv_ = MakeLabel(client, "lblconv", QString(), {3480, 1560, 2415, 285}, font(), Qt::black);
  lblconv_->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblconv_->setLineWidth(1);
  lblconv_->setAutoFillBackground(true);
  FixedBackground(lblconv_, QPalette::Window, kResultCyan);

  image1_ = new QLabel(client);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setPixmap(ProgramPicture(32, devicePixelRatioF()));
  image1_->setGeometry(Px(kImageLeftClockOn), Px(kImageTop), Px(480), Px(480));

  lblclock_ = MakeLabel(client, "lblclock", QString(), {5115, 255, 0, 0}, font(), kRed);
  lblclock_->setAlignment(Qt::AlignCenter);

  // Read by the captions above them, as a sighted user reads them.
  quantityCaption->setBuddy(cboquantity_);
  unit1Caption->setBuddy(cbounit1_);
  unit2Caption->setBuddy(cbounit2_);
  valueCaption->setBuddy(txtunit1_);
  resultCaption->setBuddy(lblconv_);
  NameByCaption(lblconv_, resultCaption->text(), kResultSettleMs);
  cboquantity_->setAccessibleDescription(tr("The physical quantity to convert"));
  cbounit1_->setAccessibleDescription(tr("The unit of the value you type"));
  cbounit2_->setAccessibleDescription(tr("The unit of the result"));
  txtunit1_->setAccessibleDescription(tr("The value to convert, at most 20 characters"));
  lblconv_->setAccessibleDescription(tr("The converted value; a double click copies it"));
  image1_->setAccessibleName(tr("Tavolen"));
  image1_->setAccessibleDescription(tr("Double-click to turn the clock on or off"));
  lblclock_->setAccessibleName(tr("Time of day"));
  lblclock_->setAccessibleDescription(tr("The clock; double-click the icon to turn it on or off"));

  tmr1_ = new QTimer(this);
  tmr1_->setObjectName(QStringLiteral("tmr1"));
  tmr1_->setInterval(300);
  connect(tmr1_, &QTimer::timeout, this, &FrmMain::tmr1_Timer);

  setTabOrder(cboquantity_, cbounit1_);
  setTabOrder(cbounit1_, cbounit2_);
  setTabOrder(cbounit2_, txtunit1_);

  connect(cboquantity_, &QComboBox::activated, this, [this] { cboquantity_Click(); });
  connect(cbounit1_, &QComboBox::activated, this, [this] { Calculate(); });
  connect(cbounit2_, &QComboBox::activated, this, [this] { Calculate(); });
  for (QComboBox* list : {cbounit1_, cbounit2_})
    InstallUnitListSearch(list, [this] { return FindQuantity(ChosenCatalogueText(cboquantity_)); });
  connect(txtunit1_, &QLineEdit::textChanged, this, &FrmMain::txtunit1_Change);

  client->installEventFilter(this);
  txtunit1_->installEventFilter(this);
  for (QLabel* label : client->findChildren<QLabel*>()) label->installEventFilter(this);
}

void FrmMain::BuildMenus() {
  ReadMenus();
  QMenuBar* bar = menuBar();
  auto action = [this](const char* name, const QString& caption) {
    auto* a = new QAction(MenuText(caption), this);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  auto add = [&action](QMenu* menu, const char* name, const QString& caption) {
    QAction* a = action(name, caption);
    menu->addAction(a);
    return a;
  };
  MainCommands& c = commands_;
  c.physConst = action("mnuviewphys", tr("&Physical Constants..."));
  c.metricTable = action("mnuviewmetric", tr("&Metric Prefix Table..."));
  c.copy = action("mnueditedit0", tr("&Copy converted result"));
  c.paste = action("mnueditedit1", tr("&Paste"));
  connect(c.copy, &QAction::triggered, this, &FrmMain::CopyResult);
  connect(c.paste, &QAction::triggered, this, &FrmMain::PasteValue);

  QMenu* file = bar->addMenu(MenuText(tr("&File")));
  file->setObjectName(QStringLiteral("mnufile"));
  QMenu* clock = file->addMenu(MenuText(tr("&Clock")));
  clock->setObjectName(QStringLiteral("mnufileoptclock"));
  clockOn_ = add(clock, "mnufileoptclockonoff0", tr("O&n"));
  clockOff_ = add(clock, "mnufileoptclockonoff1", tr("O&ff"));
  for (QAction* a : {clockOn_, clockOff_}) a->setCheckable(true);
  connect(clockOn_, &QAction::triggered, this, [this] { SetClock(true); });
  connect(clockOff_, &QAction::triggered, this, [this] { SetClock(false); });
  c.options = add(file, "mnufilesetopt", tr("&Set Options..."));
  file->addSeparator()->setObjectName(QStringLiteral("mnu"));
  c.exit = add(file, "mnufileexit", tr("E&xit"));

  QMenu* edit = bar->addMenu(MenuText(tr("&Edit")));
  edit->setObjectName(QStringLiteral("mnuedit"));
  edit->addActions({c.copy, c.paste});
  c.copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  c.paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

  QMenu* view = bar->addMenu(MenuText(tr("&View")));
  view->setObjectName(QStringLiteral("mnuview"));
  view->addActions({c.physConst, c.metricTable});
  view->addSeparator()->setObjectName(QStringLiteral("mnuviewsep"));
  c.shell = add(view, "mnuviewcalc", tr("&Run Shell Program..."));
  c.shell->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  for (QAction* a : {c.copy, c.paste, c.shell}) a->setShortcutContext(Qt::WindowShortcut);

  QMenu* top = bar->addMenu(MenuText(tr("&Always On Top")));
  top->setObjectName(QStringLiteral("mnualwaystop"));
  topOn_ = add(top, "mnualwaystoponoff0", tr("O&n"));
  topOff_ = add(top, "mnualwaystoponoff1", tr("O&ff"));
  for (QAction* a : {topOn_, topOff_}) a->setCheckable(true);
  connect(topOn_, &QAction::triggered, this, [this] { SetAlwaysOnTop(true); });
  connect(topOff_, &QAction::triggered, this, [this] { SetAlwaysOnTop(false); });

  c.small = action("mnusmall", tr("&Small..."));
  bar->addAction(c.small);

  // Last on the bar: Qt has no right-aligned menu-bar entry on every style.
  QMenu* help = bar->addMenu(MenuText(tr("&Help")));
  help->setObjectName(QStringLiteral("mnuhelp"));
  c.help = add(help, "mnuhelphelp", tr("&Contents"));
  c.helpOnHelp = add(help, "mnuhelphelpon", tr("Help &with Help"));
  help->addSeparator()->setObjectName(QStringLiteral("mnuhelpsep"));
  c.about = add(help, "mnuhelpabout", tr("&About %1...").arg(ProgramTitle()));

  mnuview2_ = new QMenu(MenuText(tr("View2")), this);
  mnuview2_->setObjectName(QStringLiteral("mnuview2"));
  mnuview2_->addActions({c.physConst, c.metricTable});
  mnuview2_->addSeparator()->setObjectName(QStringLiteral("mnuview2sep0"));
  c.optionsModeless = add(mnuview2_, "mnuview2numfor", tr("&Set Options..."));
  mnuview2_->addSeparator()->setObjectName(QStringLiteral("mnuview2sepsep"));
  mnuview2_->addActions({c.copy, c.paste});
  mnuview2_->addSeparator()->setObjectName(QStringLiteral("mnuview2sep2"));
  c.smallPopup = add(mnuview2_, "mnuview2small", tr("&Small..."));
  mnuview2_->addSeparator()->setObjectName(QStringLiteral("mnuview2sep3"));
  c.exitPopup = add(mnuview2_, "mnuview2exit", tr("&E&xit"));
}

// ---- conversion ----------------------------------------------------------

void FrmMain::cboquantity_Click() {
  cbounit1_->clear();
  cbounit2_->clear();
  txtunit1_->setText(QString());
  lblconv_->setText(QString());
  const Quantity* quantity = FindQuantity(ChosenCatalogueText(cboquantity_));
  if (quantity == nullptr) return;
  for (QComboBox* list : {cbounit1_, cbounit2_}) {
    for (const Unit& unit : quantity->units) AddCatalogueItem(list, unit.displayText);
    list->setCurrentIndex(-1);
  }
  RunQuantityConversion(*quantity);
}

void FrmMain::txtunit1_Change(const QString& text) {
  // A longer pasted value may be shortened but not typed on.
  txtunit1_->setMaxLength(std::max<int>(kTypedValueLength, static_cast<int>(text.size())));
  if (text.isEmpty()) lblconv_->setText(QString());
  Calculate();
}

void FrmMain::Calculate() {
  try {
    selectionText_ = cboquantity_->currentText();
    if (txtunit1_->text().isEmpty()) return;
    const Quantity* quantity = FindQuantity(ChosenCatalogueText(cboquantity_));
    if (quantity == nullptr) return;
    RunQuantityConversion(*quantity);
  } catch (const std::bad_alloc&) {
    ReportFailure(tr("The error #7 occurred - Out of memory"));
  } catch (const std::exception& e) {
    ReportFailure(tr("The error #51 occurred - Internal error: %1").arg(QString::fromLocal8Bit(e.what())));
  }
}

void FrmMain::RunQuantityConversion(const Quantity& quantity) {
  selectionText_ = cbounit1_->currentText();
  finalUnitText_ = cbounit2_->currentText();
  // The catalogue's own unit texts: a translated name never changes what
  // is converted.
  const Outcome outcome = ConvertQuantity(quantity, TypedValue(txtunit1_->text()), ChosenCatalogueText(cbounit1_),
                                          ChosenCatalogueText(cbounit2_));
  switch (outcome.kind) {
    case Outcome::Kind::Value: ShowResult(outcome.value); break;
    case Outcome::Kind::Overflow:
      ReportFailure(tr("You have entered a number that is too big to calculate! Please re=enter your value!"));
      break;
    case Outcome::Kind::NotANumber:  // still typing: the last result stays
    case Outcome::Kind::NoResult: break;
  }
}

void FrmMain::ReportFailure(const QString& message) {
  platform::Current().ShowMessage(this, {message, tr("Try Again."), platform::Icon::Stop});
  txtunit1_->setText(QString());  // runs Calculate once more, which stops at the empty value
  lblconv_->setText(QString());
}

void FrmMain::ShowResult(double result) {
  if (selectionText_.isEmpty() || finalUnitText_.isEmpty()) return;
  lblconv_->setText(ResultCaption(result, decimalPlaces));
}

void FrmMain::CheckSelection() {
  if (selectionText_.isEmpty()) {
    platform::Current().ShowMessage(this, {tr("Please select a quantity and units."),
                                           tr("Try again."), platform::Icon::Information});
    cboquantity_->setFocus();
    return;
  }
  Calculate();
}

void FrmMain::BuildQuantityList() {
  cboquantity_->clear();
  // The list sorts what it gets.
  for (const Quantity& q : Catalogue())
    if (keys::ReadFlag(keys::Offered(q.settingsKey))) AddCatalogueItem(cboquantity_, q.displayName);
  cboquantity_->setCurrentIndex(-1);
}

// ---- clock, always on top, table windows ---------------------------------

void FrmMain::ApplyClock() {
  const bool on = clockOn_->isChecked();
  clockOff_->setChecked(!on);
  if (on) tmr1_->start(); else tmr1_->stop();
  image1_->move(Px(on ? kImageLeftClockOn : kImageLeftClockOff), Px(kImageTop));
  lblclock_->setVisible(on);
  if (on) tmr1_Timer();
}

void FrmMain::SetClock(bool on) {
  clockOn_->setChecked(on);
  ApplyClock();
}

void FrmMain::tmr1_Timer() {
  const QString now = platform::Current().TimeOfDay();
  if (lblclock_->text() == now) return;
  lblclock_->setText(now);
}

void FrmMain::PlaceClock() {
  // Wide enough for the longest time of the user's format ("12:59:59 PM"),
  // and kept inside the window: it moves left of its place when it must.
  const QFontMetrics metrics(lblclock_->font());
  const int width = metrics.horizontalAdvance(platform::Current().LongestTimeOfDay()) +
                    metrics.horizontalAdvance(u'0');
  const int right = Px(kClientWidth) - 2;
  const int left = std::min(Px(5115), right - width);
  lblclock_->setGeometry(left, Px(255), width, metrics.height());
}

void FrmMain::SetAlwaysOnTop(bool on) {
  topOn_->setChecked(on);
  topOff_->setChecked(!on);
  ApplyTopmost();
}

void FrmMain::ApplyTopmost() { wm_->SetTopmost(topOn_->isChecked()); }

void FrmMain::OfferQuantities(const QStringList& displayNames) {
  cboquantity_->clear();
  cbounit1_->clear();
  cbounit2_->clear();
  txtunit1_->setText(QString());
  lblconv_->setText(QString());
  for (const QString& name : displayNames) AddCatalogueItem(cboquantity_, Utf8(name));
  cboquantity_->setCurrentIndex(-1);
}

// ---- events ----------------------------------------------------------------

bool FrmMain::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && std::exchange(recomputeOnActivate_, false))
    Calculate();
  return QMainWindow::event(event);
}

void FrmMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) ApplyTopmost();
  QMainWindow::changeEvent(event);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtunit1_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          Calculate();
          return true;
        }
        if (IsMenuClipboardKey(key)) return true;  // the menu's, even while disabled
        break;
      }
      case QEvent::ShortcutOverride: {
        // Ctrl+C and Ctrl+V belong to the menu here too, not to the line edit.
        if (IsMenuClipboardKey(static_cast<QKeyEvent*>(event))) return true;
        break;
      }
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
          PasteValue();
          return true;
        }
        break;
      case QEvent::FocusIn:
        // After the mouse press has placed the cursor, so typing replaces the value.
        QTimer::singleShot(0, txtunit1_, &QLineEdit::selectAll);
        break;
      default: break;
    }
    return QMainWindow::eventFilter(watched, event);
  }
  // The background, the icon and the labels; what a list or the value box
  // leaves unhandled reaches the background too, and is not a background click.
  if (watched == centralWidget() && IsMouseEvent(event) &&
      centralWidget()->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != nullptr)
    return QMainWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton) {
        OpenPopupMenu(mouse->globalPosition().toPoint());
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      auto* widget = qobject_cast<QWidget*>(watched);
      if (mouse->button() != Qt::LeftButton) break;
      if (std::exchange(releaseEndsDoubleClick_, false)) return true;  // one click per double click
      if (widget && widget->rect().contains(mouse->position().toPoint())) {
        CheckSelection();
        return true;
      }
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
      releaseEndsDoubleClick_ = true;
      if (watched == image1_) SetClock(!clockOn_->isChecked());
      if (watched == lblconv_) CopyResult();
      return true;
    case QEvent::Paint:
      if (watched == centralWidget() && !std::exchange(painted_, true)) emit firstPainted();
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void FrmMain::OpenPopupMenu(QPoint at) { mnuview2_->popup(at); }

// ---- clipboard, shell program, compact view, help, About ---------------------

void FrmMain::CopyResult() {
  auto& services = platform::Current();
  const QString result = lblconv_->text();
  if (result.isEmpty()) {
    services.ShowMessage(this, {tr("Sorry, there is no data available to copy!"),
                                tr("Try Again."), platform::Icon::Information});
    return;  // the clipboard is left as it was
  }
  services.SetClipboardText(result);
}

void FrmMain::PasteValue() {
  auto& services = platform::Current();
  const QString text = services.ClipboardText();
  if (text.isEmpty()) {
    services.ShowMessage(this, {tr("Sorry, there is no data available to be pasted!"),
                                tr("Try Again."), platform::Icon::Information});
    return;
  }
  // The limit is for typing: cutting a pasted value would change the number.
  txtunit1_->setMaxLength(std::max<int>(kTypedValueLength, static_cast<int>(text.size())));
  txtunit1_->setText(text);  // the whole value, through the change handling
  Calculate();
}

// ---- what the application asks of this window -------------------------------

bool FrmMain::alwaysOnTop() const { return topOn_->isChecked(); }
bool FrmMain::clockOn() const { return clockOn_->isChecked(); }

SmallTexts FrmMain::CompactTexts() const {
  return {cboquantity_->currentText(), cbounit1_->currentText(), cbounit2_->currentText(), txtunit1_->text(),
          lblconv_->text()};
}

void FrmMain::OpenPopupMenuAt(QWidget* focus) {
  OpenPopupMenu(KeyboardPopupPlace(focus == this ? centralWidget() : focus));
}

void FrmMain::StopClock() { tmr1_->stop(); }

void FrmMain::showEvent(QShowEvent* event) {
  emit showing();
  QMainWindow::showEvent(event);
}

void FrmMain::closeEvent(QCloseEvent* event) {
  // The close box, the window manager and a logout all end the program
  // without a question; there is no "End Task" request to tell apart here.
  emit closeRequested();
  event->accept();
}

}  // namespace tavolen::ui
