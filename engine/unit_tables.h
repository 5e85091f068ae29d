// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The quantity records, one per unit-table file. Internal to the engine.
#pragma once

#include "catalogue.h"
#include "pipeline.h"

namespace tavolen {

extern const Quantity kLength;
extern const Quantity kArea;
extern const Quantity kVolumeLiquid;
extern const Quantity kVolumeDry;
extern const Quantity kTime;
extern const Quantity kVelocity;
extern const Quantity kAcceleration;
extern const Quantity kAngle;
extern const Quantity kAngularVelocity;
extern const Quantity kFlow;
extern const Quantity kMass;
extern const Quantity kForce;
extern const Quantity kTorque;
extern const Quantity kDensity;
extern const Quantity kPressureAndStress;
extern const Quantity kDynamicViscosity;
extern const Quantity kKinematicViscosity;
extern const Quantity kEnergy;
extern const Quantity kPower;
extern const Quantity kPowerDensity;
extern const Quantity kTemperature;
extern const Quantity kThermalConductivity;
extern const Quantity kCapacitance;
extern const Quantity kCharge;
extern const Quantity kConductance;
extern const Quantity kElectricFieldStrength;
extern const Quantity kMagneticFieldStrength;
extern const Quantity kMagneticFlux;
extern const Quantity kMagneticFluxDensity;
extern const Quantity kMagnetomotiveForce;
extern const Quantity kIllumination;
extern const Quantity kLight;

}  // namespace tavolen
