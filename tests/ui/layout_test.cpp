// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Every caption of every window fits its control in every language, measured
// with the fonts the windows use: the layouts are fixed twips, so a text
// that does not fit is translated shorter for that place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <iterator>
#include <string>
#include <vector>

#include "language_fixture.h"
#include "ui/catalogue_text.h"
#include "ui/frmme.h"
#include "ui/frmmetrictable.h"
#include "ui/frmphysconst.h"
#include "ui/frmsetopt.h"
#include "ui/frmsmall.h"
#include "ui/frmunits.h"
#include "ui/helpwindow.h"

namespace tavolen {
namespace {

std::string Describe(const QWidget* w, const QString& text) {
  return w->window()->objectName().toStdString() + "/" + w->objectName().toStdString() + ": \"" +
         text.toStdString() + "\"";
}

// The room the style gives a button's or a check box's text.
QRect TextRoom(const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button) != nullptr) element = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button) != nullptr) element = QStyle::SE_RadioButtonContents;
  QRect room = button->style()->subElementRect(element, &option, button);
  if (element == QStyle::SE_PushButtonContents) {
    // The label keeps the style's button margin clear on either side.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    room.adjust(margin / 2, 0, -margin / 2, 0);
  }
  return room;
}

// The text as drawn: one line, the access key's "&" not shown.
QSize OneLine(const QFont& font, const QString& text) {
  return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
}

void ExpectFits(const QWidget* w, const QString& text, QSize needed, QRect room) {
  EXPECT_LE(needed.width(), room.width()) << "too wide: " << Describe(w, text);
  EXPECT_LE(needed.height(), room.height()) << "too high: " << Describe(w, text);
}

// Every caption of a window: labels, buttons, check boxes, group titles and
// the entries of the lists named; the labels named in `variable` hold
// values, not captions.
void ExpectEveryCaptionFits(const QWidget* window, const QStringList& variable = {},
                       const QStringList& lists = {}) {
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (variable.contains(label->objectName()) || label->text().isEmpty() || !label->isVisibleTo(window))
      continue;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    if (label->wordWrap()) {
      const QRect drawn = QFontMetrics(label->font()).boundingRect(
          room, Qt::TextWordWrap | Qt::TextShowMnemonic | label->alignment(), label->text());
      ExpectFits(label, label->text(), drawn.size(), room);
    } else {
      ExpectFits(label, label->text(), OneLine(label->font(), label->text()), room);
    }
  }
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty() || !button->isVisibleTo(window)) continue;  // Qt's own tool buttons
    ExpectFits(button, button->text(), OneLine(button->font(), button->text()), TextRoom(button));
  }
  for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    EXPECT_LE(title.right(), group->contentsRect().right()) << "too wide: " << Describe(group, group->title());
  }
  for (const QString& name : lists) {
    const auto* list = window->findChild<QComboBox*>(name);
    ASSERT_NE(list, nullptr) << name.toStdString();
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i)
      ExpectFits(list, list->itemText(i), OneLine(list->font(), list->itemText(i)), room);
  }
}

class Layout : public testing::LanguageTest {};

TEST_P(Layout, EveryCaptionFitsItsControl) {
  SpeakIt();
  OpenMain();
  // The main window: its captions, the quantities list as it shows the
  // chosen one, and every entry of the menu bar on the bar, none behind its
  // "more" button.
  ExpectEveryCaptionFits(main.get(), {QStringLiteral("lblconv"), QStringLiteral("lblclock")},
                    {QStringLiteral("cboquantity")});
  QMenuBar* bar = main->menuBar();
  for (QAction* entry : bar->actions())
    EXPECT_LE(bar->actionGeometry(entry).right(),
              bar->width() - 1 - bar->style()->pixelMetric(QStyle::PM_MenuBarHMargin))
        << entry->text().toStdString();

  app->ShowOptions(false);
  ASSERT_NE(app->options(), nullptr);
  ExpectEveryCaptionFits(app->options(), {QStringLiteral("lblshellname")});
  app->options()->reject();
  {
    ui::FrmUnits units(main.get());
    units.show();
    ExpectEveryCaptionFits(&units);
    ui::FrmMe about(main.get());
    about.show();
    ExpectEveryCaptionFits(&about);
    ui::HelpWindow help;
    help.show();
    ExpectEveryCaptionFits(&help);
  }
  auto constants = MakeTable<ui::FrmPhysConst>();
  constants->ShowForward();
  ExpectEveryCaptionFits(constants.get());
  auto prefixes = MakeTable<ui::FrmMetricTable>();
  prefixes->ShowForward();
  auto* picture = In<QWidget>(prefixes.get(), QStringLiteral("Image1"));
  for (const auto& row : prefixes->Cells())
    for (const auto& cell : row) EXPECT_LE(cell.box.right(), picture->width()) << cell.text.toStdString();

  // The compact view with the longest names it can show.
  Choose(ui::CatalogueText("Magnetomotive Force"), {}, {});
  List("cbounit1")->setCurrentIndex(0);
  List("cbounit2")->setCurrentIndex(List("cbounit2")->count() - 1);
  app->ShowSmall();
  ASSERT_NE(app->compactView(), nullptr);
  ExpectEveryCaptionFits(app->compactView());
  app->compactView()->ReturnToMain();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Layout, ::testing::ValuesIn(testing::EnglishAndTheOthers()), testing::LanguageName);

}  // namespace
}  // namespace tavolen
