// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <initializer_list>
#include <memory>

namespace tavolen::ui {
namespace {

constexpr char kTranslatorName[] = "tavolen_translator";
// Where the build puts the compiled translations (tavolen_de.qm ...).
constexpr char kFilePrefix[] = ":/i18n/tavolen_";

// "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" -> empty.
QString LocaleName(QString value) {
  const qsizetype cut = value.indexOf(QRegularExpression(QStringLiteral("[.@]")));
  if (cut >= 0) value.truncate(cut);
  if (value == u"C" || value == u"POSIX") return {};
  return value;
}

QString FirstSet(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (const QString value = qEnvironmentVariable(name); !value.isEmpty()) return value;
  return {};
}

void Append(QStringList& list, const QString& name) {
  if (name.isEmpty()) return;
  if (!list.contains(name)) list << name;
  // "de_DE" is read by a "de" translation too.
  const QString language = name.section(u'_', 0, 0);
  if (!list.contains(language)) list << language;
}

}  // namespace

QStringList WantedLanguages() {
  const QString locale = FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
  QStringList wanted;
  if (locale.isEmpty()) {
    for (const QString& name : QLocale::system().uiLanguages()) Append(wanted, QString(name).replace(u'-', u'_'));
    return wanted;
  }
  const QString name = LocaleName(locale);
  if (name.isEmpty()) return {};  // the C locale: the program's own English
  for (const QString& language : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
    Append(wanted, LocaleName(language));
  Append(wanted, name);
  return wanted;
}

QString InstallTranslations(QCoreApplication& app) {
  for (QTranslator* old : app.findChildren<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  for (const QString& language : WantedLanguages()) {
    if (language == u"en" || language.startsWith(u"en_")) break;  // the program's own language
    // The exact name only: load()'s own fallback would try "tavolen.qm" too.
    const QString file = QLatin1String(kFilePrefix) + language + QStringLiteral(".qm");
    auto program = std::make_unique<QTranslator>(&app);
    if (!QFile::exists(file) || !program->load(file)) continue;
    program->setObjectName(QLatin1String(kTranslatorName));
    QCoreApplication::installTranslator(program.release());
    // Qt's own texts in the same language, where the system ships them
    // (Debian: qt6-translations-l10n); English otherwise, harmlessly.
    auto qt = std::make_unique<QTranslator>(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      qt->setObjectName(QLatin1String(kTranslatorName));
      QCoreApplication::installTranslator(qt.release());
    }
    return language;
  }
  return {};
}

QString InstalledLanguage() {
  const QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return {};
  for (const QTranslator* installed :
       app->findChildren<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    const QString file = installed->filePath();  // the program's own, not Qt's
    if (file.startsWith(QLatin1String(kFilePrefix)) && file.endsWith(QStringLiteral(".qm")))
      return file.mid(qsizetype(sizeof kFilePrefix) - 1).chopped(3);
  }
  return {};
}

}  // namespace tavolen::ui
