// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// One conversion routine per quantity, all of one shape: they differ only in
// the table they use (and "Mass" in how it reads the value).
#pragma once

#include <string_view>

#include "pipeline.h"

namespace tavolen {

Outcome ConvertAcceleration(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertAngle(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertAngularVelocity(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertArea(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertCapacitance(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertCharge(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertConductance(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertDensity(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertDynamicViscosity(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertElectricFieldStrength(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertEnergy(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertFlow(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertForce(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertIllumination(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertKinematicViscosity(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertLength(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertLight(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertMagneticFieldStrength(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertMagneticFlux(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertMagneticFluxDensity(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertMagnetomotiveForce(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertMass(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertPower(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertPowerDensity(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertPressureAndStress(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertTemperature(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertThermalConductivity(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertTime(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertTorque(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertVelocity(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertVolumeDry(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);
Outcome ConvertVolumeLiquid(std::string_view value, std::string_view initialUnit, std::string_view finalUnit);

}  // namespace tavolen
