// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "frmunits.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <utility>
#include <iterator>

#include "engine/catalogue.h"
#include "settings/settings.h"
#include "ui/center_form.h"
#include "ui/dialog_font.h"
#include "ui/frmmain.h"
#include "ui/twips.h"

namespace tavolen::ui {
namespace {

constexpr int kClientWidth = 9135, kClientHeight = 4335;
constexpr int kBoxHeight = 255;

// By index of chkunits: alphabetical, except "Light", which came last.
constexpr std::string_view kNames[FrmUnits::kBoxes] = {
    "Acceleration", "Angle", "Angular Velocity", "Area", "Capacitance", "Charge", "Conductance",
    "Density", "Dynamic Viscosity", "Electric Field Strength", "Energy", "Flow", "Force",
    "Illumination", "Kinematic Viscosity", "Length", "Magnetic Field Strength", "Magnetic Flux",
    "Magnetic Flux Density", "Magnetomotive Force", "Mass", "Power", "Power Density",
    "Pressure and Stress", "Temperature", "Thermal Conductivity", "Time", "Torque", "Velocity",
    "Volume (Dry)", "Volume (Liquid)", "Light",
};

// Four columns of eight, alphabetical down the columns: the index at each place.
constexpr int kGrid[4][8] = {
    {0, 1, 2, 3, 4, 5, 6, 7},
    {8, 9, 10, 11, 12, 13, 14, 15},
    {31, 16, 17, 18, 19, 20, 21, 22},
    {23, 24, 25, 26, 27, 28, 29, 30},
};
constexpr int kColumnLeft[4] = {120, 2040, 4440, 6960};
// Each box reaches to just short of the next column, the last to the edge.
constexpr int kColumnWidth[4] = {1815, 2295, 2415, 2055};
constexpr int kRowTop[8] = {600, 960, 1320, 1680, 2040, 2400, 2760, 3120};

std::string_view KeyOf(int index) {
  const Quantity* quantity = FindQuantity(kNames[index]);
  return quantity ? quantity->settingsKey : std::string_view();
}

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void Place(QWidget* widget, const QString& name, int left, int top, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace

std::string_view FrmUnits::DisplayName(int index) {
  return index >= 0 && index < kBoxes ? kNames[index] : std::string_view();
}

FrmUnits::FrmUnits(FrmMain* main, QWidget* parent) : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("frmunits"));
  setWindowTitle(QStringLiteral("Pick Units Available..."));
  DialogLook(this, kClientWidth, kClientHeight);
  BuildControls();
  Form_Load();
}

FrmUnits::~FrmUnits() = default;

void FrmUnits::showEvent(QShowEvent* event) {
  // Centred as it opens: the platform window exists by now, so the frame's
  // corner can be placed whether or not the window manager has framed it.
  if (!std::exchange(centred_, true)) CenterForm(this);
  QDialog::showEvent(event);
}

void FrmUnits::BuildControls() {
  auto* label = new QLabel(QStringLiteral("Check off which units you want available..."), this);
  Place(label, QStringLiteral("Label1"), 120, 120, 3855, 255);
  QPalette maroon = label->palette();
  maroon.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
  label->setPalette(maroon);

  QWidget* previous = nullptr;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 8; ++row) {
      const int index = kGrid[column][row];
      auto* box = new QCheckBox(Text(kNames[index]), this);
      Place(box, QStringLiteral("chkunits%1").arg(index), kColumnLeft[column], kRowTop[row],
            kColumnWidth[column], kBoxHeight);
      chkunits_[index] = box;
      if (previous) setTabOrder(previous, box);
      previous = box;
    }
  }

  auto button = [this](const char* name, const QString& caption, int left) {
    auto* b = new QPushButton(caption, this);
    Place(b, QString::fromLatin1(name), left, 3720, 1215, 495);
    return b;
  };
  QPushButton* cmdall = button("cmdall", QStringLiteral("&Select All"), 240);
  QPushButton* command2 = button("Command2", QStringLiteral("&Deselect All"), 1680);
  QPushButton* cdmok = button("cdmok", QStringLiteral("&OK"), 5400);
  QPushButton* cmdcancel = button("cmdcancel", QStringLiteral("&Cancel"), 6840);
  cdmok->setDefault(true);
  for (QWidget* next : {static_cast<QWidget*>(cmdall), static_cast<QWidget*>(command2),
                        static_cast<QWidget*>(cdmok), static_cast<QWidget*>(cmdcancel)}) {
    setTabOrder(previous, next);
    previous = next;
  }

  connect(cmdall, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(command2, &QPushButton::clicked, this, [this] { CheckAll(false); });
  connect(cdmok, &QPushButton::clicked, this, &FrmUnits::cdmok_Click);
  connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);  // nothing is written
}

void FrmUnits::Form_Load() {
  CheckAll(false);
  for (int index = 0; index < kBoxes; ++index)
    chkunits_[index]->setChecked(GetINI("units", KeyOf(index), "1") == "1");
  chkunits_[kGrid[0][0]]->setFocus();
}

void FrmUnits::CheckAll(bool checked) {
  for (QCheckBox* box : chkunits_) box->setChecked(checked);
}

void FrmUnits::cdmok_Click() {
  if (main_) main_->EmptyListsAndValue();
  for (int index = 0; index < kBoxes; ++index) {
    const bool offered = chkunits_[index]->isChecked();
    if (offered && main_) main_->AddQuantity(Text(kNames[index]));
    WriteINI("units", KeyOf(index), offered ? "1" : "0");
  }
  accept();
}

}  // namespace tavolen::ui
