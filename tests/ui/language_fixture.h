// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program's languages, and a main window fixture that speaks one of
// them as the user's environment asks for it.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "tavolen/version.h"
#include "ui/translations.h"

namespace tavolen::testing {

// One of the program's languages, and what the tests need to know of it.
struct Language {
  const char* locale;  // LANG as the user sets it
  const char* chosen;  // the translation that locale installs; empty for English
  const char* length;  // "Length" in it: its lists were used
  // Texts that read the same as in English, each said why.
  std::initializer_list<const char*> same;
};

inline const Language kEnglish = {"C.UTF-8", "", "Length", {}};

inline const Language kLanguages[] = {
    {"de_DE.UTF-8", "de", "Länge",
     {"Version " TAVOLEN_VERSION,       // "Version" is German too
      "Symbol",                         // a German word too
      "Galileo (Gal)", "Kelvin (K)"}},  // named after people
    {"fr_FR.UTF-8", "fr", "Longueur",
     {"Version " TAVOLEN_VERSION, "Angle", "Force", "Conductance",  // French words too
      "minute (min)", "calorie (cal)", "kilocalorie (kcal)", "hectare (ha)", "are (a)", "dyne (dyn)", "carat",
      "litre (l)", "millilitre (ml)", "yard (yd)", "gallon (UK,CAN) (gal)", "gallon (CAN) (gal)",
      "quart (UK,CAN) (qt)", "quart (CAN) (qt)"}},
    {"es_ES.UTF-8", "es", "Longitud",
     {"Error.", "cable (UK)", "cable (US)",  // Spanish words too
      "bushel (UK,CAN) (bu)"}},               // borrowed as it is
    {"it_IT.UTF-8", "it", "Lunghezza",
     {"Area",                    // an Italian word too
      "&File", "File",           // Italian programs call that menu "File" too
      "bushel (UK,CAN) (bu)"}},  // borrowed as it is
    {"pt_BR.UTF-8", "pt_BR", "Comprimento",
     {"Torque",                                             // the Brazilian word for it
      "hectare (ha)", "are (a)", "bushel (UK,CAN) (bu)"}},  // Portuguese too, or borrowed
};

// English first, then the translations: what every window is checked in.
inline std::vector<Language> EnglishAndTheOthers() {
  std::vector<Language> all = {kEnglish};
  all.insert(all.end(), std::begin(kLanguages), std::end(kLanguages));
  return all;
}

// "de", "ptBR": a test's name for the language.
inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
  const std::string chosen = *info.param.chosen ? info.param.chosen : "en";
  std::string name;
  for (char c : chosen)
    if (c != '_') name += c;
  return name;
}

// The dialog fixture in one language; the environment is put back after.
class LanguageTest : public DialogTest, public ::testing::WithParamInterface<Language> {
 protected:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    DialogTest::SetUp();
    for (const char* name : kNames)
      if (qEnvironmentVariableIsSet(name)) saved[name] = qgetenv(name);
  }
  void TearDown() override {
    DialogTest::TearDown();
    for (const char* name : kNames) {
      qunsetenv(name);
      if (saved.count(name)) qputenv(name, saved[name]);
    }
    ui::InstallTranslations(*QCoreApplication::instance());
  }
  // The language as the user's environment names it, LC_ALL unset.
  static void Speak(const Language& language) {
    for (const char* name : kNames) qunsetenv(name);
    qputenv("LANG", language.locale);
    ASSERT_EQ(ui::InstallTranslations(*QCoreApplication::instance()), QString::fromLatin1(language.chosen))
        << language.locale;
  }
  static void SpeakEnglish() { Speak(kEnglish); }
  static void SpeakIt() { Speak(GetParam()); }

  std::map<std::string, QByteArray> saved;
};

}  // namespace tavolen::testing
