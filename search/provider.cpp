// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "search/provider.h"

#include <QCoreApplication>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/answers.h"

namespace tavolen::search {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A unit's text as the window shows it, in the user's language.
QString UnitText(const Unit& unit) {
  return QCoreApplication::translate("Catalogue", std::string(unit.displayText).c_str());
}

QString Name(const Answer& a) {
  return FromUtf8(CaptionWithUnit(a, UnitText(*a.to).toStdString()));
}

// "5 US statute mile (mi) = 8.047 kilometre (km)"
QString Description(const Answer& a) {
  return FromUtf8(a.value) + u' ' + UnitText(*a.from) + QStringLiteral(" = ") + FromUtf8(Caption(a)) +
         u' ' + UnitText(*a.to);
}

// Each term's UTF-8, kept alive while the views into it are used; a list too
// long for a conversion is no conversion.
std::vector<Answer> AnswersOf(const QStringList& terms) {
  if (terms.size() > static_cast<qsizetype>(kMaxQuery)) return {};
  qsizetype length = 0;
  for (const QString& t : terms) length += t.size() + 1;
  if (length > static_cast<qsizetype>(kMaxQuery)) return {};
  std::vector<QByteArray> utf8;
  std::vector<std::string_view> views;
  utf8.reserve(static_cast<std::size_t>(terms.size()));
  for (const QString& t : terms) {
    utf8.push_back(t.toUtf8());
    views.emplace_back(utf8.back().constData(), static_cast<std::size_t>(utf8.back().size()));
  }
  return Answers(views);
}

QStringList IdsOf(const std::vector<Answer>& answers) {
  QStringList ids;
  for (const Answer& a : answers) ids << FromUtf8(IdOf(a));
  return ids;
}

std::optional<Answer> Find(const QString& identifier) {
  if (identifier.size() > static_cast<qsizetype>(kMaxQuery)) return std::nullopt;
  return AnswerOf(identifier.toStdString());
}

}  // namespace

Provider::Provider(Effects effects, QObject* parent)
    : QObject(parent), effects_(std::move(effects)) {}

QStringList Provider::GetInitialResultSet(const QStringList& terms) {
  emit used();
  return IdsOf(AnswersOf(terms));
}

QStringList Provider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
  emit used();
  return IdsOf(AnswersOf(terms));
}

QList<QVariantMap> Provider::GetResultMetas(const QStringList& identifiers) {
  emit used();
  QList<QVariantMap> metas;
  // The shell asks for the few it shows; a longer list is no caller of ours.
  for (const QString& id : identifiers.mid(0, 64)) {
    const std::optional<Answer> a = Find(id);
    if (!a) continue;
    metas.append(QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("name"), Name(*a)},
                             {QStringLiteral("description"), Description(*a)},
                             {QStringLiteral("icon"), QString::fromLatin1(kIconName)}});
  }
  return metas;
}

void Provider::ActivateResult(const QString& identifier, const QStringList&, uint) {
  emit used();
  Copy(identifier);
}

void Provider::LaunchSearch(const QStringList&, uint) {
  emit used();
  if (effects_.launch) effects_.launch();
}

void Provider::Teardown() { emit used(); }

RemoteActions Provider::Actions() {
  emit used();
  return {};
}

RemoteMatches Provider::Match(const QString& query) {
  emit used();
  RemoteMatches matches;
  if (query.size() > static_cast<qsizetype>(kMaxQuery)) return matches;
  const QByteArray utf8 = query.toUtf8();
  const std::vector<Answer> answers = Answers(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  // One conversion asked for exactly; or the value in the common units,
  // nearest in size first.
  const int type = answers.size() == 1 ? kExactMatch : kPossibleMatch;
  double relevance = 1.0;
  for (const Answer& a : answers) {
    matches.append(RemoteMatch{FromUtf8(IdOf(a)), Name(a), QString::fromLatin1(kIconName), type, relevance,
                               QVariantMap{{QStringLiteral("subtext"), Description(a)},
                                           {QStringLiteral("actions"), QStringList()}}});
    relevance -= 0.1;
  }
  return matches;
}

void Provider::Run(const QString& matchId, const QString&) {
  emit used();
  Copy(matchId);
}

void Provider::Copy(const QString& identifier) {
  const std::optional<Answer> a = Find(identifier);
  if (a && effects_.copy) effects_.copy(QByteArray::fromStdString(Caption(*a)));
}

}  // namespace tavolen::search
