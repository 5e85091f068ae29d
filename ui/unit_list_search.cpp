// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/unit_list_search.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "engine/catalogue.h"
#include "engine/unit_finder.h"

namespace tavolen::ui {
namespace {

QString CatalogueText(const QComboBox* list, int row) {
  const QVariant data = list->itemData(row, Qt::UserRole);
  return data.typeId() == QMetaType::QString ? data.toString() : list->itemText(row);
}

class UnitListSearch : public QObject {
 public:
  UnitListSearch(QComboBox* list, std::function<const Quantity*()> quantity)
      : QObject(list), list_(list), quantity_(std::move(quantity)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // What the list's own search takes: printable text, the popup closed.
    if (text.isEmpty() || !text.at(0).isPrint() || list_->view()->isVisible() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        key->key() == Qt::Key_Space)
      return false;
    // The same span of typing the list's own search counts as one word.
    if (!typing_.isValid() || typing_.restart() > QApplication::keyboardInputInterval()) {
      typed_ = text;
      typing_.start();
    } else {
      typed_ += text;
    }
    for (int row = 0; row < list_->count(); ++row)
      if (list_->itemText(row).startsWith(typed_, Qt::CaseInsensitive)) return false;  // as ever

    const Quantity* quantity = quantity_ ? quantity_() : nullptr;
    if (quantity == nullptr) return false;
    const QByteArray name = typed_.toUtf8();
    const FoundUnits found = FindUnits(std::string_view(name.constData(), name.size()), quantity);
    if (found.units.empty()) return false;
    const std::string_view want = found.units.front().unit->displayText;
    const QString wanted = QString::fromUtf8(want.data(), static_cast<qsizetype>(want.size()));
    for (int row = 0; row < list_->count(); ++row) {
      if (CatalogueText(list_, row) != wanted) continue;
      if (row != list_->currentIndex()) {
        list_->setCurrentIndex(row);
        // As the list's own search reports a pick.
        emit list_->activated(row);
        emit list_->textActivated(list_->itemText(row));
      }
      return true;
    }
    return false;
  }

 private:
  QComboBox* list_;
  std::function<const Quantity*()> quantity_;
  QString typed_;
  QElapsedTimer typing_;
};

}  // namespace

void InstallUnitListSearch(QComboBox* list, std::function<const Quantity*()> quantity) {
  list->installEventFilter(new UnitListSearch(list, std::move(quantity)));
}

}  // namespace tavolen::ui
