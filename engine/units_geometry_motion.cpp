// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Length, area, volume, time and motion.
// Constants stand as the converter has always written them, and each
// quantity keeps its own, except where a constant lay more than a millionth
// from its unit's definition: such a row holds the definition, to double
// precision, and its comment names it (docs/accuracy.md lists them all).
// Where a text admits several definitions, the comment names the one taken:
// the nearest the written constant.
#include "unit_tables.h"

#include "unit_rules.h"

namespace tavolen {

using namespace rules;

namespace {

// base unit "metre (m)"
constexpr Unit kLengthUnits[] = {
    Times("parsec (pc)", 3.085677581491367e+16),  // 648000/π au (IAU 2015)
    Times("light year", 9460730472580800),  // c × Julian year of 365.25 days (IAU)
    Times("astronomical unit (AU)", 149597870700),  // 149597870700 m exactly (IAU 2012)
    Times("US nautical mile (nmi)", 1852),
    Times("US statute mile (mi)", 1609.344),  // international mile, 5280 ft
    Times("kilometre (km)", 1000),
    Times("cable (US)", 219.456),
    Times("furlong", 201.168),
    Times("cable (UK)", 182.88),  // 100 fathoms
    Times("fathom", 1.8288),
    Base("metre (m)"),
    Times("yard (yd)", 0.9144),
    Times("foot (ft)", 0.3048),
    Times("inch (in)", 0.0254),
    Per("centimetre (cm)", 100),
    Per("millimetre (mm)", 1000),
    Times("mil (mil)", 2.54e-05),
    Per("micrometre (micron)  (µm)", E(1, 6)),
    Per("picometre (pm)", E(1, 12)),
    Per("femtometre (fermi)  (fm)", E(1, 15)),
    Per("angstrom (Å)", E(1, 10)),
    Times("caliber", 0.000254),
};

// base unit "square metre (m²)"
constexpr Unit kAreaUnits[] = {
    Times("square mile (mi²)", 2589988),
    Times("square kilometre (km²)", Pow10(6)),
    Times("hectare (ha)", 10000),
    Times("acre", 4046.856),
    Base("square metre (m²)"),
    Times("square yard (yd²)", 0.8361274),
    Times("square foot (ft²)", 0.09290304),
    Times("square inch (in²)", 0.00064516),
    Per("square centimetre (cm²)", 10000),
    Per("square millimetre (mm²)", Pow10(6)),
    Per("square nanometre (nm²)", Pow10(18)),
    Times("are (a)", 100),
    Per("barn (b)", Pow10(28)),
};

// base unit "cubic centimetre (cm³)"
constexpr Unit kVolumeLiquidUnits[] = {
    Times("cubic metre (m³)", 1000000),
    Times("cubic yard (yd³)", 764554.858),
    Times("barrel of oil (U.S.)", 158987.294928),  // 42 US gallons
    Times("cubic foot (ft³)", 28316.85),
    Times("gallon (UK,CAN) (gal)", 4546.09),
    Times("gallon (U.S.) (gal)", 3785.412),
    Times("quart (UK,CAN) (qt)", 1136.522),
    Times("cubic decimetre (dm³)", 1000),
    Times("litre (l)", 1000),
    Times("quart (U.S.) (qt)", 946.353),
    Times("pint (U.S.) (pt)", 473.176),
    Times("pint (UK,CAN) (pt)", 568.261),
    Times("cup (UK)", 284.130625),  // half an imperial pint
    Times("cup (CAN)", 227.3045),  // 8 imperial fluid ounces
    Times("cup (U.S.)", 236.5882365),  // 8 US fluid ounces
    Times("fluid ounce (UK,CAN) (fl oz)", 28.413062),
    Times("fluid ounce (U.S.)", 29.5735295625),  // 1/128 US gallon
    Times("cubic inch (in³)", 16.387064),
    Times("tablespoon (UK)", 17.7581640625),  // 5/8 imperial fluid ounce
    Times("tablespoon (CAN)", 14.20653125),  // 1/2 imperial fluid ounce
    Times("tablespoon (U.S.)", 14.78676478125),  // 1/2 US fluid ounce
    Times("teaspoon (U.S.)", 4.92892159375),  // 1/6 US fluid ounce
    Times("teaspoon (CAN)", 4.735510416666667),  // 1/6 imperial fluid ounce
    Base("cubic centimetre (cm³)"),
    Base("millilitre (ml)"),
    Per("drop (approx.)", 20),  // the metric drop, 0.05 ml
    Per("minim (U.S.)", 16.230730896884637),  // 1/480 US fluid ounce
    Per("minim (UK,CAN)", 16.89363826936994),  // 1/480 imperial fluid ounce
};

// base unit "cubic foot (ft³)"
constexpr Unit kVolumeDryUnits[] = {
    Times("cord", 128),
    Times("cubic metre (m³)", 35.31466672148859),  // 1 / 0.3048³
    Times("cubic yard (yd³)", 27),  // 27 ft³
    Times("bushel (UK,CAN) (bu)", 1.2843492258871365),  // 8 imperial gallons
    Times("bushel (U.S.)", 1.2444560185185185),  // 2150.42 in³
    Base("cubic foot (ft³)"),
    Per("gallon (U.S. dry) (gal)", 6.428511639586685),  // 1/8 US bushel
    Per("gallon (CAN) (gal)", 6.228835459042826),  // the imperial gallon, 4.54609 l
    Per("quart (U.S. dry) (qt)", 25.71404655834674),  // 1/32 US bushel
    Per("quart (CAN) (qt)", 24.915341836171304),  // 1/4 imperial gallon
    Per("cubic decimetre (dm³)", 28.316846592),  // 0.3048³ m³ in dm³
    Per("pint (U.S. dry) (pt)", 51.42809311669348),  // 1/64 US bushel
    Per("cubic inch (in³)", 1728),  // 12³
    Per("litre (l)", 28.316846592),  // 0.3048³ m³ in litres
};

// base unit "second (s)"
constexpr Unit kTimeUnits[] = {
    Times("millenium", E(3.1536, 10)),
    Times("century", E(3.1536, 9)),
    Times("decade", E(3.1536, 8)),
    Times("year (a)", E(3.1536, 7)),  // 365 days
    Times("month", 2628000),  // 1/12 of the 365-day year
    Times("week", 604800),
    Times("day (d)", 86400),
    Times("hour (h)", 3600),
    Times("minute (min)", 60),
    Base("second (s)"),
    Per("millisecond (ms)", 1000),
    Per("microsecond (µs)", E(1, 6)),
    Per("nanosecond (ns)", E(1, 9)),
    Per("picosecond (ps)", E(1, 12)),
};

// base unit "metres per second (m/s)"
constexpr Unit kVelocityUnits[] = {
    Times("speed of light (c)", 299792458),
    Times("miles per second (mi/s)", 1609.344),  // the international mile
    Times("kilometres per second (km/s)", 1000),
    Base("metres per second (m/s)"),
    Times("miles per hour (mi/h)", 0.44704),
    Times("knots", 0.51444444),
    Times("foot per second (ft/s)", 0.3048),
    Per("kilometres per hour (km/h)", 3.6),
    Times("inches per second (in/s)", 0.0254),
    Per("centimetres per second (cm/s)", 100),
};

// base unit "foot per second squared (ft/s²)"
constexpr Unit kAccelerationUnits[] = {
    Times("metres per second squared (m/s²)", 3.2808398950131235),  // 1 / 0.3048
    Times("miles per hour-second (mi/h·s)", 1.466666667),
    Base("foot per second squared (ft/s²)"),
    Per("Galileo (Gal)", 30.48),
    Times("g (g)", 32.17404856),
};

// base unit "radian (rad)"
constexpr Unit kAngleUnits[] = {
    Times("revolution (r)", TwoPi()),
    Times("right angle (L)", 1.570796),
    Base("radian (rad)"),
    Times("degree (°)", 0.017453292519943295),  // π/180
    Per("grad (g)", 63.66197723675813),  // 200/π
    Per("minute (')", 3437.746770784939),  // 10800/π
    Per("second ('')", 206264.80624709636),  // 648000/π
};

// base unit "radian per second (rad/s)"
constexpr Unit kAngularVelocityUnits[] = {
    Times("revolution per second (r/s)", Twice(3.141592654)),
    Base("radian per second (rad/s)"),
    Times("revolution per minute (r/min)", 0.104719755),
    Times("degree per second (°/s)", 0.017453292519943295),  // π/180
    Per("grad per second", 63.66197723675813),  // 200/π
    Per("revolution per hour (r/h)", 572.9577951308232),  // 3600/2π
    Per("revolution per day (r/d)", 13750.987083139757),  // 86400/2π
};

// base unit "cubic decimetre/second (dm³/s)"
constexpr Unit kFlowUnits[] = {
    Times("cubic metre per second (m³/s)", 1000),
    Times("cubic yard per second (yd³/s)", 764.555),
    Times("cubic foot per second (ft³/s)", 28.31685),
    Times("gallon/second (UK,CAN) (gal/s)", 4.54609),  // the imperial gallon, 4.54609 l
    Times("gallon/second (U.S.) (gal/s)", 3.785412),
    Base("cubic decimetre/second (dm³/s)"),
    Base("litre per second (l/s)"),
    Times("cubic foot per minute (ft³/min)", 0.4719474),
    Times("gallon/minute (UK,CAN) (gal/min)", 0.07576816666666666),  // 4.54609 l / 60
    Per("fluid ounce per second (UK,CAN)", 35.19507972785404),  // 1 l / (4.54609 l / 160)
    Per("fluid ounce per second (U.S.)", 33.814022701842994),  // 1 l / (231 in³ / 128)
    Per("litre per minute (l/min)", 60),
    Per("cubic centimetre/second (cm³/s)", 1000),
    Per("millilitre per second (ml/s)", 1000),
    Times("gallon per day (UK,CAN) (gal/d)", 5.26168e-05),
    Per("gallon per day (U.S.) (gal/d)", 22824.46532374402),  // 86400 / 3.785411784
    Times("gallon/minute (U.S.) (gal/min)", 0.0630902),
};

}  // namespace

extern const Quantity kLength = {"Length", "length", "metre (m)", kLengthUnits};
extern const Quantity kArea = {"Area", "area", "square metre (m²)", kAreaUnits};
extern const Quantity kVolumeLiquid = {"Volume (Liquid)", "volume(liquid)", "cubic centimetre (cm³)", kVolumeLiquidUnits};
extern const Quantity kVolumeDry = {"Volume (Dry)", "volume(dry)", "cubic foot (ft³)", kVolumeDryUnits};
extern const Quantity kTime = {"Time", "time", "second (s)", kTimeUnits};
extern const Quantity kVelocity = {"Velocity", "velocity", "metres per second (m/s)", kVelocityUnits};
extern const Quantity kAcceleration = {"Acceleration", "acceleration", "foot per second squared (ft/s²)", kAccelerationUnits};
extern const Quantity kAngle = {"Angle", "angle", "radian (rad)", kAngleUnits};
extern const Quantity kAngularVelocity = {"Angular Velocity", "angularvelocity", "radian per second (rad/s)", kAngularVelocityUnits};
extern const Quantity kFlow = {"Flow", "flow", "cubic decimetre/second (dm³/s)", kFlowUnits};

Outcome ConvertLength(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kLength, v, from, to); }
Outcome ConvertArea(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kArea, v, from, to); }
Outcome ConvertVolumeLiquid(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kVolumeLiquid, v, from, to); }
Outcome ConvertVolumeDry(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kVolumeDry, v, from, to); }
Outcome ConvertTime(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kTime, v, from, to); }
Outcome ConvertVelocity(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kVelocity, v, from, to); }
Outcome ConvertAcceleration(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kAcceleration, v, from, to); }
Outcome ConvertAngle(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kAngle, v, from, to); }
Outcome ConvertAngularVelocity(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kAngularVelocity, v, from, to); }
Outcome ConvertFlow(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kFlow, v, from, to); }

}  // namespace tavolen
