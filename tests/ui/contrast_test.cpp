// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Every window readable under a light and a dark desktop palette: each
// text a user sees has at least 4.5:1 contrast (WCAG AA) against the
// background it is drawn on, as the widget's own palette gives both.
// With TAVOLEN_SCREENSHOTS=<folder> set, each window is also saved there
// as <window>-<palette>.png, to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextFrame>
#include <QUrl>
#include <QToolButton>
#include <QAbstractItemView>
#include <cmath>
#include <memory>

#include "main_window_fixture.h"
#include "ui/frmme.h"
#include "ui/frmmetrictable.h"
#include "ui/frmphysconst.h"
#include "ui/frmsetopt.h"
#include "ui/frmsmall.h"
#include "ui/frmunits.h"
#include "ui/helpwindow.h"

namespace tavolen {
namespace {

constexpr double kLeast = 4.5;

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// WCAG's relative luminance.
double Luminance(const QColor& colour) {
  return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) + 0.0722 * Channel(colour.blueF());
}

double Ratio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette::ColorGroup Group(const QWidget* widget) {
  return widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
}

QColor Role(const QWidget* widget, QPalette::ColorRole role) {
  return widget->palette().color(Group(widget), role);
}

// What shows behind a widget that does not fill its own background: the
// nearest ancestor that does (a window always does).
QColor BehindOf(const QWidget* widget) {
  for (const QWidget* at = widget; at != nullptr; at = at->parentWidget())
    if (at->autoFillBackground() || at->isWindow()) return Role(at, at->backgroundRole());
  return {};
}

// A dark scheme as desktops ship it (Fusion "darker"): dark window and
// base, light text.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), text(0xF0, 0xF0, 0xF0), off(0x80, 0x80, 0x80);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5A));
  p.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
  p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
  p.setColor(QPalette::Dark, QColor(0x19, 0x19, 0x19));
  p.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
  p.setColor(QPalette::Link, QColor(0x6C, 0xB0, 0xF0));
  p.setColor(QPalette::LinkVisited, QColor(0xB0, 0x90, 0xF0));
  p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  p.setColor(QPalette::HighlightedText, Qt::white);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, off);
  return p;
}

struct Scheme {
  const char* name;
  bool dark;
};

