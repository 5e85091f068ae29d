// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "frmunits.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "engine/catalogue.h"
#include "settings/keys.h"
#include "ui/catalogue_text.h"
#include "ui/center_form.h"
#include "ui/look.h"

namespace tavolen::ui {
namespace {

constexpr int kClientWidth = 9135, kClientHeight = 4335;
constexpr int kBoxHeight = 255;

// The quantity of each chkunits index: alphabetical, except "Light", which
// came last.
const std::array<const Quantity*, FrmUnits::kBoxes>& Boxes() {
  static const auto boxes = [] {
    std::array<const Quantity*, FrmUnits::kBoxes> all{};
    const auto catalogue = Catalogue();
    // The catalogue has the 32 quantities (engine tests); never more boxes' worth.
    std::transform(catalogue.begin(), catalogue.begin() + std::min(catalogue.size(), all.size()), all.begin(),
                   [](const Quantity& q) { return &q; });
    std::sort(all.begin(), all.end(), [](const Quantity* a, const Quantity* b) {
      const bool aLight = a->settingsKey == "light", bLight = b->settingsKey == "light";
      return aLight != bLight ? bLight : a->displayName < b->displayName;
    });
    return all;
  }();
  return boxes;
}

// The boxes are narrow: a name has a translation of its own here, which a
// translator shortens where the name does not fit (list_catalogue lists the
// names under this disambiguation too).
constexpr char kBoxPlace[] = "quantities dialog";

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

std::string_view KeyOf(int index) { return Boxes()[index]->settingsKey; }

}  // namespace

std::string_view FrmUnits::DisplayName(int index) {
  return index >= 0 && index < kBoxes ? Boxes()[index]->displayName : std::string_view();
}

FrmUnits::FrmUnits(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmunits"));
  setWindowTitle(tr("Pick Units Available..."));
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
  QLabel* label = MakeLabel(this, "Label1", tr("Check off which units you want available..."), {120, 120, 3855, 255});
  Colour(label, QPalette::WindowText, kMaroon);

  QWidget* previous = nullptr;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 8; ++row) {
      const int index = kGrid[column][row];
      auto* box =
          new QCheckBox(QCoreApplication::translate("Catalogue", std::string(DisplayName(index)).c_str(), kBoxPlace), this);
      const QByteArray name = "chkunits" + QByteArray::number(index);
      Place(box, name.constData(), {kColumnLeft[column], kRowTop[row], kColumnWidth[column], kBoxHeight});
      chkunits_[index] = box;
      if (previous) setTabOrder(previous, box);
      previous = box;
    }
  }

  auto button = [this](const char* name, const QString& caption, int left) {
    auto* b = new QPushButton(caption, this);
    Place(b, name, {left, 3720, 1215, 495});
    return b;
  };
  QPushButton* cmdall = button("cmdall", tr("&Select All"), 240);
  QPushButton* command2 = button("Command2", tr("&Deselect All"), 1680);
  QPushButton* cdmok = button("cdmok", tr("&OK"), 5400);
  QPushButton* cmdcancel = button("cmdcancel", tr("&Cancel"), 6840);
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
  LoadSettings();  // 32 keys, one read of the file
  for (int index = 0; index < kBoxes; ++index)
    chkunits_[index]->setChecked(keys::ReadFlag(keys::Offered(KeyOf(index))));
  chkunits_[kGrid[0][0]]->setFocus();
}

void FrmUnits::CheckAll(bool checked) {
  for (QCheckBox* box : chkunits_) box->setChecked(checked);
}

void FrmUnits::cdmok_Click() {
  QStringList chosen;
  for (int index = 0; index < kBoxes; ++index) {
    const bool offered = chkunits_[index]->isChecked();
    if (offered) chosen.append(QString::fromStdString(std::string(DisplayName(index))));
    keys::WriteFlag(keys::Offered(KeyOf(index)), offered);
  }
  emit quantitiesChosen(chosen);
  accept();
}

}  // namespace tavolen::ui
