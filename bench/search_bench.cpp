// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// tavolen-search's figures. In process: a query answered whole (finder,
// engine, the texts of its results) and a line that is no conversion. Over
// a private session bus: the cold start, from the first call, which makes
// the bus start the program, to its answer, and the program's resident size
// then, beside the same for a bare Qt D-Bus program (search_floor) that
// answers the same call with nothing. Each cold start ends the program
// first, outside the timing. Ratios are taken within one run:
//   tavolen_search_bench --benchmark_repetitions=10
//     --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_util.h"
#include "bench/proc_stats.h"
#include "engine/unit_finder.h"
#include "search/answers.h"
#include "search/provider.h"

namespace {

using namespace tavolen::search;

// A line's answers with their names, as a desktop shows them.
void BM_SearchQuery(benchmark::State& state, std::string_view line) {
  for (auto _ : state) {
    for (const Answer& a : Answers(line)) {
      std::string name = CaptionWithUnit(a, a.to->displayText);
      benchmark::DoNotOptimize(name);
    }
  }
}
BENCHMARK_CAPTURE(BM_SearchQuery, conversion, std::string_view("5 mi km"))->ComputeStatistics("min", tavolen::bench::Min);
BENCHMARK_CAPTURE(BM_SearchQuery, common_units, std::string_view("5 mi"))->ComputeStatistics("min", tavolen::bench::Min);
BENCHMARK_CAPTURE(BM_SearchQuery, temperature, std::string_view("100 F in C"))->ComputeStatistics("min", tavolen::bench::Min);
// A number, then a word that is no unit: refused before the finder's search.
BENCHMARK_CAPTURE(BM_SearchQuery, no_unit, std::string_view("5 firefox"))->ComputeStatistics("min", tavolen::bench::Min);
BENCHMARK_CAPTURE(BM_SearchQuery, no_unit_photos, std::string_view("2 photos"))->ComputeStatistics("min", tavolen::bench::Min);
BENCHMARK_CAPTURE(BM_SearchQuery, no_unit_downloads, std::string_view("10 downloads"))->ComputeStatistics("min", tavolen::bench::Min);
BENCHMARK_CAPTURE(BM_SearchQuery, no_unit_the, std::string_view("3 the"))->ComputeStatistics("min", tavolen::bench::Min);

// The finder's whole way for a word that is no unit, which the look before
// it spares the search.
void BM_FinderMiss(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tavolen::FindUnits("firefox"));
}
BENCHMARK(BM_FinderMiss)->ComputeStatistics("min", tavolen::bench::Min);

void BM_SearchNoConversion(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Answers(std::string_view("firefox")));
}
BENCHMARK(BM_SearchNoConversion)->ComputeStatistics("min", tavolen::bench::Min);

// What the D-Bus object does for one call, Qt strings and translation included.
Provider& InProcess() {
  static Provider provider({[](const QByteArray&) {}, [] {}});
  return provider;
}

void BM_RunnerMatch(benchmark::State& state) {
  const QString query = QStringLiteral("5 mi km");
  for (auto _ : state) benchmark::DoNotOptimize(InProcess().Match(query));
}
BENCHMARK(BM_RunnerMatch)->ComputeStatistics("min", tavolen::bench::Min);

void BM_ShellInitialAndMetas(benchmark::State& state) {
  const QStringList terms = {QStringLiteral("5"), QStringLiteral("mi"), QStringLiteral("km")};
  for (auto _ : state) benchmark::DoNotOptimize(InProcess().GetResultMetas(InProcess().GetInitialResultSet(terms)));
}
BENCHMARK(BM_ShellInitialAndMetas)->ComputeStatistics("min", tavolen::bench::Min);

void BM_ShellNoConversion(benchmark::State& state) {
  const QStringList terms = {QStringLiteral("firefox")};
  for (auto _ : state) benchmark::DoNotOptimize(InProcess().GetInitialResultSet(terms));
}
BENCHMARK(BM_ShellNoConversion)->ComputeStatistics("min", tavolen::bench::Min);

