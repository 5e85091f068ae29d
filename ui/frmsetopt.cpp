// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "frmsetopt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QShowEvent>
#include <utility>
#include <QScrollBar>
#include <QTimer>
#include <charconv>
#include <string>

#include "platform/platform.h"
#include "settings/keys.h"
#include "ui/accessibility.h"
#include "ui/center_form.h"
#include "ui/frmunits.h"
#include "ui/look.h"

namespace tavolen::ui {
namespace {

constexpr int kClientWidth = 7080, kClientHeight = 3720;
constexpr int kMostPlaces = 3;
constexpr qsizetype kLongestSetting = 254;  // GetINI's reading


QLabel* Label(QWidget* parent, const char* name, const QString& text, QRect twips) {
  QLabel* label = MakeLabel(parent, name, text, twips);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QString DecimalText(int value) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return QString::fromLatin1(digits, end - digits);
}

// The folder the chooser starts in: where the system keeps its programs.
const char* const kProgramsFolder = "/usr/bin";

// Whether the settings give the path back as it is: a value keeps only its
// first line, is read without blanks at its ends, and loses one pair of
// enclosing quotes. A file name on this platform may hold any of them.
bool KeptAsIs(const QString& path) {
  if (path.contains(u'\r') || path.contains(u'\n') || path.contains(QChar(0))) return false;
  if (path.isEmpty()) return true;
  const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
  if (blank(path.front()) || blank(path.back())) return false;
  const bool quoted = path.size() >= 2 && (path.front() == u'"' || path.front() == u'\'') &&
                      path.back() == path.front();
  return !quoted;
}

}  // namespace

FrmSetOpt::FrmSetOpt(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmsetopt"));
  setWindowTitle(tr("Set Options..."));
  DialogLook(this, kClientWidth, kClientHeight);
  BuildControls();
  Form_Load();
}

FrmSetOpt::~FrmSetOpt() = default;

void FrmSetOpt::showEvent(QShowEvent* event) {
  // Centred as it opens: the platform window exists by now, so the frame's
  // corner can be placed whether or not the window manager has framed it.
  if (!std::exchange(centred_, true)) CenterForm(this);
  QDialog::showEvent(event);
}

void FrmSetOpt::BuildControls() {
  auto* frame = new QGroupBox(tr("Preload which tables on startup?"), this);
  Place(frame, "Frame1", {120, 120, 3735, 1095});
  chkmetric_ = new QCheckBox(tr("Load &Metric Prefix Table"), frame);
  Place(chkmetric_, "chkmetric", {240, 360, 3255, 255});
  chkphys_ = new QCheckBox(tr("Load &Physical Constant Table"), frame);
  Place(chkphys_, "chkphys", {240, 720, 3135, 255});

  QLabel* note = Label(
      this, "Label10",
      tr("Not preloading forms can save memory and resources, but also slows down the "
         "display of these Windows.  If you use either table a lot, it would be wise to "
         "preload it, for slightly increased speed."),
      {3960, 120, 3015, 1215});
  note->setWordWrap(true);
  Colour(note, QPalette::WindowText, kMaroon);

  auto* cmddialog = new QPushButton(tr("&Select shell application..."), this);
  Place(cmddialog, "cmddialog", {360, 1560, 2415, 495});
  QLabel* shellCaption = Label(this, "Label2", tr("Current shell program is..."), {3120, 1560, 3855, 255});
  lblshellname_ = Label(this, "lblshellname", QString(), {3840, 1800, 3135, 255});
  shellCaption->setBuddy(lblshellname_);
  NameByCaption(lblshellname_, shellCaption->text());
  lblshellname_->setAccessibleDescription(tr("The program that Run Shell Program starts"));
  lblshellname_->setTextFormat(Qt::PlainText);  // a path, never markup
  Colour(lblshellname_, QPalette::WindowText, kMaroon);

  QLabel* question = Label(
      this, "Label11",
      tr("What is the maximum number of decimal places that you would like the "
         "converted result to have?  (0-3)"),
      {120, 2400, 4455, 495});
  question->setWordWrap(true);
  question->setAutoFillBackground(true);
  FixedBackground(question, QPalette::Window, QColor(0xFF, 0xFF, 0x80));

  spin1_ = new QScrollBar(Qt::Horizontal, this);
  Place(spin1_, "spin1", {4920, 2280, 495, 255});
  spin1_->setRange(0, kMostPlaces);
  spin1_->setSingleStep(1);
  spin1_->setPageStep(1);
  spin1_->setLayoutDirection(Qt::LeftToRight);  // the left arrow lowers in every language
  // A scroll bar's keys run the other way by default; as a spinner the Left
  // key lowers like the left arrow, and the wheel turned up raises.
  spin1_->setInvertedControls(false);
  spin1_->setFocusPolicy(Qt::StrongFocus);
  ReadAsSpinButton(spin1_);

  txt1_ = new QLineEdit(this);
  Place(txt1_, "txt1", {4920, 2520, 495, 285});
  txt1_->setMaxLength(1);
  txt1_->installEventFilter(this);
  // The box and the spinner are one setting, asked by the question beside them.
  question->setBuddy(txt1_);
  for (QWidget* places : {static_cast<QWidget*>(txt1_), static_cast<QWidget*>(spin1_)}) {
    places->setAccessibleName(tr("Decimal places"));
    places->setAccessibleDescription(question->text());
  }

  auto* cdmok = new QPushButton(tr("&OK"), this);
  Place(cdmok, "cdmok", {3600, 3120, 1215, 495});
  cdmok->setDefault(true);
  auto* cmdcancel = new QPushButton(tr("&Cancel"), this);
  Place(cmdcancel, "cmdcancel", {5160, 3120, 1215, 495});
  auto* cmdchangeunits = new QPushButton(tr("Change &units available..."), this);
  Place(cmdchangeunits, "cmdchangeunits", {240, 3120, 2415, 495});

  QWidget* order[] = {chkmetric_, chkphys_, cmddialog, cdmok, cmdcancel, txt1_, spin1_, cmdchangeunits};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // A button's access key animates a press for 100 ms before it acts; the
  // two that open another window act at once, so the window opens at once.
  for (QPushButton* opens : {cmddialog, cmdchangeunits}) opens->installEventFilter(this);
  connect(cmddialog, &QPushButton::clicked, this, &FrmSetOpt::cmddialog_Click);
  connect(spin1_, &QScrollBar::valueChanged, this, &FrmSetOpt::spin1_Change);
  connect(cdmok, &QPushButton::clicked, this, &FrmSetOpt::cdmok_Click);
  connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);  // nothing more is written
  connect(cmdchangeunits, &QPushButton::clicked, this, &FrmSetOpt::cmdchangeunits_Click);
}

