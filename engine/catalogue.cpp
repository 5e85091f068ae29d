#include "catalogue.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "unit_tables.h"

namespace tavolen {

double Constant::Value() const {
  switch (form) {
    case Form::Plain: return a;
    case Form::Composed: return a * std::pow(10.0, n);
    case Form::PowerOfTen: return std::pow(10.0, n);
    case Form::Twice: return 2 * a;
    case Form::TwoPi: return 2 * (4 * std::atan(1.0));
  }
  return a;
}

double Rule::Apply(double x) const {
  switch (op) {
    case Op::Identity: return x;
    case Op::Mul: return x * k.Value();
    case Op::Div: return x / k.Value();
    case Op::SubDiv: return (x - offset) / k.Value();
    case Op::MulAdd: return (x * k.Value()) + offset;
    case Op::Sub: return x - offset;
    case Op::Add: return x + offset;
    case Op::DivSub: return (x / k.Value()) - offset;
    case Op::AddMul: return (x + offset) * k.Value();
  }
  return x;
}

std::span<const Quantity> Catalogue() {
  // The order of the quantity list (it sorts its entries without regard to case).
  static const Quantity kAll[] = {
      kAcceleration, kAngle, kAngularVelocity, kArea, kCapacitance, kCharge, kConductance,
      kDensity, kDynamicViscosity, kElectricFieldStrength, kEnergy, kFlow, kForce,
      kIllumination, kKinematicViscosity, kLength, kLight, kMagneticFieldStrength,
      kMagneticFlux, kMagneticFluxDensity, kMagnetomotiveForce, kMass, kPower,
      kPowerDensity, kPressureAndStress, kTemperature, kThermalConductivity, kTime,
      kTorque, kVelocity, kVolumeDry, kVolumeLiquid,
  };
  return kAll;
}

namespace {

// A cheap hash of a text: its length and up to three 8-byte words (start,
// middle, end). Good enough for ~300 fixed texts; a clash costs one compare.
std::uint64_t Word(const char* p, std::size_t n) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, n);
  return w;
}

std::uint64_t HashText(std::string_view s, std::uint64_t seed) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = (s.size() + (seed << 16)) * kMix;
  if (s.size() >= 8) {
    h = (h ^ Word(s.data(), 8)) * kMix;
    h = (h ^ Word(s.data() + s.size() - 8, 8)) * kMix;
    if (s.size() > 16) h = (h ^ Word(s.data() + s.size() / 2 - 4, 8)) * kMix;
  } else {
    h = (h ^ Word(s.data(), s.size())) * kMix;
  }
  return h ^ (h >> 31);
}

// Open addressing, linear probing; a slot names a quantity (unit = -1) or a
// unit of one.
struct Slot {
  std::uint64_t hash = 0;
  std::int16_t quantity = -1;
  std::int16_t unit = -1;
};

struct Index {
  std::vector<std::vector<ResolvedUnit>> resolved;  // [quantity][unit], catalogue order
  std::vector<Slot> quantities;
  std::vector<Slot> units;

  static std::vector<Slot> Table(std::size_t entries) {
    std::size_t size = 16;
    while (size < entries * 4) size *= 2;
    return std::vector<Slot>(size);
  }

  static void Insert(std::vector<Slot>& table, Slot slot) {
    std::size_t i = slot.hash & (table.size() - 1);
    while (table[i].quantity >= 0) i = (i + 1) & (table.size() - 1);
    table[i] = slot;
  }

  static FormedRule Form(const Rule& rule) { return {rule.op, rule.k.Value(), rule.offset}; }

  Index() {
    const auto all = Catalogue();
    std::size_t unitCount = 0;
    for (const Quantity& q : all) unitCount += q.units.size();
    quantities = Table(all.size());
    units = Table(unitCount);
    for (std::size_t qi = 0; qi < all.size(); ++qi) {
      const Quantity& q = all[qi];
      Insert(quantities, {HashText(q.displayName, 0), static_cast<std::int16_t>(qi), -1});
      std::vector<ResolvedUnit>& formed = resolved.emplace_back();
      for (std::size_t ui = 0; ui < q.units.size(); ++ui) {
        const Unit& u = q.units[ui];
        formed.push_back({&u, Form(u.toBase), Form(u.fromBase)});
        Insert(units, {HashText(u.displayText, qi + 1), static_cast<std::int16_t>(qi),
                       static_cast<std::int16_t>(ui)});
      }
    }
  }
};

const Index& TheIndex() {
  static const Index index;
  return index;
}

// The quantity's position in Catalogue(). A copy of a record made elsewhere
// (the table files' own kLength...) is known by its units.
int PositionOf(const Quantity& quantity) {
  const auto all = Catalogue();
  std::less<const Quantity*> before;
  if (!before(&quantity, all.data()) && before(&quantity, all.data() + all.size()))
    return static_cast<int>(&quantity - all.data());
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].units.data() == quantity.units.data() && all[i].units.size() == quantity.units.size())
      return static_cast<int>(i);
  return -1;
}

}  // namespace

const Quantity* FindQuantity(std::string_view displayName) {
  const Index& index = TheIndex();
  const std::uint64_t h = HashText(displayName, 0);
  const std::size_t mask = index.quantities.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& slot = index.quantities[i];
    if (slot.quantity < 0) return nullptr;
    if (slot.hash != h) continue;
    const Quantity& q = Catalogue()[static_cast<std::size_t>(slot.quantity)];
    if (q.displayName == displayName) return &q;
  }
}

const Unit* FindUnit(const Quantity& quantity, std::string_view displayText) {
  const int qi = PositionOf(quantity);
  if (qi < 0) {  // not a catalogue quantity: look through its own list
    for (const Unit& u : quantity.units)
      if (u.displayText == displayText) return &u;
    return nullptr;
  }
  const Index& index = TheIndex();
  const std::uint64_t h = HashText(displayText, static_cast<std::uint64_t>(qi) + 1);
  const std::size_t mask = index.units.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& slot = index.units[i];
    if (slot.quantity < 0) return nullptr;
    if (slot.hash != h || slot.quantity != qi) continue;
    const Unit& u = quantity.units[static_cast<std::size_t>(slot.unit)];
    if (u.displayText == displayText) return &u;
  }
}

ResolvedUnit Resolve(const Quantity& quantity, const Unit& unit) {
  const int qi = PositionOf(quantity);
  if (qi < 0) return {&unit, Index::Form(unit.toBase), Index::Form(unit.fromBase)};
  const auto ui = static_cast<std::size_t>(&unit - quantity.units.data());
  return TheIndex().resolved[static_cast<std::size_t>(qi)][ui];
}

}  // namespace tavolen