// A session bus of its own, whose services are the two programs.
class PrivateBus {
 public:
  PrivateBus() {
    const QString services = dir_.filePath(QStringLiteral("services"));
    QDir().mkpath(services);
    Write(services + "/search.service", "[D-BUS Service]\nName=org.tavolen.Tavolen.SearchProvider\nExec=" TAVOLEN_SEARCH "\n");
    Write(services + "/floor.service", "[D-BUS Service]\nName=org.tavolen.Tavolen.SearchFloor\nExec=" TAVOLEN_SEARCH_FLOOR "\n");
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    Write(config, "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                  "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig><type>session</type>"
                  "<listen>unix:dir=" + dir_.path().toStdString() + "</listen><servicedir>" +
                      services.toStdString() +
                  "</servicedir><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                  "</policy></busconfig>\n");
    int fds[2];
    if (pipe(fds) != 0) return;
    daemon_ = fork();
    if (daemon_ == 0) {
      close(fds[0]);
      const std::string configArg = "--config-file=" + config.toStdString();
      const std::string printArg = "--print-address=" + std::to_string(fds[1]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);  // the bus's own notes
      setenv("LC_ALL", "C.UTF-8", 1);
      unsetenv("DISPLAY");
      execlp("dbus-daemon", "dbus-daemon", configArg.c_str(), printArg.c_str(), "--nofork", "--nopidfile",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string address;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') address += c;
    close(fds[0]);
    bus_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QString::fromStdString(address), QStringLiteral("bench")));
  }
  ~PrivateBus() {
    bus_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("bench"));
    if (daemon_ > 0) {
      kill(daemon_, SIGTERM);
      waitpid(daemon_, nullptr, 0);
    }
  }
  bool ok() const { return bus_ && bus_->isConnected(); }
  QDBusConnection& bus() { return *bus_; }

  // Ends the program owning name, if any, and waits until the name is free.
  void End(const QString& name) {
    QDBusConnectionInterface* i = bus_->interface();
    if (!i->isServiceRegistered(name)) return;
    kill(static_cast<pid_t>(i->servicePid(name).value()), SIGTERM);
    while (i->isServiceRegistered(name)) QThread::msleep(1);
  }

 private:
  static void Write(const QString& path, const std::string& text) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text.data(), static_cast<qint64>(text.size()));
  }
  QTemporaryDir dir_;
  pid_t daemon_ = -1;
  std::unique_ptr<QDBusConnection> bus_;
};

// Made and ended by main, while the application object lives.
PrivateBus* privateBus = nullptr;

PrivateBus& Bus() { return *privateBus; }

void ColdStart(benchmark::State& state, const char* serviceName) {
  PrivateBus& bus = Bus();
  if (!bus.ok()) {
    state.SkipWithError("no private session bus (dbus-daemon)");
    return;
  }
  const QString name = QString::fromLatin1(serviceName);
  double rss = 0;
  for (auto _ : state) {
    bus.End(name);
    QDBusMessage call = QDBusMessage::createMethodCall(name, QStringLiteral("/org/tavolen/Tavolen/SearchProvider"),
                                                       QStringLiteral("org.gnome.Shell.SearchProvider2"),
                                                       QStringLiteral("GetInitialResultSet"));
    call << QStringList{QStringLiteral("5"), QStringLiteral("mi"), QStringLiteral("km")};
    const auto start = std::chrono::steady_clock::now();
    const QDBusMessage reply = bus.bus().call(call, QDBus::Block, 30000);
    const auto end = std::chrono::steady_clock::now();
    if (reply.type() != QDBusMessage::ReplyMessage) {
      state.SkipWithError(qPrintable(reply.errorMessage()));
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    rss += static_cast<double>(bench_proc::RssKib(static_cast<pid_t>(bus.bus().interface()->servicePid(name).value())));
  }
  bus.End(name);
  state.counters["rss_kB"] = benchmark::Counter(rss, benchmark::Counter::kAvgIterations);
}

void BM_ColdStartSearch(benchmark::State& state) { ColdStart(state, "org.tavolen.Tavolen.SearchProvider"); }
void BM_ColdStartFloor(benchmark::State& state) { ColdStart(state, "org.tavolen.Tavolen.SearchFloor"); }
BENCHMARK(BM_ColdStartFloor)->ComputeStatistics("min", tavolen::bench::Min)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ColdStartSearch)->ComputeStatistics("min", tavolen::bench::Min)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PrivateBus bus;
  privateBus = &bus;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