void FrmSetOpt::Form_Load() {
  LoadSettings();  // the file as it is now
  chkphys_->setChecked(keys::ReadFlag(keys::kLoadPhysicalTable));
  chkmetric_->setChecked(keys::ReadFlag(keys::kLoadMetricTable));
  shellProgram = keys::Read(keys::kShellProgram);
  // Shown after the reading, so the label names the program that will run.
  ShowShellName(QString::fromStdString(shellProgram));
  LoadNumberFormat();
  txt1_->setText(DecimalText(decimalPlaces));
  spin1_->setValue(decimalPlaces);
  chkmetric_->setFocus();
}

void FrmSetOpt::cmddialog_Click() {
  platform::FileRequest request;
  request.title = tr("Shell Program");
  request.startFolder = QString::fromLatin1(kProgramsFolder);
  request.filterName = tr("Executable Files");
  request.patterns = {QStringLiteral("*.exe"), QStringLiteral("*.com"), QStringLiteral("*.pif"),
                      QStringLiteral("*.bat")};
  request.executables = true;
  QPointer<FrmSetOpt> self(this);
  const QString chosen = platform::Current().ChooseFile(this, request);
  if (!self || chosen.isEmpty()) return;  // cancelled: everything stays as it was
  // The settings give back at most kLongestSetting characters: a longer path
  // would be stored whole but read back cut, and then not run.
  if (chosen.toUcs4().size() > kLongestSetting) {
    Refuse(tr("Sorry, the path of the shell program may be at most %1 characters long.")
               .arg(kLongestSetting),
           tr("Pick Again."));
    return;
  }
  // Else another path than the chosen one would be read back, and run.
  if (!KeptAsIs(chosen)) {
    Refuse(tr("Sorry, the path of the shell program may not end in a blank, be enclosed in "
              "quotes or hold a line break."),
           tr("Pick Again."));
    return;
  }
  shellProgram = chosen.toStdString();
  ShowShellName(chosen);
  keys::Write(keys::kShellProgram, shellProgram);
}

void FrmSetOpt::ShowShellName(const QString& path) {
  lblshellname_->setText(path);
  lblshellname_->setToolTip(path);  // the whole of a path too long for the label
}

void FrmSetOpt::spin1_Change(int value) { txt1_->setText(DecimalText(value)); }

void FrmSetOpt::Refuse(const QString& text, const QString& title) {
  platform::Current().ShowMessage(this, {text, title, platform::Icon::Information});
}

void FrmSetOpt::cdmok_Click() {
  keys::WriteFlag(keys::kLoadMetricTable, chkmetric_->isChecked());
  keys::WriteFlag(keys::kLoadPhysicalTable, chkphys_->isChecked());
  QPointer<FrmSetOpt> self(this);
  const std::string text = txt1_->text().toStdString();
  if (text.empty()) {
    Refuse(tr("You must enter a value for the number of decimal places wanted!!"),
           tr("Try Again."));
    return;
  }
  int places = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), places);
  if (error != std::errc() || end != text.data() + text.size() || places < 0) {
    // A letter, a sign, a point or a blank is no number of decimal places.
    Refuse(tr("Please enter a number of decimal places from 0 to 3!"),
           tr("Pick Again."));
    if (self) {
      txt1_->setFocus();
      txt1_->selectAll();
    }
    return;
  }
  if (places > kMostPlaces) {
    Refuse(tr("Sorry the most decimal places allowed is 3!"), tr("Pick Again."));
    if (!self) return;
    spin1_->setValue(kMostPlaces);
    txt1_->setText(DecimalText(kMostPlaces));
    return;
  }
  keys::Write(keys::kNumericFormatting, DecimalText(places).toStdString());
  emit decimalPlacesChosen(places);
  accept();
}

void FrmSetOpt::cmdchangeunits_Click() {
  QPointer<FrmUnits> units = new FrmUnits(this);
  units->setAttribute(Qt::WA_DeleteOnClose);
  connect(units, &FrmUnits::quantitiesChosen, this, &FrmSetOpt::quantitiesChosen);
  units->exec();
}

bool FrmSetOpt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
      button->click();
      return true;
    }
  }
  if (watched == txt1_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) {
          if (spin1_->value() <= kMostPlaces - 1) spin1_->setValue(spin1_->value() + 1);
          return true;
        }
        if (key == Qt::Key_Down) {
          if (spin1_->value() >= 1) spin1_->setValue(spin1_->value() - 1);
          return true;
        }
        break;
      }
      case QEvent::FocusIn:
        txt1_->selectAll();
        // Again after a mouse press has placed the cursor.
        QTimer::singleShot(0, txt1_, &QLineEdit::selectAll);
        break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tavolen::ui
