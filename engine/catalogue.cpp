// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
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

// The same operations as the formed rule, with the constant formed here.
double Rule::Apply(double x) const { return FormedRule{op, k.Value(), offset}.Apply(x); }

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
// middle, end), each multiplied on its own so the products overlap in time.
// Good enough for ~300 fixed texts; a clash costs one compare.
std::uint64_t Word(const char* p, std::size_t n) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, n);
  return w;
}

std::uint64_t HashText(std::string_view s, std::uint64_t seed) {
  const std::size_t n = s.size();
  const char* p = s.data();
  std::uint64_t a = 0, b = 0, c = 0;
  if (n >= 8) {
    a = Word(p, 8);
    b = Word(p + n - 8, 8);
    if (n > 16) c = Word(p + n / 2 - 4, 8);
  } else if (n >= 4) {
    a = Word(p, 4);
    b = Word(p + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) a = (a << 8) | static_cast<unsigned char>(p[i]);
  }
  const std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^
                          (c * 0x165667B19E3779F9ull) ^ ((n + (seed << 16)) * 0xD6E8FEB86659FD93ull);
  return h ^ (h >> 29) ^ (h >> 47);
}

// Open addressing, linear probing. A slot holds its text, so a hit costs
// one compare and no further lookup.
struct Slot {
  std::uint64_t hash = 0;
  const char* text = nullptr;  // nullptr: empty slot
  std::uint32_t size = 0;
  std::int32_t quantity = -1;
  std::int32_t item = -1;  // the quantity, or the unit's place in Index::resolved
};

// text equals the size() bytes at stored; with a matching hash it nearly
// always does, so a compare of words beats a call.
bool Same(const char* stored, std::string_view text) {
  const std::size_t n = text.size();
  if (n < 8) return std::memcmp(stored, text.data(), n) == 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8)
    if (Word(stored + i, 8) != Word(text.data() + i, 8)) return false;
  return i == n || Word(stored + n - 8, 8) == Word(text.data() + n - 8, 8);
}

struct Index {
  const Quantity* all = nullptr;  // Catalogue()
  std::size_t count = 0;
  std::vector<ResolvedUnit> resolved;  // every unit, quantity by quantity, catalogue order
  std::vector<std::size_t> first;      // a quantity's first unit in resolved
  std::vector<Slot> quantities;
  std::vector<Slot> units;

  static std::vector<Slot> Table(std::size_t entries) {
    std::size_t size = 16;
    while (size < entries * 4) size *= 2;
    return std::vector<Slot>(size);
  }

  static void Insert(std::vector<Slot>& table, Slot slot) {
    std::size_t i = slot.hash & (table.size() - 1);
    while (table[i].text != nullptr) i = (i + 1) & (table.size() - 1);
    table[i] = slot;
  }

  static const Slot* Find(const std::vector<Slot>& table, std::uint64_t hash, std::string_view text,
                          std::int32_t quantity) {
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = table[i];
      if (slot.text == nullptr) return nullptr;
      if (slot.hash == hash && slot.size == text.size() && slot.quantity == quantity &&
          Same(slot.text, text))
        return &slot;
    }
  }

  static FormedRule Form(const Rule& rule) { return {rule.op, rule.k.Value(), rule.offset}; }

  Index() {
    const auto catalogue = Catalogue();
    all = catalogue.data();
    count = catalogue.size();
    std::size_t unitCount = 0;
    for (const Quantity& q : catalogue) unitCount += q.units.size();
    resolved.reserve(unitCount);
    quantities = Table(count);
    units = Table(unitCount);
    for (std::size_t qi = 0; qi < count; ++qi) {
      const Quantity& q = all[qi];
      const auto position = static_cast<std::int32_t>(qi);
      Insert(quantities, {HashText(q.displayName, 0), q.displayName.data(),
                          static_cast<std::uint32_t>(q.displayName.size()), -1, position});
      first.push_back(resolved.size());
      for (const Unit& u : q.units) {
        Insert(units, {HashText(u.displayText, qi + 1), u.displayText.data(),
                       static_cast<std::uint32_t>(u.displayText.size()), position,
                       static_cast<std::int32_t>(resolved.size())});
        resolved.push_back({&u, Form(u.toBase), Form(u.fromBase)});
      }
    }
  }

  // The quantity's position in the catalogue. A copy of a record made
  // elsewhere (the table files' own kLength...) is known by its units.
  int PositionOf(const Quantity& quantity) const {
    std::less<const Quantity*> before;
    if (!before(&quantity, all) && before(&quantity, all + count))
      return static_cast<int>(&quantity - all);
    for (std::size_t i = 0; i < count; ++i)
      if (all[i].units.data() == quantity.units.data() && all[i].units.size() == quantity.units.size())
        return static_cast<int>(i);
    return -1;
  }
};

const Index& TheIndex() {
  static const Index index;
  return index;
}

}  // namespace

const Quantity* FindQuantity(std::string_view displayName) {
  const Index& index = TheIndex();
  const Slot* slot = Index::Find(index.quantities, HashText(displayName, 0), displayName, -1);
  return slot == nullptr ? nullptr : &index.all[slot->item];
}

const ResolvedUnit* FindResolvedUnit(const Quantity& quantity, std::string_view displayText) {
  const Index& index = TheIndex();
  const int qi = index.PositionOf(quantity);
  if (qi < 0) return nullptr;
  const Slot* slot = Index::Find(index.units, HashText(displayText, static_cast<std::uint64_t>(qi) + 1),
                                 displayText, qi);
  return slot == nullptr ? nullptr : &index.resolved[static_cast<std::size_t>(slot->item)];
}

const Unit* FindUnit(const Quantity& quantity, std::string_view displayText) {
  if (const ResolvedUnit* r = FindResolvedUnit(quantity, displayText)) return r->unit;
  if (TheIndex().PositionOf(quantity) >= 0) return nullptr;
  for (const Unit& u : quantity.units)  // not a catalogue quantity: its own list
    if (u.displayText == displayText) return &u;
  return nullptr;
}

ResolvedUnit Resolve(const Quantity& quantity, const Unit& unit) {
  const Index& index = TheIndex();
  const int qi = index.PositionOf(quantity);
  if (qi < 0) return {&unit, Index::Form(unit.toBase), Index::Form(unit.fromBase)};
  const auto ui = static_cast<std::size_t>(&unit - quantity.units.data());
  return index.resolved[index.first[static_cast<std::size_t>(qi)] + ui];
}

}  // namespace tavolen
