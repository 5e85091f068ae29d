// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The object both desktops call: GNOME Shell's SearchProvider2 and KRunner's
// krunner1, served by the adaptors generated from the interface files.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "search/dbus_types.h"

namespace tavolen::search {

inline constexpr char kServiceName[] = "org.tavolen.Tavolen.SearchProvider";
inline constexpr char kObjectPath[] = "/org/tavolen/Tavolen/SearchProvider";
inline constexpr char kIconName[] = "org.tavolen.Tavolen";

// What a chosen result does beyond this process.
struct Effects {
  std::function<void(const QByteArray& utf8)> copy;  // to the clipboard
  std::function<void()> launch;                      // the window program
};

class Provider : public QObject {
  Q_OBJECT

 public:
  explicit Provider(Effects effects, QObject* parent = nullptr);

  // org.gnome.Shell.SearchProvider2
  QStringList GetInitialResultSet(const QStringList& terms);
  // A conversion's words do not narrow like names: "5 m" may become
  // "5 mi". The results are those of the new words, which is what narrows
  // "5 mi" (three units) to "5 mi km" (one).
  QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
  QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  void LaunchSearch(const QStringList& terms, uint timestamp);

  // org.kde.krunner1
  void Teardown();
  RemoteActions Actions();
  RemoteMatches Match(const QString& query);
  void Run(const QString& matchId, const QString& actionId);

 signals:
  // Every call, for the idle clock.
  void used();

 private:
  void Copy(const QString& identifier);

  Effects effects_;
};

}  // namespace tavolen::search
