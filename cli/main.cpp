// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// tavolen-convert: the converter's engine on the command line.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/query.h"
#include "cli/resolve.h"
#include "engine/catalogue.h"
#include "engine/format.h"
#include "engine/pipeline.h"
#include "engine/unit_finder.h"
#include "tavolen/version.h"

namespace {

using namespace tavolen;
using namespace tavolen::cli;

constexpr std::string_view kProgram = "tavolen-convert";
constexpr int kOk = 0, kNoValue = 1, kUsage = 2;

constexpr std::string_view kHelp = R"help(Usage:
  tavolen-convert [-d N] [-q QUANTITY] VALUE FROM [in|to] TO
  tavolen-convert [-d N] [-q QUANTITY] VALUE UNIT
  tavolen-convert [-d N] [-q QUANTITY] [-]
  tavolen-convert --list [QUANTITY]
  tavolen-convert --batch [-d N]
  tavolen-convert --help | --version

Converts VALUE from the unit FROM to the unit TO and prints the result as the
converter's result label shows it, rounded to N decimal places. With no TO,
prints VALUE in every unit of UNIT's quantity, one per line in list order:
the result, a tab, the unit's full text.

  -d N, --decimals N     decimal places, 0 to 5 (default 3)
  -q Q, --quantity Q     the quantity; may be left out when exactly one
                         quantity holds both units
  -                      read lines from standard input (see below)
  --list                 print the quantities, one per line
  --list QUANTITY        print that quantity's units, one per line
  --batch                convert the lines of standard input (see below)
  --                     end of options (a VALUE such as -40 or -.5 needs none)
  -h, --help             print this help
  --version              print the version

Naming units: give a unit's full text (quote it: "psi (lbf/in²)"), a symbol,
the text in its parentheses, case-sensitive ("kPa", "mmHg", "degC"), its name
ignoring case ("kilometre", "mile", "nautical mile"), an ordinary variant
("meter", "feet", "kwh", "um"), an everyday abbreviation ("mph", "kph", "hr",
"lbs", "tbsp", "cc", "Nm"), a power in ASCII ("m2", "sq ft", "cu ft", "kg/m3"),
some of its name's words ("nautical") or the start of its text ("kilom", at
least three letters). The first of these ways that fits any unit decides,
and it must fit only one. US, American, UK, imperial, British, CAN, Canadian,
dry and liquid narrow a name ("US gallon", "imperial pint"); a dry measure is
found only when "dry" is typed or -q names its quantity. A name that fits
units of two quantities is asked about (-q settles it), unless both give the
same result ("m³" and "l"); bare C, F and K read as temperatures, with a line
on standard error naming the other reading. A quantity is named by its full
name, its settings key ("pressureandstress") or the start of its name.

FROM and TO may be of several words, unquoted: the words after VALUE part at
"in", "to", "into" or "->" ("5 mi in km"), else at the one place where both
sides name a unit ("1000 sq ft m2", "1 US gallon litres").

VALUE is read strictly, for every quantity: blanks around, an optional sign,
digits with at most one '.', an optional exponent (1.5e3). "abc", "12kg",
"1,5", "-" and an empty VALUE are no number.

With no arguments and standard input not a terminal, or with -, reads lines
in the argument syntax ("1 mile km", "100 F in C", quotes as in a shell) and
answers each with one line, in order, as soon as it is read: the result, or
"error: MESSAGE". Blank lines and lines starting with # are answered with an
empty line.

--batch reads lines QUANTITY<TAB>FROM<TAB>TO<TAB>VALUE (UTF-8, exact full texts,
CRLF allowed) and writes one line for each, in order:
  ok<TAB>CAPTION<TAB>RAW   CAPTION rounded as the result label; RAW the exact
                           result, the shortest decimal that reads back the same
  not-a-number             VALUE is no number (read strictly, as above)
  overflow                 the number or the result is too big for a double
  error<TAB>MESSAGE        unknown quantity or unit, or not exactly 4 fields
Answers are written as soon as they are ready, so a program may keep a
two-way pipe to it.

Exit status: 0 done (--batch: the input was read to its end); 1 VALUE could
not be converted, a line read from standard input was answered with an
error, or output failed; 2 usage error (unknown option, bad -d, wrong number
of arguments, unknown or ambiguous quantity or unit).
)help";

