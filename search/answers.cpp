// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "search/answers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "cli/query.h"
#include "engine/format.h"
#include "engine/pipeline.h"
#include "engine/unit_finder.h"

namespace tavolen::search {
namespace {

constexpr int kDecimals = 3;  // as tavolen-convert gives them by default

std::optional<Answer> Converted(const Quantity& q, const Unit& from, const Unit& to,
                                std::string_view value) {
  const Outcome outcome = ConvertValue(Resolve(q, from), Resolve(q, to), ReadStrict(value));
  if (outcome.kind != Outcome::Kind::Value) return std::nullopt;
  return Answer{&q, &from, &to, std::string(value), outcome.value};
}

// What one of a unit is in the base unit; for temperatures, one degree's step.
double Size(const Quantity& q, const Unit& u) {
  const ResolvedUnit r = Resolve(q, u);
  return std::fabs(r.toBase.Apply(1) - r.toBase.Apply(0));
}

struct CommonRow {
  std::string_view quantity;
  std::string_view units[8];  // unused places stay empty
};

// A short list per quantity of the units people convert to most.
const CommonRow kCommon[] = {
    {"Acceleration", {"metres per second squared (m/s²)", "foot per second squared (ft/s²)", "g (g)", "Galileo (Gal)"}},
    {"Angle", {"degree (°)", "radian (rad)", "revolution (r)", "grad (g)"}},
    {"Angular Velocity", {"revolution per minute (r/min)", "radian per second (rad/s)", "degree per second (°/s)", "revolution per second (r/s)"}},
    {"Area", {"square kilometre (km²)", "hectare (ha)", "acre", "square metre (m²)", "square foot (ft²)", "square mile (mi²)", "square centimetre (cm²)", "square inch (in²)"}},
    {"Capacitance", {"farad (F) (A²·s^4/kg·m²)", "abfarad", "statfarad"}},
    {"Charge", {"coulomb (C) (A·s)", "ampere-hour (A·h)", "electron charge (e)"}},
    {"Conductance", {"siemens (S) (A²·s³/kg·m²)", "microsiemens (µS)", "mho (mho)"}},
    {"Density", {"kilogram per cubic metre (kg/m³)", "gram per cubic centimetre (g/cm³)", "pound per cubic foot (lb/ft³)", "pound per cubic inch (lb/in³)"}},
    {"Dynamic Viscosity", {"newton-second/m² (N·s/m²)", "poise (P) (g/cm·s) (1/rhe)", "millinewton-second/m² (mN·s/m²)"}},
    {"Electric Field Strength", {"volt per metre (V/m) (kg·m/A·s³)", "kilovolt per metre (kV/m)", "kilovolt per inch (kV/in)"}},
    {"Energy", {"joule (W·s)  (newton-metre)  (J)", "kilojoule (kJ)", "megajoule (MJ)", "calorie (cal)", "kilocalorie (kcal)", "kilowatt-hour (kWh)", "British thermal unit (Btu)", "electron volt (eV)"}},
    {"Flow", {"cubic metre per second (m³/s)", "litre per second (l/s)", "litre per minute (l/min)", "gallon/minute (U.S.) (gal/min)", "cubic foot per second (ft³/s)"}},
    {"Force", {"newton (N)", "kilonewton (kN)", "pound force (avoirdupois)  (lbf)", "kilogram force (kgf)"}},
    {"Illumination", {"lux (lx) (cd·sr/m²)", "foot candle (fc)", "phot (ph)"}},
    {"Kinematic Viscosity", {"square metre per second (m²/s)", "stokes (St)", "square millimetre per second (mm²/s)", "square foot per second (ft²/s)"}},
    {"Length", {"kilometre (km)", "metre (m)", "centimetre (cm)", "millimetre (mm)", "US statute mile (mi)", "yard (yd)", "foot (ft)", "inch (in)"}},
    {"Light", {"candela per square metre (cd/m²)", "foot-lambert (fL)", "candela per square foot (cd/ft²)"}},
    {"Magnetic Field Strength", {"ampere per metre (A/m)", "oersted (Oe)", "kiloampere per metre (kA/m)"}},
    {"Magnetic Flux", {"weber (Wb) (kg·m²/A·s²)", "maxwell (Mx)", "milliweber (mWb)"}},
    {"Magnetic Flux Density", {"tesla (T) (kg/A·s²)", "gauss (G)", "gamma"}},
    {"Magnetomotive Force", {"ampere-turn (At)", "ampere (A)", "gilbert (Gb)"}},
    {"Mass", {"kilogram (kg)", "gram (g)", "tonne (metric ton) (t)", "pound (lb)", "ounce (oz)", "stone"}},
    {"Power", {"watt (kg·m²/s³) (J/s) (N·m/s) (W)", "kilowatt (kW)", "megawatt (MW)", "horsepower (electric) (hp)", "horsepower (metric)", "Btu per hour (Btu/h)"}},
    {"Power Density", {"watt per square metre (W/m²)", "kilowatt per square metre (kW/m²)", "watt per square foot (W/ft²)"}},
    {"Pressure and Stress", {"kilopascals (kPa)", "pascals (Pa)", "megapascals (MPa)", "atmospheres (atm)", "psi (lbf/in²)", "torr (0°C) (mmHg)", "inch of Hg (0°C) (inHg)"}},
    {"Temperature", {"Celsius (°C)", "Fahrenheit (°F)", "Kelvin (K)"}},
    {"Thermal Conductivity", {"watt/m·K (W/m·K) (kg·m/K·s³)", "kilowatt per metre-kelvin (kW/m·K)", "Btu/hour foot-deg F (Btu/h·ft·°F)"}},
    {"Time", {"second (s)", "minute (min)", "hour (h)", "day (d)", "week", "year (a)", "millisecond (ms)"}},
    {"Torque", {"newton-metre (N·m) (kg·m²/s²)", "pound force-foot (lbf·ft)", "kilogram force-metre (kgf·m)", "pound force-inch (lbf·in)"}},
    {"Velocity", {"kilometres per hour (km/h)", "metres per second (m/s)", "miles per hour (mi/h)", "knots", "foot per second (ft/s)"}},
    {"Volume (Dry)", {"litre (l)", "cubic metre (m³)", "bushel (U.S.)", "cubic foot (ft³)", "gallon (U.S. dry) (gal)"}},
    {"Volume (Liquid)", {"litre (l)", "millilitre (ml)", "cubic metre (m³)", "gallon (U.S.) (gal)", "gallon (UK,CAN) (gal)", "pint (U.S.) (pt)", "cup (U.S.)", "fluid ounce (U.S.)"}},
};

constexpr std::size_t kMaxCounterparts = 3;

std::vector<Answer> InCommonUnits(const Quantity& q, const Unit& from, std::string_view value) {
  const double size = Size(q, from);
  std::vector<std::pair<double, const Unit*>> nearest;
  for (std::string_view text : CommonUnits(q)) {
    const Unit* to = FindUnit(q, text);
    if (to == nullptr || to == &from) continue;
    nearest.emplace_back(std::fabs(std::log(Size(q, *to) / size)), to);
  }
  std::stable_sort(nearest.begin(), nearest.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Answer> answers;
  for (const auto& [distance, to] : nearest) {
    if (answers.size() == kMaxCounterparts) break;
    if (std::optional<Answer> a = Converted(q, from, *to, value)) answers.push_back(std::move(*a));
  }
  return answers;
}

// Catalogue positions, as ids carry them.
template <class T>
std::optional<std::size_t> IndexIn(std::span<const T> all, const T* item) {
  if (item < all.data() || item >= all.data() + all.size()) return std::nullopt;
  return static_cast<std::size_t>(item - all.data());
}

void AppendNumber(std::string& out, std::size_t n) {
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

// The number at the start of text up to ';', which it consumes.
std::optional<std::size_t> TakeNumber(std::string_view& text) {
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end == text.data() + text.size() || *end != ';') return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  return n;
}

}  // namespace

bool MayBeConversion(std::string_view line) {
  return line.size() <= kMaxQuery && cli::MightBeQuery(line);
}

std::vector<Answer> Answers(std::string_view line) {
  if (!MayBeConversion(line)) return {};
  // A line none of whose names finds a unit is no conversion; seen so, it
  // costs no search for the nearest names, which the answer would not show.
  const std::vector<std::string> words = cli::QueryWords(line);
  if (std::none_of(words.begin() + 1, words.end(),
                   [](const std::string& w) { return MightNameUnit(w) && !FindUnits(w).units.empty(); }))
    return {};
  const cli::QueryResult r = cli::Query(std::span<const std::string>(words));
  if (!r.ok()) return {};
  // The number as typed, in the shortest text that reads back the same.
  char digits[32];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, r.value);
  const std::string_view value(digits, static_cast<std::size_t>(end - digits));
  if (r.kind == cli::QueryResult::Kind::Table) return InCommonUnits(*r.quantity, *r.from, value);
  std::optional<Answer> a = Converted(*r.quantity, *r.from, *r.to, value);
  if (!a) return {};
  return {std::move(*a)};
}

std::vector<Answer> Answers(const std::vector<std::string_view>& terms) {
  std::string line;
  for (std::string_view term : terms) {
    if (line.size() + term.size() + 1 > kMaxQuery) return {};
    if (!line.empty()) line += ' ';
    line.append(term);
  }
  return Answers(line);
}

std::string IdOf(const Answer& answer) {
  const std::span<const Quantity> all = Catalogue();
  std::string id;
  AppendNumber(id, IndexIn(all, answer.quantity).value_or(all.size()));
  id += ';';
  AppendNumber(id, IndexIn(answer.quantity->units, answer.from).value_or(0));
  id += ';';
  AppendNumber(id, IndexIn(answer.quantity->units, answer.to).value_or(0));
  id += ';';
  id += answer.value;
  return id;
}

std::optional<Answer> AnswerOf(std::string_view id) {
  if (id.size() > kMaxQuery) return std::nullopt;
  const std::optional<std::size_t> q = TakeNumber(id);
  const std::optional<std::size_t> from = q ? TakeNumber(id) : std::nullopt;
  const std::optional<std::size_t> to = from ? TakeNumber(id) : std::nullopt;
  if (!to) return std::nullopt;
  const std::span<const Quantity> all = Catalogue();
  if (*q >= all.size()) return std::nullopt;
  const Quantity& quantity = all[*q];
  if (*from >= quantity.units.size() || *to >= quantity.units.size()) return std::nullopt;
  return Converted(quantity, quantity.units[*from], quantity.units[*to], id);
}

std::string_view ShortSymbol(std::string_view displayText) {
  std::string_view best;
  std::size_t bestLength = 0;
  for (std::string_view symbol : CompletionSymbols(displayText)) {
    // Characters, not bytes: "µm" is shorter than "micron".
    const auto length = static_cast<std::size_t>(std::count_if(
        symbol.begin(), symbol.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    if (best.empty() || length < bestLength) {
      best = symbol;
      bestLength = length;
    }
  }
  return best;
}

std::string Caption(const Answer& answer) { return FormatResult(answer.result, kDecimals); }

std::string CaptionWithUnit(const Answer& answer, std::string_view unitText) {
  std::string text = Caption(answer);
  const std::string_view symbol = ShortSymbol(answer.to->displayText);
  text += ' ';
  text.append(symbol.empty() ? unitText : symbol);
  return text;
}

std::vector<std::string_view> CommonUnits(const Quantity& quantity) {
  for (const CommonRow& row : kCommon)
    if (row.quantity == quantity.displayName) {
      std::vector<std::string_view> units;
      for (std::string_view u : row.units)
        if (!u.empty()) units.push_back(u);
      return units;
    }
  return {};
}

}  // namespace tavolen::search
