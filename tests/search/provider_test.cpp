// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The D-Bus object in process: what each desktop's call returns and does.
#include "search/provider.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ui/translations.h"

namespace tavolen::search {
namespace {

struct ProviderTest : testing::Test {
  QList<QByteArray> copied;
  int launched = 0;
  int calls = 0;
  Provider provider{{[this](const QByteArray& text) { copied << text; }, [this] { ++launched; }}};

  ProviderTest() { QObject::connect(&provider, &Provider::used, [this] { ++calls; }); }

  QVariantMap OnlyMeta(const QStringList& terms) {
    const QStringList ids = provider.GetInitialResultSet(terms);
    EXPECT_EQ(ids.size(), 1);
    const QList<QVariantMap> metas = provider.GetResultMetas(ids);
    EXPECT_EQ(metas.size(), 1);
    return metas.value(0);
  }
};

TEST_F(ProviderTest, ShellMetasNameTheConversion) {
  const QVariantMap meta = OnlyMeta({"5", "mi", "km"});
  EXPECT_EQ(meta.value("name").toString(), "8.047 km");
  EXPECT_EQ(meta.value("description").toString(), "5 US statute mile (mi) = 8.047 kilometre (km)");
  EXPECT_EQ(meta.value("icon").toString(), "org.tavolen.Tavolen");
  EXPECT_EQ(meta.value("id").toString(), provider.GetInitialResultSet({"5", "mi", "km"}).value(0));
}

TEST_F(ProviderTest, ShellGetsNothingForNoConversion) {
  EXPECT_TRUE(provider.GetInitialResultSet({"firefox"}).isEmpty());
  EXPECT_TRUE(provider.GetInitialResultSet({}).isEmpty());
  EXPECT_TRUE(provider.GetResultMetas({"firefox", "", "15;4;5;x"}).isEmpty());
  EXPECT_TRUE(provider.GetInitialResultSet(QStringList(100000, "5")).isEmpty());
}

TEST_F(ProviderTest, SubsearchNarrows) {
  const QStringList wide = provider.GetInitialResultSet({"5", "mi"});
  EXPECT_EQ(wide.size(), 3);
  const QStringList narrow = provider.GetSubsearchResultSet(wide, {"5", "mi", "km"});
  ASSERT_EQ(narrow.size(), 1);
  EXPECT_TRUE(wide.contains(narrow.front()));
  // Words that change the unit give the new unit's results, not none.
  EXPECT_EQ(provider.GetSubsearchResultSet(provider.GetInitialResultSet({"5", "m"}), {"5", "mi", "km"}), narrow);
}

TEST_F(ProviderTest, MetasAreOnlyForIdsOfOurs) {
  const QStringList ids = provider.GetInitialResultSet({"5", "mi"});
  const QList<QVariantMap> metas = provider.GetResultMetas({ids[0], "nonsense", ids[1]});
  ASSERT_EQ(metas.size(), 2);
  EXPECT_EQ(metas[0].value("id"), ids[0]);
  EXPECT_EQ(metas[1].value("id"), ids[1]);
  EXPECT_EQ(provider.GetResultMetas(QStringList(10000, ids[0])).size(), 64);
}

TEST_F(ProviderTest, RunnerMatches) {
  const RemoteMatches one = provider.Match("100 F in C");
  ASSERT_EQ(one.size(), 1);
  EXPECT_EQ(one[0].text, "37.778 °C");
  EXPECT_EQ(one[0].iconName, "org.tavolen.Tavolen");
  EXPECT_EQ(one[0].type, kExactMatch);
  EXPECT_EQ(one[0].properties.value("subtext").toString(), "100 Fahrenheit (°F) = 37.778 Celsius (°C)");
  EXPECT_TRUE(one[0].properties.value("actions").toStringList().isEmpty());

  const RemoteMatches three = provider.Match("5 mi");
  ASSERT_EQ(three.size(), 3);
  EXPECT_EQ(three[0].type, kPossibleMatch);
  EXPECT_GT(three[0].relevance, three[1].relevance);
  EXPECT_GT(three[1].relevance, three[2].relevance);

  EXPECT_TRUE(provider.Match("firefox").isEmpty());
  EXPECT_TRUE(provider.Match(QString(1 << 20, u'5')).isEmpty());
  EXPECT_TRUE(provider.Actions().isEmpty());
}

TEST_F(ProviderTest, ChoosingCopiesTheCaption) {
  provider.ActivateResult(provider.GetInitialResultSet({"5", "mi", "km"}).value(0), {"5", "mi", "km"}, 0);
  provider.Run(provider.Match("100 F in C").value(0).id, QString());
  provider.ActivateResult("nonsense", {}, 0);
  provider.Run(QString(), QString());
  EXPECT_EQ(copied, (QList<QByteArray>{"8.047", "37.778"}));
  EXPECT_EQ(launched, 0);
  provider.LaunchSearch({"5", "mi"}, 0);
  EXPECT_EQ(launched, 1);
}

TEST_F(ProviderTest, EveryCallCountsForTheIdleClock) {
  provider.GetInitialResultSet({"firefox"});
  provider.GetSubsearchResultSet({}, {"firefox"});
  provider.GetResultMetas({});
  provider.ActivateResult({}, {}, 0);
  provider.LaunchSearch({}, 0);
  provider.Teardown();
  provider.Actions();
  provider.Match({});
  provider.Run({}, {});
  EXPECT_EQ(calls, 9);
}

TEST_F(ProviderTest, TextsAreInTheUsersLanguage) {
  qputenv("LC_ALL", "de_DE.UTF-8");
  ASSERT_EQ(tavolen::ui::InstallTranslations(*QCoreApplication::instance()), "de");
  const QVariantMap meta = OnlyMeta({"5", "mi", "km"});
  qputenv("LC_ALL", "C");
  tavolen::ui::InstallTranslations(*QCoreApplication::instance());
  EXPECT_EQ(meta.value("description").toString(), "5 US-Landmeile (mi) = 8.047 Kilometer (km)");
  EXPECT_EQ(meta.value("name").toString(), "8.047 km");
}

}  // namespace
}  // namespace tavolen::search

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C");
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
