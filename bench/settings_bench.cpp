// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The keys the main window reads as it is built (shell program, places,
// clock, position, the 32 quantity flags): with the file found and read
// first, as at a start or a dialog's opening, and from the store's last
// read alone, as every later reader gets them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_util.h"

#include "engine/catalogue.h"
#include "settings/keys.h"
#include "settings/settings.h"

namespace {

namespace fs = std::filesystem;
using namespace tavolen;

// A program folder of its own with a settings file a user has used, and
// no per-user file.
class ProgramFolder {
 public:
  ProgramFolder() {
    folder_ = fs::temp_directory_path() / ("tavolen-settings-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "tavoln.ini")
        << "[settings]\nshellprog=/usr/bin/gnome-calculator\nclock=1\nleft=1500\ntop=1200\n"
           "numericformatting=2\nloadmetrictable=0\nloadphysicaltable=0\n[units]\nangle=0\n";
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    appPath = BuildAppPath(folder_.string());
  }
  ~ProgramFolder() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

 private:
  fs::path folder_;
};

void ReadMainWindowKeys() {
  benchmark::DoNotOptimize(keys::Read(keys::kShellProgram));
  LoadNumberFormat();
  benchmark::DoNotOptimize(keys::ReadWholeNumber(keys::kClock));
  benchmark::DoNotOptimize(keys::ReadPosition(keys::kLeft));
  benchmark::DoNotOptimize(keys::ReadPosition(keys::kTop));
  for (const Quantity& quantity : Catalogue())
    benchmark::DoNotOptimize(keys::Read(keys::Offered(quantity.settingsKey)));
}

// Argument 0: the file found and read, then the keys; 1: the keys alone.
void BM_MainWindowKeys(benchmark::State& state) {
  const ProgramFolder folder;
  LoadSettings();
  for (auto _ : state) {
    if (state.range(0) == 0) LoadSettings();
    ReadMainWindowKeys();
  }
}
BENCHMARK(BM_MainWindowKeys)->Arg(0)->Arg(1)->ComputeStatistics("min", tavolen::bench::Min);

}  // namespace
