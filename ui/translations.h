// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program's translations, compiled in, chosen from the user's locale.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tavolen::ui {

// The languages the user asks for, first choice first, as locale names
// without encoding ("de_DE", "de"): LANGUAGE's list (unless the locale is C),
// then the first of LC_ALL, LC_MESSAGES and LANG, as gettext reads them; the
// system locale's languages when none of them is set. Empty for the C locale.
QStringList WantedLanguages();

// Installs the translation of the first wanted language the program has
// (English, its own, ends the search), and
// Qt's own for the same language (standard buttons, the line edit's menu)
// where the system has it. Returns that language ("de"), or an empty text
// when the program stays English. A second call replaces the first's.
QString InstallTranslations(QCoreApplication& app);

// The language of the program's translation installed now ("de", "pt_BR"),
// as InstallTranslations chose it; empty while the program speaks English.
QString InstalledLanguage();

}  // namespace tavolen::ui