void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

int Fail(int status, std::string_view message) {
  std::string line(kProgram);
  line.append(": ").append(message).append("\n");
  Print(stderr, line);
  return status;
}

int UsageError(std::string_view message) {
  std::string text(message);
  text.append("\n").append(kProgram).append(": try 'tavolen-convert --help'");
  return Fail(kUsage, text);
}

// Output that cannot be written ends the program quietly.
int Finish(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return kNoValue;
  return status;
}

struct Options {
  int places = 3;
  std::optional<std::string_view> quantity;
  bool list = false;
  bool batch = false;
  bool completeUnits = false;
  bool help = false;
  bool version = false;
  std::vector<std::string_view> arguments;
};

// A dash followed by a digit or a point is a negative number, not an option.
bool LooksLikeOption(std::string_view arg) {
  return arg.size() >= 2 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

// Returns the usage error, or nothing when the arguments parse.
std::optional<std::string> Parse(int argc, char** argv, Options& options) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || !LooksLikeOption(arg)) {
      options.arguments.push_back(arg);
      continue;
    }
    // Options with a value: "-d 2", "-d2", "--decimals 2", "--decimals=2".
    auto valueOf = [&](std::string_view shortName, std::string_view longName,
                       std::string_view& value) -> std::optional<bool> {
      std::string_view attached;
      if (arg == shortName || arg == longName) {
        if (i + 1 >= argc) return false;
        value = argv[++i];
        return true;
      }
      if (arg.substr(0, shortName.size()) == shortName && arg.substr(0, 2) != "--") {
        attached = arg.substr(shortName.size());
      } else if (arg.substr(0, longName.size() + 1) == std::string(longName) + "=") {
        attached = arg.substr(longName.size() + 1);
      } else {
        return std::nullopt;
      }
      value = attached;
      return true;
    };
    std::string_view value;
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--list") {
      options.list = true;
    } else if (arg == "--batch") {
      options.batch = true;
    } else if (arg == "--complete-units") {
      options.completeUnits = true;
    } else if (auto d = valueOf("-d", "--decimals", value)) {
      if (!*d) return "-d needs a number of decimal places, 0 to 5";
      int n = -1;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || end != value.data() + value.size() || n < 0 || n > 5)
        return "-d wants a number of decimal places from 0 to 5, not " + Quoted(value);
      options.places = n;
    } else if (auto q = valueOf("-q", "--quantity", value)) {
      if (!*q) return "-q needs a quantity (tavolen-convert --list lists them)";
      options.quantity = value;
    } else {
      return "unknown option " + Quoted(arg) +
             " (a VALUE that starts with '-' and is no number can follow --)";
    }
  }
  return std::nullopt;
}

int List(const Options& options) {
  if (options.arguments.size() + (options.quantity ? 1 : 0) > 1)
    return UsageError("--list takes at most one QUANTITY");
  std::string out;
  if (options.arguments.empty() && !options.quantity) {
    for (const Quantity& q : Catalogue()) out.append(q.displayName).append("\n");
  } else {
    const QuantityResolution r =
        ResolveQuantity(options.quantity ? *options.quantity : options.arguments.front());
    if (r.quantity == nullptr) {
      Print(stderr, Describe(r.problem, kProgram));
      return kUsage;
    }
    for (const Unit& u : r.quantity->units) out.append(u.displayText).append("\n");
  }
  Print(stdout, out);
  return Finish(kOk);
}

