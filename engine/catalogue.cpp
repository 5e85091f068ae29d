#include "catalogue.h"

#include <cmath>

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

const Quantity* FindQuantity(std::string_view displayName) {
  for (const Quantity& q : Catalogue())
    if (q.displayName == displayName) return &q;
  return nullptr;
}

const Unit* FindUnit(const Quantity& quantity, std::string_view displayText) {
  for (const Unit& u : quantity.units)
    if (u.displayText == displayText) return &u;
  return nullptr;
}

}  // namespace tavolen
