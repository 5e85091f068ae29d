#include "frmme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

#include "ui/center_form.h"

#include "resources/tavolen_icon.xpm"

#ifndef TAVOLEN_VERSION
#define TAVOLEN_VERSION "3.0"
#endif

namespace tavolen::ui {

FrmMe::FrmMe(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmme"));
  setWindowTitle(QStringLiteral("About Tavolen v3.0..."));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  // The icon drawn at four times its size, its pixels kept sharp.
  picture->setPixmap(QPixmap(tavolen_icon_xpm).scaled(128, 128, Qt::KeepAspectRatio, Qt::FastTransformation));
  picture->setFixedSize(128, 128);

  auto* name = new QLabel(QStringLiteral("Tavolen 3.0"), this);
  name->setObjectName(QStringLiteral("lblname"));
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * 1.8);
  big.setBold(true);
  name->setFont(big);
  auto* version = new QLabel(QStringLiteral("Version ") + QStringLiteral(TAVOLEN_VERSION), this);
  version->setObjectName(QStringLiteral("lblversion"));
  auto* what = new QLabel(QStringLiteral("Converts values between the units of 32 physical quantities."), this);
  what->setObjectName(QStringLiteral("lblwhat"));
  what->setWordWrap(true);
  auto* qt = new QLabel(QStringLiteral("Runs on Qt ") + QString::fromLatin1(qVersion()), this);
  qt->setObjectName(QStringLiteral("lblqt"));

  auto* done = new QPushButton(QStringLiteral("&Done"), this);
  done->setObjectName(QStringLiteral("cmdDone"));
  done->setDefault(true);
  done->setAutoDefault(true);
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
  CenterForm(this);
}

FrmMe::~FrmMe() = default;

}  // namespace tavolen::ui