// For the shell's completion: the symbols and full texts of the units, one
// per line; of QUANTITY (-q), else of the quantities the unit UNIT fits,
// else of every quantity.
int CompleteUnits(const Options& options) {
  if (options.arguments.size() > 1) return UsageError("--complete-units takes at most one UNIT");
  std::vector<const Quantity*> quantities;
  if (options.quantity) {
    const QuantityResolution r = ResolveQuantity(*options.quantity);
    if (r.quantity == nullptr) return kUsage;  // nothing to offer, and nothing to say mid-line
    quantities.push_back(r.quantity);
  } else if (!options.arguments.empty()) {
    for (const UnitRef& ref : FindUnits(options.arguments.front()).units)
      if (std::find(quantities.begin(), quantities.end(), ref.quantity) == quantities.end())
        quantities.push_back(ref.quantity);
  } else {
    for (const Quantity& q : Catalogue()) quantities.push_back(&q);
  }
  std::vector<std::string_view> words;
  for (const Quantity* q : quantities)
    for (const Unit& u : q->units) {
      for (std::string_view symbol : CompletionSymbols(u.displayText)) words.push_back(symbol);
      words.push_back(u.displayText);
    }
  std::string out;
  std::vector<std::string_view> seen;
  for (std::string_view w : words) {
    if (std::find(seen.begin(), seen.end(), w) != seen.end()) continue;
    seen.push_back(w);
    out.append(w).append("\n");
  }
  Print(stdout, out);
  return Finish(kOk);
}

int Batch(const Options& options) {
  if (!options.arguments.empty())
    return UsageError("--batch reads its lines from standard input and takes no VALUE FROM TO");
  if (options.quantity) return UsageError("--batch takes the quantity from each line, not from -q");
  const BatchResult result = RunBatch(0, 1, options.places);
  switch (result.end) {
    case BatchResult::End::InputDone: return kOk;
    case BatchResult::End::WriteFailed: return kNoValue;
    case BatchResult::End::ReadFailed:
      return Fail(kNoValue, std::string("cannot read standard input: ") + std::strerror(result.error));
  }
  return kOk;
}

// The quantity of -q, or nullptr; false after a problem, which is described.
bool Scope(const Options& options, const Quantity*& scope) {
  scope = nullptr;
  if (!options.quantity) return true;
  const QuantityResolution q = ResolveQuantity(*options.quantity);
  if (q.quantity == nullptr) {
    Print(stderr, Describe(q.problem, kProgram));
    return false;
  }
  scope = q.quantity;
  return true;
}

int Lines(const Options& options) {
  QueryOptions query;
  query.decimalPlaces = options.places;
  if (!Scope(options, query.scope)) return kUsage;
  const LinesResult result = RunQueryLines(0, 1, 2, query);
  switch (result.batch.end) {
    case BatchResult::End::InputDone: return result.failed ? kNoValue : kOk;
    case BatchResult::End::WriteFailed: return kNoValue;
    case BatchResult::End::ReadFailed:
      return Fail(kNoValue,
                  std::string("cannot read standard input: ") + std::strerror(result.batch.error));
  }
  return kOk;
}

int ConvertOne(const Options& options) {
  QueryOptions query;
  query.decimalPlaces = options.places;
  if (!Scope(options, query.scope)) return kUsage;
  const QueryResult r = Query(std::span<const std::string_view>(options.arguments), query);
  if (!r.ok()) {
    Print(stderr, Describe(r.problem, kProgram));
    if (r.problem.kind == Problem::Kind::Usage)
      Print(stderr, std::string(kProgram) + ": try 'tavolen-convert --help'\n");
    return r.status;
  }
  if (!r.note.empty()) Print(stderr, std::string(kProgram) + ": " + r.note + "\n");
  std::string out;
  if (r.kind == QueryResult::Kind::Table) {
    for (const QueryRow& row : r.rows)
      out.append(row.caption.empty() ? "overflow" : row.caption)
          .append("\t")
          .append(row.unit->displayText)
          .append("\n");
  } else {
    out = r.caption + "\n";
  }
  Print(stdout, out);
  return Finish(kOk);
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed pipe shows as a failed write
  Options options;
  if (std::optional<std::string> error = Parse(argc, argv, options)) return UsageError(*error);
  if (options.help) {
    Print(stdout, kHelp);
    return Finish(kOk);
  }
  if (options.version) {
    Print(stdout, std::string(kProgram) + " " + TAVOLEN_VERSION + "\n" + TAVOLEN_VERSION_NOTICE);
    return Finish(kOk);
  }
  if (options.list && options.batch) return UsageError("--list and --batch exclude each other");
  if (options.completeUnits) return CompleteUnits(options);
  if (options.list) return List(options);
  if (options.batch) return Batch(options);
  if ((options.arguments.size() == 1 && options.arguments.front() == "-") ||
      (options.arguments.empty() && isatty(0) == 0))
    return Lines(options);
  return ConvertOne(options);
}
