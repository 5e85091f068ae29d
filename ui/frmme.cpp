// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "frmme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

#include "tavolen/version.h"
#include "platform/window_manager.h"
#include "ui/center_form.h"
#include "ui/icon.h"

namespace tavolen::ui {

FrmMe::FrmMe(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmme"));
  setWindowTitle(tr("About Tavolen v%1...").arg(QStringLiteral(TAVOLEN_VERSION)));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  new platform::ManagedWindow(this, platform::Frame::Standard);
  setModal(true);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setPixmap(ProgramPicture(128, devicePixelRatioF()));
  picture->setFixedSize(128, 128);
  picture->setAccessibleName(ProgramTitle());
  picture->setAccessibleDescription(tr("The program's picture"));

  auto* name = new QLabel(ProgramTitle(), this);
  name->setObjectName(QStringLiteral("lblname"));
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * 1.8);
  big.setBold(true);
  name->setFont(big);
  auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(TAVOLEN_VERSION)), this);
  version->setObjectName(QStringLiteral("lblversion"));
  auto* what = new QLabel(tr("Converts values between the units of 32 physical quantities."), this);
  what->setObjectName(QStringLiteral("lblwhat"));
  what->setWordWrap(true);
  auto* qt = new QLabel(tr("Runs on Qt %1").arg(QString::fromLatin1(qVersion())), this);
  qt->setObjectName(QStringLiteral("lblqt"));

  auto* done = new QPushButton(tr("&Done"), this);
  done->setObjectName(QStringLiteral("cmdDone"));
  done->setDefault(true);
  done->setAutoDefault(true);
  done->setAccessibleDescription(tr("Closes this window"));
  connect(done, &QPushButton::clicked, this, &QDialog::accept);  // Esc rejects: the cancel button too

  auto* texts = new QVBoxLayout;
  texts->addWidget(name);
  texts->addWidget(version);
  texts->addSpacing(8);
  texts->addWidget(what);
  texts->addWidget(qt);
  texts->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(picture, 0, Qt::AlignTop);
  top->addSpacing(12);
  top->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(done);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(buttons);
  all->setSizeConstraint(QLayout::SetFixedSize);
  what->setMinimumWidth(240);
  done->setFocus();
}

void FrmMe::showEvent(QShowEvent* event) {
  // Centred once its layout has its final size, before it is mapped.
  if (!centred_) {
    centred_ = true;
    CenterForm(this);
  }
  QDialog::showEvent(event);
}

FrmMe::~FrmMe() = default;

}  // namespace tavolen::ui
