// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The structures KRunner's interface carries, as Qt D-Bus marshals them.
#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace tavolen::search {

// (sss): id, text, icon name.
struct RemoteAction {
  QString id;
  QString text;
  QString iconName;
};

// (sssida{sv}): id, text, icon name, match type, relevance, properties.
struct RemoteMatch {
  QString id;
  QString text;
  QString iconName;
  int type = 0;
  double relevance = 0;
  QVariantMap properties;
};

// KRunner's match types that this runner gives.
inline constexpr int kPossibleMatch = 30;
inline constexpr int kExactMatch = 100;

QDBusArgument& operator<<(QDBusArgument& out, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& in, RemoteAction& action);
QDBusArgument& operator<<(QDBusArgument& out, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& in, RemoteMatch& match);

// Once, before the adaptors marshal anything.
void RegisterDBusTypes();

}  // namespace tavolen::search

using RemoteAction = tavolen::search::RemoteAction;
using RemoteMatch = tavolen::search::RemoteMatch;
using RemoteActions = QList<tavolen::search::RemoteAction>;
using RemoteMatches = QList<tavolen::search::RemoteMatch>;
Q_DECLARE_METATYPE(RemoteAction)
Q_DECLARE_METATYPE(RemoteMatch)