class Contrast : public testing::MainWindowFixture, public ::testing::WithParamInterface<Scheme> {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    saved_ = QApplication::palette();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(GetParam().dark ? DarkPalette() : fusion->standardPalette());
  }
  void TearDown() override {
    windows_.clear();
    MainWindowFixture::TearDown();
    QApplication::setPalette(saved_);
  }

  template <typename T, typename... Args>
  T* Make(Args&&... args) {
    auto window = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = window.get();
    windows_.push_back(std::move(window));
    raw->show();
    return raw;
  }

  // One line per text below the least contrast.
  QStringList Check(QWidget* window) {
    QStringList low;
    const QString where = window->objectName();
    const auto expect = [&](const QWidget* widget, const char* what, const QColor& text, const QColor& back) {
      const double ratio = Ratio(text, back);
      if (ratio + 1e-9 < kLeast)
        low << QStringLiteral("%1/%2 (%3): %4 on %5 is %6:1")
                   .arg(where, widget->objectName(), QString::fromLatin1(what), text.name(), back.name())
                   .arg(ratio, 0, 'f', 2);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      // Menus open later, so they are checked hidden too.
      if (auto* menu = qobject_cast<QMenu*>(widget)) {
        expect(menu, "menu text on base", Role(menu, QPalette::Text), Role(menu, QPalette::Base));
        expect(menu, "menu text on window", Role(menu, QPalette::WindowText), Role(menu, QPalette::Window));
        expect(menu, "menu button text", Role(menu, QPalette::ButtonText), Role(menu, QPalette::Window));
        continue;
      }
      if (!widget->isVisibleTo(window) || !widget->isEnabled()) continue;
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty()) continue;  // a picture, or nothing to read yet
        expect(label, "label", Role(label, label->foregroundRole()),
               label->autoFillBackground() ? Role(label, label->backgroundRole()) : BehindOf(label->parentWidget()));
      } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
        expect(widget, "check box", Role(widget, QPalette::WindowText), BehindOf(widget->parentWidget()));
      } else if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget)) {
        if (qobject_cast<QAbstractButton*>(widget)->text().isEmpty()) continue;  // a line edit's clear button
        expect(widget, "button", Role(widget, QPalette::ButtonText), Role(widget, QPalette::Button));
      } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        expect(frame, "frame caption", Role(frame, QPalette::WindowText), BehindOf(frame));
      } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        expect(edit, "text box", Role(edit, QPalette::Text), Role(edit, QPalette::Base));
      } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        expect(list, "list", Role(list, QPalette::ButtonText), Role(list, QPalette::Button));
        QAbstractItemView* view = list->view();
        expect(view, "open list", Role(view, QPalette::Text), Role(view, QPalette::Base));
        // The selection is the desktop's own pair, never half of it.
        const QPalette desktop = QApplication::palette();
        if (Role(view, QPalette::Highlight) != desktop.color(QPalette::Highlight) ||
            Role(view, QPalette::HighlightedText) != desktop.color(QPalette::HighlightedText))
          low << QStringLiteral("%1/%2: the open list's selection is not the desktop's").arg(where, list->objectName());
      } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        expect(bar, "menu bar", Role(bar, QPalette::ButtonText), Role(bar, QPalette::Window));
        expect(bar, "menu bar", Role(bar, QPalette::WindowText), Role(bar, QPalette::Window));
      } else if (auto* browser = qobject_cast<QTextBrowser*>(widget)) {
        const QUrl shown = browser->source();
        for (const char* page : kHelpPages) {
          browser->setSource(QUrl(QStringLiteral("qrc:/help/%1.html").arg(QString::fromLatin1(page))));
          CheckPage(browser, page, expect);
        }
        browser->setSource(shown);
      }
    }
    if (const char* folder = std::getenv("TAVOLEN_SCREENSHOTS")) {
      QDir().mkpath(QString::fromLocal8Bit(folder));
      window->grab().save(QStringLiteral("%1/%2-%3.png")
                              .arg(QString::fromLocal8Bit(folder), where, QString::fromLatin1(GetParam().name)));
    }
    return low;
  }

  // Every run of text on the page: its own colour, else the palette's text,
  // on the page's background (a page may colour its own), else the base.
  template <typename Expect>
  static void CheckPage(QTextBrowser* browser, const char* page, const Expect& expect) {
    const QTextDocument* document = browser->document();
    const QTextFrameFormat frame = document->rootFrame()->frameFormat();
    const QColor back = frame.background().style() != Qt::NoBrush ? frame.background().color()
                                                                   : Role(browser->viewport(), QPalette::Base);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid() || fragment.text().trimmed().isEmpty()) continue;
        const QTextCharFormat format = fragment.charFormat();
        const QColor text = format.foreground().style() != Qt::NoBrush ? format.foreground().color()
                                                                       : Role(browser, QPalette::Text);
        const QColor under = format.background().style() != Qt::NoBrush ? format.background().color() : back;
        const QByteArray what = QByteArray(page) + ": " + fragment.text().left(30).toUtf8();
        expect(browser, what.constData(), text, under);
      }
    }
  }

  static constexpr const char* kHelpPages[] = {"contents", "converting", "quantities", "menus",    "options",
                                               "compact",  "tables",     "settings",   "convert", "usinghelp"};
  QPalette saved_;
  std::vector<std::unique_ptr<QWidget>> windows_;
};

TEST_P(Contrast, EveryWindowsTextsStandOutFromTheirBackground) {
  ui::FrmMain& frmmain = Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"));
  Type(QStringLiteral("2"));
  Action("mnufileoptclockonoff0")->trigger();  // the clock's red on yellow too
  ASSERT_FALSE(Result().isEmpty());
  QStringList low = Check(&frmmain);

  low << Check(Make<ui::FrmSmall>(ui::SmallTexts{QStringLiteral("Length"), QStringLiteral("metre (m)"),
                                                 QStringLiteral("foot (ft)"), QStringLiteral("2"),
                                                 QStringLiteral("6.562")}));
  low << Check(Make<ui::FrmSetOpt>(&frmmain));
  low << Check(Make<ui::FrmUnits>(&frmmain));
  low << Check(Make<ui::FrmPhysConst>(&frmmain));
  low << Check(Make<ui::FrmMetricTable>(&frmmain));
  low << Check(Make<ui::FrmMe>(&frmmain));
  low << Check(Make<ui::HelpWindow>());
  EXPECT_TRUE(low.isEmpty()) << low.size() << " texts too faint:\n" << low.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Palettes, Contrast, ::testing::Values(Scheme{"light", false}, Scheme{"dark", true}),
                         [](const ::testing::TestParamInfo<Scheme>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavolen
