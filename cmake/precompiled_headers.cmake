# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Qt's widget headers take most of each window file's compile time, parsed
# again for every file; the Qt libraries' files read them once from one
# precompiled header instead, made by a target of its own so that it is
# ready before the libraries' own steps. The list is what most of those
# files include; a file still names its own includes, and
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without, which shows a
# missing one.
set(tavolen_pch_source ${PROJECT_BINARY_DIR}/generated/qt_headers.cpp)
file(CONFIGURE OUTPUT ${tavolen_pch_source} CONTENT "")
add_library(tavolen_qt_headers OBJECT ${tavolen_pch_source})
target_link_libraries(tavolen_qt_headers PRIVATE Qt6::Widgets)
target_precompile_headers(tavolen_qt_headers PRIVATE
  <algorithm> <functional> <optional> <string> <string_view> <vector>
  <QAction> <QApplication> <QComboBox> <QCoreApplication> <QDialog> <QEvent>
  <QKeyEvent> <QLabel> <QMainWindow> <QMenu> <QMenuBar> <QObject> <QPainter>
  <QPointer> <QPushButton> <QScreen> <QString> <QStringList> <QTimer> <QWidget>)

function(tavolen_precompile_qt target)
  target_precompile_headers(${target} REUSE_FROM tavolen_qt_headers)
endfunction()
