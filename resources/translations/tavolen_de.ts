<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>Select quantity:</source>
        <translation type="vanished">Größe wählen:</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation type="vanished">Die physikalische Größe, die umgerechnet wird</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation type="vanished">Ausgangseinheit:</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation type="vanished">Die Einheit des eingegebenen Werts</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation type="vanished">Zieleinheit:</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation type="vanished">Die Einheit des Ergebnisses</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation type="vanished">Wert eingeben:</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation type="vanished">Der umzurechnende Wert, höchstens 20 Zeichen</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="vanished">Ergebnis:</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation type="vanished">Der umgerechnete Wert; ein Doppelklick kopiert ihn</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation type="vanished">Uhrzeit</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation type="vanished">Die Uhr; ein Doppelklick auf das Symbol schaltet sie ein oder aus</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation type="vanished">Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation type="vanished">Ein Doppelklick schaltet die Uhr ein oder aus</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation type="vanished">Wie viele Nachkommastellen soll das umgerechnete Ergebnis höchstens haben?  (0-3)</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation type="vanished">Nachkommastellen</translation>
    </message>
    <message>
        <source>Current shell program</source>
        <translation type="vanished">Aktuelles Shell-Programm</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation type="vanished">Das Programm, das „Shell-Programm starten“ startet</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation type="vanished">Größe:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation type="vanished">Esc, Eingabetaste oder ein Klick führt zum Umrechner zurück</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation type="vanished">Ausgangseinheit:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="vanished">Wert:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation type="vanished">Zieleinheit:</translation>
    </message>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation type="vanished">Das Bild des Programms</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">Fertig</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="vanished">Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation type="vanished">Die Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation type="vanished">Geben Sie ein Wort ein und drücken Sie die Eingabetaste, um es in den Hilfeseiten zu finden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="vanished">Zurück</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation type="vanished">Die Seite vor dieser (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="vanished">Vorwärts</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation type="vanished">Die Seite nach dieser (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="vanished">Inhalt</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation type="vanished">Die Inhaltsseite der Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="vanished">Hilfeseite</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation type="vanished">Suchergebnis</translation>
    </message>
    <message>
        <source>Important Physical Constants</source>
        <translation type="vanished">Wichtige physikalische Konstanten</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation type="vanished">Tab oder die Pfeiltasten wechseln zwischen den Werten; Eingabetaste, Leertaste oder Strg+C kopiert einen</translation>
    </message>
    <message>
        <source>Scroll the table</source>
        <translation>Tabelle blättern</translation>
    </message>
    <message>
        <source>Also the arrow, page, Home and End keys</source>
        <translation>Auch mit den Pfeil-, Bild-, Pos1- und Ende-Tasten</translation>
    </message>
    <message>
        <source>Metric prefix table</source>
        <translation type="vanished">Tabelle der metrischen Präfixe</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation type="vanished">Ergebnis: %1</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Acceleration</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Angle</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>Area</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Charge</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Conductance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Leitwert</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Dynamische Viskosität</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Elektrische Feldstärke</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Flow</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Illumination</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Kinematische Viskosität</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <source>Magnetic Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Magnetische Feldstärke</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Magnetischer Fluss</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Magnetische Flussdichte</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Magnetische Durchflutung</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Power Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Leistungsdichte</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Druck und Spannung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volumen (trocken)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volumen (flüssig)</translation>
    </message>
    <message>
        <source>metres per second squared (m/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>Meter pro Sekundenquadrat (m/s²)</translation>
    </message>
    <message>
        <source>miles per hour-second (mi/h·s)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>Meilen pro Stunde und Sekunde (mi/h·s)</translation>
    </message>
    <message>
        <source>foot per second squared (ft/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>Fuß pro Sekundenquadrat (ft/s²)</translation>
    </message>
    <message>
        <source>Galileo (Gal)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>Galileo (Gal)</translation>
    </message>
    <message>
        <source>g (g)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>Normfallbeschleunigung (g)</translation>
    </message>
    <message>
        <source>revolution (r)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>Umdrehung (r)</translation>
    </message>
    <message>
        <source>right angle (L)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>Rechter Winkel (L)</translation>
    </message>
    <message>
        <source>radian (rad)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>Radiant (rad)</translation>
    </message>
    <message>
        <source>degree (°)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>Grad (°)</translation>
    </message>
    <message>
        <source>grad (g)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>Gon (g)</translation>
    </message>
    <message>
        <source>minute (&apos;)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>Winkelminute (&apos;)</translation>
    </message>
    <message>
        <source>second (&apos;&apos;)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>Winkelsekunde (&apos;&apos;)</translation>
    </message>
    <message>
        <source>revolution per second (r/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>Umdrehung pro Sekunde (r/s)</translation>
    </message>
    <message>
        <source>radian per second (rad/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>Radiant pro Sekunde (rad/s)</translation>
    </message>
    <message>
        <source>revolution per minute (r/min)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>Umdrehung pro Minute (r/min)</translation>
    </message>
    <message>
        <source>degree per second (°/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>Grad pro Sekunde (°/s)</translation>
    </message>
    <message>
        <source>grad per second</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>Gon pro Sekunde</translation>
    </message>
    <message>
        <source>revolution per hour (r/h)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>Umdrehung pro Stunde (r/h)</translation>
    </message>
    <message>
        <source>revolution per day (r/d)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>Umdrehung pro Tag (r/d)</translation>
    </message>
    <message>
        <source>square mile (mi²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Quadratmeile (mi²)</translation>
    </message>
    <message>
        <source>square kilometre (km²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Quadratkilometer (km²)</translation>
    </message>
    <message>
        <source>hectare (ha)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Hektar (ha)</translation>
    </message>
    <message>
        <source>acre</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Acre</translation>
    </message>
    <message>
        <source>square metre (m²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Quadratmeter (m²)</translation>
    </message>
    <message>
        <source>square yard (yd²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Quadratyard (yd²)</translation>
    </message>
    <message>
        <source>square foot (ft²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Quadratfuß (ft²)</translation>
    </message>
    <message>
        <source>square inch (in²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Quadratzoll (in²)</translation>
    </message>
    <message>
        <source>square centimetre (cm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Quadratzentimeter (cm²)</translation>
    </message>
    <message>
        <source>square millimetre (mm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Quadratmillimeter (mm²)</translation>
    </message>
    <message>
        <source>square nanometre (nm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Quadratnanometer (nm²)</translation>
    </message>
    <message>
        <source>are (a)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Ar (a)</translation>
    </message>
    <message>
        <source>barn (b)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>Barn (b)</translation>
    </message>
    <message>
        <source>abfarad</source>
        <extracomment>A unit of Capacitance; keep the symbol in parentheses</extracomment>
        <translation>Abfarad</translation>
    </message>
    <message>
        <source>farad (F) (A²·s^4/kg·m²)</source>
        <extracomment>A unit of Capacitance; keep the symbol in parentheses</extracomment>
        <translation>Farad (F) (A²·s^4/kg·m²)</translation>
    </message>
    <message>
        <source>statfarad</source>
        <extracomment>A unit of Capacitance; keep the symbol in parentheses</extracomment>
        <translation>Statfarad</translation>
    </message>
    <message>
        <source>faraday (F)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>Faraday (F)</translation>
    </message>
    <message>
        <source>ampere-hour (A·h)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>Amperestunde (A·h)</translation>
    </message>
    <message>
        <source>coulomb (C) (A·s)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>Coulomb (C) (A·s)</translation>
    </message>
    <message>
        <source>statcoulomb</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>Statcoulomb</translation>
    </message>
    <message>
        <source>franklin (Fr)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>Franklin (Fr)</translation>
    </message>
    <message>
        <source>electron charge (e)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>Elementarladung (e)</translation>
    </message>
    <message>
        <source>siemens (S) (A²·s³/kg·m²)</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>Siemens (S) (A²·s³/kg·m²)</translation>
    </message>
    <message>
        <source>mho (mho)</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>Mho (mho)</translation>
    </message>
    <message>
        <source>microsiemens (µS)</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>Mikrosiemens (µS)</translation>
    </message>
    <message>
        <source>micromho (µmho)</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>Mikromho (µmho)</translation>
    </message>
    <message>
        <source>statmho</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>Statmho</translation>
    </message>
    <message>
        <source>pound per cubic inch (lb/in³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>Pfund pro Kubikzoll (lb/in³)</translation>
    </message>
    <message>
        <source>ton per cubic yard (tn/yd³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>US-Tonne pro Kubikyard (tn/yd³)</translation>
    </message>
    <message>
        <source>gram per cubic centimetre (g/cm³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>Gramm pro Kubikzentimeter (g/cm³)</translation>
    </message>
    <message>
        <source>pound per cubic foot (lb/ft³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>Pfund pro Kubikfuß (lb/ft³)</translation>
    </message>
    <message>
        <source>ounce per gallon (CAN,UK)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>Unze pro Gallone (CAN,UK)</translation>
    </message>
    <message>
        <source>kilogram per cubic metre (kg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>Kilogramm pro Kubikmeter (kg/m³)</translation>
    </message>
    <message>
        <source>gram per cubic metre (g/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>Gramm pro Kubikmeter (g/m³)</translation>
    </message>
    <message>
        <source>milligram per cubic metre (mg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>Milligramm pro Kubikmeter (mg/m³)</translation>
    </message>
    <message>
        <source>reyn</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Reyn</translation>
    </message>
    <message>
        <source>pound force-second/square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Pfund-Kraft-Sekunde/Quadratfuß</translation>
    </message>
    <message>
        <source>poundal-second per square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Poundal-Sekunde pro Quadratfuß</translation>
    </message>
    <message>
        <source>newton-second/m² (N·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Newtonsekunde/m² (N·s/m²)</translation>
    </message>
    <message>
        <source>poise (P) (g/cm·s) (1/rhe)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Poise (P) (g/cm·s) (1/rhe)</translation>
    </message>
    <message>
        <source>millinewton-second/m² (mN·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Millinewtonsekunde/m² (mN·s/m²)</translation>
    </message>
    <message>
        <source>volt per mil (V/mil)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Volt pro Mil (V/mil)</translation>
    </message>
    <message>
        <source>kilovolt per inch (kV/in)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Kilovolt pro Zoll (kV/in)</translation>
    </message>
    <message>
        <source>kilovolt per metre (kV/m)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Kilovolt pro Meter (kV/m)</translation>
    </message>
    <message>
        <source>volt per metre (V/m) (kg·m/A·s³)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Volt pro Meter (V/m) (kg·m/A·s³)</translation>
    </message>
    <message>
        <source>newton per coulomb (N/C)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Newton pro Coulomb (N/C)</translation>
    </message>
    <message>
        <source>megaton TNT</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Megatonne TNT</translation>
    </message>
    <message>
        <source>gigawatt-hour (GWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Gigawattstunde (GWh)</translation>
    </message>
    <message>
        <source>gigajoule (GJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Gigajoule (GJ)</translation>
    </message>
    <message>
        <source>kilowatt-hour (kWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Kilowattstunde (kWh)</translation>
    </message>
    <message>
        <source>horsepower-hour (hp·h)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Pferdestärkenstunde (hp·h)</translation>
    </message>
    <message>
        <source>megajoule (MJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Megajoule (MJ)</translation>
    </message>
    <message>
        <source>kilocalorie (kcal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Kilokalorie (kcal)</translation>
    </message>
    <message>
        <source>watt-hour (Wh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Wattstunde (Wh)</translation>
    </message>
    <message>
        <source>British thermal unit (Btu)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>British Thermal Unit (Btu)</translation>
    </message>
    <message>
        <source>kilojoule (kJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Kilojoule (kJ)</translation>
    </message>
    <message>
        <source>calorie (cal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Kalorie (cal)</translation>
    </message>
    <message>
        <source>foot-pound force (ft·lbf)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Fuß-Pfund-Kraft (ft·lbf)</translation>
    </message>
    <message>
        <source>joule (W·s)  (newton-metre)  (J)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Joule (W·s)  (Newtonmeter)  (J)</translation>
    </message>
    <message>
        <source>millijoule (mJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Millijoule (mJ)</translation>
    </message>
    <message>
        <source>microjoule (µJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Mikrojoule (µJ)</translation>
    </message>
    <message>
        <source>nanojoule (nJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Nanojoule (nJ)</translation>
    </message>
    <message>
        <source>attojoule (aJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Attojoule (aJ)</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Elektronenvolt (eV)</translation>
    </message>
    <message>
        <source>megaelectron volt (MeV)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>Megaelektronenvolt (MeV)</translation>
    </message>
    <message>
        <source>cubic metre per second (m³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Kubikmeter pro Sekunde (m³/s)</translation>
    </message>
    <message>
        <source>cubic yard per second (yd³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Kubikyard pro Sekunde (yd³/s)</translation>
    </message>
    <message>
        <source>cubic foot per second (ft³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Kubikfuß pro Sekunde (ft³/s)</translation>
    </message>
    <message>
        <source>gallon/second (UK,CAN) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Gallone/Sekunde (UK,CAN) (gal/s)</translation>
    </message>
    <message>
        <source>gallon/second (U.S.) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Gallone/Sekunde (US) (gal/s)</translation>
    </message>
    <message>
        <source>cubic decimetre/second (dm³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Kubikdezimeter/Sekunde (dm³/s)</translation>
    </message>
    <message>
        <source>litre per second (l/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Liter pro Sekunde (l/s)</translation>
    </message>
    <message>
        <source>cubic foot per minute (ft³/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Kubikfuß pro Minute (ft³/min)</translation>
    </message>
    <message>
        <source>gallon/minute (UK,CAN) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Gallone/Minute (UK,CAN) (gal/min)</translation>
    </message>
    <message>
        <source>fluid ounce per second (UK,CAN)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Flüssigunze pro Sekunde (UK,CAN)</translation>
    </message>
    <message>
        <source>fluid ounce per second (U.S.)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Flüssigunze pro Sekunde (US)</translation>
    </message>
    <message>
        <source>litre per minute (l/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Liter pro Minute (l/min)</translation>
    </message>
    <message>
        <source>cubic centimetre/second (cm³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Kubikzentimeter/Sekunde (cm³/s)</translation>
    </message>
    <message>
        <source>millilitre per second (ml/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Milliliter pro Sekunde (ml/s)</translation>
    </message>
    <message>
        <source>gallon per day (UK,CAN) (gal/d)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Gallone pro Tag (UK,CAN) (gal/d)</translation>
    </message>
    <message>
        <source>gallon per day (U.S.) (gal/d)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Gallone pro Tag (US) (gal/d)</translation>
    </message>
    <message>
        <source>gallon/minute (U.S.) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>Gallone/Minute (US) (gal/min)</translation>
    </message>
    <message>
        <source>kip</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>Kip</translation>
    </message>
    <message>
        <source>kilonewton (kN)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>Kilonewton (kN)</translation>
    </message>
    <message>
        <source>pound force (avoirdupois)  (lbf)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>Pfund-Kraft (Avoirdupois)  (lbf)</translation>
    </message>
    <message>
        <source>newton (N)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>Newton (N)</translation>
    </message>
    <message>
        <source>poundal (pdl)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>Poundal (pdl)</translation>
    </message>
    <message>
        <source>millinewton (mN)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>Millinewton (mN)</translation>
    </message>
    <message>
        <source>dyne (dyn)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>Dyn (dyn)</translation>
    </message>
    <message>
        <source>kilogram force (kgf)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>Kilopond (kgf)</translation>
    </message>
    <message>
        <source>phot (ph)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>Phot (ph)</translation>
    </message>
    <message>
        <source>lumen/square centimetre (lm/cm²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>Lumen/Quadratzentimeter (lm/cm²)</translation>
    </message>
    <message>
        <source>foot candle (fc)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>Footcandle (fc)</translation>
    </message>
    <message>
        <source>lumen per square foot (lm/ft²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>Lumen pro Quadratfuß (lm/ft²)</translation>
    </message>
    <message>
        <source>lux (lx) (cd·sr/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>Lux (lx) (cd·sr/m²)</translation>
    </message>
    <message>
        <source>lumen per square metre (lm/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>Lumen pro Quadratmeter (lm/m²)</translation>
    </message>
    <message>
        <source>candela steradian per square metre</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>Candela-Steradiant pro Quadratmeter</translation>
    </message>
    <message>
        <source>square metre per second (m²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Quadratmeter pro Sekunde (m²/s)</translation>
    </message>
    <message>
        <source>square foot per second (ft²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Quadratfuß pro Sekunde (ft²/s)</translation>
    </message>
    <message>
        <source>square centimetre/s (cm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Quadratzentimeter/s (cm²/s)</translation>
    </message>
    <message>
        <source>square millimetre per second (mm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Quadratmillimeter pro Sekunde (mm²/s)</translation>
    </message>
    <message>
        <source>stokes (St)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>Stokes (St)</translation>
    </message>
    <message>
        <source>parsec (pc)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Parsec (pc)</translation>
    </message>
    <message>
        <source>light year</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Lichtjahr</translation>
    </message>
    <message>
        <source>astronomical unit (AU)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Astronomische Einheit (AU)</translation>
    </message>
    <message>
        <source>US nautical mile (nmi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>US-Seemeile (nmi)</translation>
    </message>
    <message>
        <source>US statute mile (mi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>US-Landmeile (mi)</translation>
    </message>
    <message>
        <source>kilometre (km)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Kilometer (km)</translation>
    </message>
    <message>
        <source>cable (US)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Kabellänge (US)</translation>
    </message>
    <message>
        <source>furlong</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Furlong</translation>
    </message>
    <message>
        <source>cable (UK)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Kabellänge (UK)</translation>
    </message>
    <message>
        <source>fathom</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Faden</translation>
    </message>
    <message>
        <source>metre (m)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Meter (m)</translation>
    </message>
    <message>
        <source>yard (yd)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Yard (yd)</translation>
    </message>
    <message>
        <source>foot (ft)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Fuß (ft)</translation>
    </message>
    <message>
        <source>inch (in)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Zoll (in)</translation>
    </message>
    <message>
        <source>centimetre (cm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Zentimeter (cm)</translation>
    </message>
    <message>
        <source>millimetre (mm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>mil (mil)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Mil (mil)</translation>
    </message>
    <message>
        <source>micrometre (micron)  (µm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Mikrometer (Mikron)  (µm)</translation>
    </message>
    <message>
        <source>picometre (pm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Pikometer (pm)</translation>
    </message>
    <message>
        <source>femtometre (fermi)  (fm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Femtometer (Fermi)  (fm)</translation>
    </message>
    <message>
        <source>angstrom (Å)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Ångström (Å)</translation>
    </message>
    <message>
        <source>caliber</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>candela/square centimetre (cd/cm²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>Candela/Quadratzentimeter (cd/cm²)</translation>
    </message>
    <message>
        <source>lambert (L)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>Lambert (L)</translation>
    </message>
    <message>
        <source>candela per square inch (cd/in²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>Candela pro Quadratzoll (cd/in²)</translation>
    </message>
    <message>
        <source>kilocandela/square metre (kcd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>Kilocandela/Quadratmeter (kcd/m²)</translation>
    </message>
    <message>
        <source>candela per square foot (cd/ft²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>Candela pro Quadratfuß (cd/ft²)</translation>
    </message>
    <message>
        <source>foot-lambert (fL)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>Foot-Lambert (fL)</translation>
    </message>
    <message>
        <source>candela per square metre (cd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>Candela pro Quadratmeter (cd/m²)</translation>
    </message>
    <message>
        <source>apostilb (asb)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>Apostilb (asb)</translation>
    </message>
    <message>
        <source>kiloampere per metre (kA/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Kiloampere pro Meter (kA/m)</translation>
    </message>
    <message>
        <source>oersted (Oe)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Oersted (Oe)</translation>
    </message>
    <message>
        <source>ampere-turn per inch (At/in)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Amperewindung pro Zoll (At/in)</translation>
    </message>
    <message>
        <source>ampere per metre (A/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Ampere pro Meter (A/m)</translation>
    </message>
    <message>
        <source>ampere-turn per metre (At/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Amperewindung pro Meter (At/m)</translation>
    </message>
    <message>
        <source>newton per weber</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>Newton pro Weber</translation>
    </message>
    <message>
        <source>weber (Wb) (kg·m²/A·s²)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>Weber (Wb) (kg·m²/A·s²)</translation>
    </message>
    <message>
        <source>milliweber (mWb)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>Milliweber (mWb)</translation>
    </message>
    <message>
        <source>microweber (µWb)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>Mikroweber (µWb)</translation>
    </message>
    <message>
        <source>unit pole (emu)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>Einheitspol (emu)</translation>
    </message>
    <message>
        <source>maxwell (Mx)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>Maxwell (Mx)</translation>
    </message>
    <message>
        <source>line of force</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>Feldlinie</translation>
    </message>
    <message>
        <source>tesla (T) (kg/A·s²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>Tesla (T) (kg/A·s²)</translation>
    </message>
    <message>
        <source>weber per square metre (Wb/m²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>Weber pro Quadratmeter (Wb/m²)</translation>
    </message>
    <message>
        <source>gauss (G)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>Gauß (G)</translation>
    </message>
    <message>
        <source>maxwell/square centimetre (Mx/cm²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>Maxwell/Quadratzentimeter (Mx/cm²)</translation>
    </message>
    <message>
        <source>maxwell/square inch (Mx/in²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>Maxwell/Quadratzoll (Mx/in²)</translation>
    </message>
    <message>
        <source>line per square inch</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>Feldlinie pro Quadratzoll</translation>
    </message>
    <message>
        <source>gamma</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>kiloampere (kA)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>Kiloampere (kA)</translation>
    </message>
    <message>
        <source>ampere-turn (At)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>Amperewindung (At)</translation>
    </message>
    <message>
        <source>ampere (A)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>Ampere (A)</translation>
    </message>
    <message>
        <source>gilbert (Gb)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>Gilbert (Gb)</translation>
    </message>
    <message>
        <source>oersted-centimetre</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>Oersted-Zentimeter</translation>
    </message>
    <message>
        <source>tonne (metric ton) (t)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Tonne (metrische Tonne) (t)</translation>
    </message>
    <message>
        <source>ton (tn)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>US-Tonne (tn)</translation>
    </message>
    <message>
        <source>slug</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Slug</translation>
    </message>
    <message>
        <source>kilogram (kg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Kilogramm (kg)</translation>
    </message>
    <message>
        <source>stone</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Stone</translation>
    </message>
    <message>
        <source>pound (lb)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Pfund (lb)</translation>
    </message>
    <message>
        <source>ounce (troy) (ozt)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Feinunze (Troy) (ozt)</translation>
    </message>
    <message>
        <source>ounce (oz)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Unze (oz)</translation>
    </message>
    <message>
        <source>gram (g)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Gramm (g)</translation>
    </message>
    <message>
        <source>milligram (mg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Milligramm (mg)</translation>
    </message>
    <message>
        <source>grain (gr)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Grain (gr)</translation>
    </message>
    <message>
        <source>carat</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>Karat</translation>
    </message>
    <message>
        <source>megawatt (MW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Megawatt (MW)</translation>
    </message>
    <message>
        <source>horsepower (broiler)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Pferdestärke (Dampfkessel)</translation>
    </message>
    <message>
        <source>kilocalorie per second (kcal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Kilokalorie pro Sekunde (kcal/s)</translation>
    </message>
    <message>
        <source>Btu per second (Btu/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu pro Sekunde (Btu/s)</translation>
    </message>
    <message>
        <source>kilowatt (kW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Kilowatt (kW)</translation>
    </message>
    <message>
        <source>horsepower (electric) (hp)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Pferdestärke (elektrisch) (hp)</translation>
    </message>
    <message>
        <source>horsepower (metric)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Pferdestärke (metrisch)</translation>
    </message>
    <message>
        <source>Btu per minute (Btu/min)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu pro Minute (Btu/min)</translation>
    </message>
    <message>
        <source>calorie per second (cal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Kalorie pro Sekunde (cal/s)</translation>
    </message>
    <message>
        <source>foot-pound force/second (ft·lbf/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Fuß-Pfund-Kraft/Sekunde (ft·lbf/s)</translation>
    </message>
    <message>
        <source>watt (kg·m²/s³) (J/s) (N·m/s) (W)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Watt (kg·m²/s³) (J/s) (N·m/s) (W)</translation>
    </message>
    <message>
        <source>Btu per hour (Btu/h)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu pro Stunde (Btu/h)</translation>
    </message>
    <message>
        <source>milliwatt (mW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Milliwatt (mW)</translation>
    </message>
    <message>
        <source>erg per second (erg/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Erg pro Sekunde (erg/s)</translation>
    </message>
    <message>
        <source>Btu per square inch-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu pro Quadratzoll und Sekunde</translation>
    </message>
    <message>
        <source>megawatt/square metre (MW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Megawatt/Quadratmeter (MW/m²)</translation>
    </message>
    <message>
        <source>langley per second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Langley pro Sekunde</translation>
    </message>
    <message>
        <source>calorie/cm²-second (cal/cm²·s)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Kalorie/cm² und Sekunde (cal/cm²·s)</translation>
    </message>
    <message>
        <source>Btu per square foot-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu pro Quadratfuß und Sekunde</translation>
    </message>
    <message>
        <source>horsepower per square foot</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Pferdestärke pro Quadratfuß</translation>
    </message>
    <message>
        <source>watt per square inch (W/in²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Watt pro Quadratzoll (W/in²)</translation>
    </message>
    <message>
        <source>kilowatt per square metre (kW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Kilowatt pro Quadratmeter (kW/m²)</translation>
    </message>
    <message>
        <source>watt per square foot (W/ft²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Watt pro Quadratfuß (W/ft²)</translation>
    </message>
    <message>
        <source>Btu/square foot-hour (Btu/ft²·h)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu/Quadratfuß und Stunde (Btu/ft²·h)</translation>
    </message>
    <message>
        <source>watt per square metre (W/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Watt pro Quadratmeter (W/m²)</translation>
    </message>
    <message>
        <source>horsepower per square mile</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Pferdestärke pro Quadratmeile</translation>
    </message>
    <message>
        <source>erg per square centimetre-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Erg pro Quadratzentimeter und Sekunde</translation>
    </message>
    <message>
        <source>kilopascals (kPa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>Kilopascal (kPa)</translation>
    </message>
    <message>
        <source>pascals (Pa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>Pascal (Pa)</translation>
    </message>
    <message>
        <source>atmospheres (atm)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>Atmosphären (atm)</translation>
    </message>
    <message>
        <source>megapascals (MPa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>Megapascal (MPa)</translation>
    </message>
    <message>
        <source>psi (lbf/in²)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>psi (lbf/in²)</translation>
    </message>
    <message>
        <source>inch of Hg (0°C) (inHg)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>Zoll Quecksilbersäule (0°C) (inHg)</translation>
    </message>
    <message>
        <source>inch of water (4°C) (inH2O)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>Zoll Wassersäule (4°C) (inH2O)</translation>
    </message>
    <message>
        <source>torr (0°C) (mmHg)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>Torr (0°C) (mmHg)</translation>
    </message>
    <message>
        <source>pound force/square foot (lbf/ft²)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>Pfund-Kraft/Quadratfuß (lbf/ft²)</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>Grad Celsius (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>Grad Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Réaumur (°Re)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>Grad Réaumur (°Re)</translation>
    </message>
    <message>
        <source>Kelvin (K)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>Kelvin (K)</translation>
    </message>
    <message>
        <source>Rankine (°R)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>Grad Rankine (°R)</translation>
    </message>
    <message>
        <source>kilowatt per metre-kelvin (kW/m·K)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>Kilowatt pro Meter und Kelvin (kW/m·K)</translation>
    </message>
    <message>
        <source>calorie/second·cm·°C (cal/s·cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>Kalorie/Sekunde·cm·°C (cal/s·cm·°C)</translation>
    </message>
    <message>
        <source>watt/cm·°C (W/cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>Watt/cm·°C (W/cm·°C)</translation>
    </message>
    <message>
        <source>Btu/hour foot-deg F (Btu/h·ft·°F)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>Btu/Stunde·Fuß·°F (Btu/h·ft·°F)</translation>
    </message>
    <message>
        <source>watt/m·K (W/m·K) (kg·m/K·s³)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>Watt/m·K (W/m·K) (kg·m/K·s³)</translation>
    </message>
    <message>
        <source>(Btu·in/h·ft²·°F)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>(Btu·in/h·ft²·°F)</translation>
    </message>
    <message>
        <source>millenium</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Jahrtausend</translation>
    </message>
    <message>
        <source>century</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Jahrhundert</translation>
    </message>
    <message>
        <source>decade</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Jahrzehnt</translation>
    </message>
    <message>
        <source>year (a)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Jahr (a)</translation>
    </message>
    <message>
        <source>month</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>week</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>day (d)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Tag (d)</translation>
    </message>
    <message>
        <source>hour (h)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Stunde (h)</translation>
    </message>
    <message>
        <source>minute (min)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Minute (min)</translation>
    </message>
    <message>
        <source>second (s)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Sekunde (s)</translation>
    </message>
    <message>
        <source>millisecond (ms)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Millisekunde (ms)</translation>
    </message>
    <message>
        <source>microsecond (µs)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Mikrosekunde (µs)</translation>
    </message>
    <message>
        <source>nanosecond (ns)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Nanosekunde (ns)</translation>
    </message>
    <message>
        <source>picosecond (ps)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>Pikosekunde (ps)</translation>
    </message>
    <message>
        <source>kilogram force-metre (kgf·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>Kilopondmeter (kgf·m)</translation>
    </message>
    <message>
        <source>pound force-foot (lbf·ft)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>Pfund-Kraft-Fuß (lbf·ft)</translation>
    </message>
    <message>
        <source>newton-metre (N·m) (kg·m²/s²)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>Newtonmeter (N·m) (kg·m²/s²)</translation>
    </message>
    <message>
        <source>pound force-inch (lbf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>Pfund-Kraft-Zoll (lbf·in)</translation>
    </message>
    <message>
        <source>ounce force-inch (ozf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>Unzen-Kraft-Zoll (ozf·in)</translation>
    </message>
    <message>
        <source>millinewton-metre (mN·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>Millinewtonmeter (mN·m)</translation>
    </message>
    <message>
        <source>gram force-centimetre</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>Pondzentimeter</translation>
    </message>
    <message>
        <source>dyne-centimetre (dyn·cm)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>Dyn-Zentimeter (dyn·cm)</translation>
    </message>
    <message>
        <source>speed of light (c)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Lichtgeschwindigkeit (c)</translation>
    </message>
    <message>
        <source>miles per second (mi/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Meilen pro Sekunde (mi/s)</translation>
    </message>
    <message>
        <source>kilometres per second (km/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Kilometer pro Sekunde (km/s)</translation>
    </message>
    <message>
        <source>metres per second (m/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Meter pro Sekunde (m/s)</translation>
    </message>
    <message>
        <source>miles per hour (mi/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Meilen pro Stunde (mi/h)</translation>
    </message>
    <message>
        <source>knots</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>foot per second (ft/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Fuß pro Sekunde (ft/s)</translation>
    </message>
    <message>
        <source>kilometres per hour (km/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Kilometer pro Stunde (km/h)</translation>
    </message>
    <message>
        <source>inches per second (in/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Zoll pro Sekunde (in/s)</translation>
    </message>
    <message>
        <source>centimetres per second (cm/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>Zentimeter pro Sekunde (cm/s)</translation>
    </message>
    <message>
        <source>cord</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Cord</translation>
    </message>
    <message>
        <source>cubic metre (m³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Kubikmeter (m³)</translation>
    </message>
    <message>
        <source>cubic yard (yd³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Kubikyard (yd³)</translation>
    </message>
    <message>
        <source>bushel (UK,CAN) (bu)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Bushel (UK,CAN) (bu)</translation>
    </message>
    <message>
        <source>bushel (U.S.)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Bushel (US)</translation>
    </message>
    <message>
        <source>cubic foot (ft³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Kubikfuß (ft³)</translation>
    </message>
    <message>
        <source>gallon (U.S. dry) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Gallone (US, trocken) (gal)</translation>
    </message>
    <message>
        <source>gallon (CAN) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Gallone (CAN) (gal)</translation>
    </message>
    <message>
        <source>quart (U.S. dry) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Quart (US, trocken) (qt)</translation>
    </message>
    <message>
        <source>quart (CAN) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Quart (CAN) (qt)</translation>
    </message>
    <message>
        <source>cubic decimetre (dm³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Kubikdezimeter (dm³)</translation>
    </message>
    <message>
        <source>pint (U.S. dry) (pt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Pint (US, trocken) (pt)</translation>
    </message>
    <message>
        <source>cubic inch (in³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Kubikzoll (in³)</translation>
    </message>
    <message>
        <source>litre (l)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>Liter (l)</translation>
    </message>
    <message>
        <source>barrel of oil (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Barrel Öl (US)</translation>
    </message>
    <message>
        <source>gallon (UK,CAN) (gal)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Gallone (UK,CAN) (gal)</translation>
    </message>
    <message>
        <source>gallon (U.S.) (gal)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Gallone (US) (gal)</translation>
    </message>
    <message>
        <source>quart (UK,CAN) (qt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Quart (UK,CAN) (qt)</translation>
    </message>
    <message>
        <source>quart (U.S.) (qt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Quart (US) (qt)</translation>
    </message>
    <message>
        <source>pint (U.S.) (pt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Pint (US) (pt)</translation>
    </message>
    <message>
        <source>pint (UK,CAN) (pt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Pint (UK,CAN) (pt)</translation>
    </message>
    <message>
        <source>cup (UK)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Tasse (UK)</translation>
    </message>
    <message>
        <source>cup (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Tasse (CAN)</translation>
    </message>
    <message>
        <source>cup (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Tasse (US)</translation>
    </message>
    <message>
        <source>fluid ounce (UK,CAN) (fl oz)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Flüssigunze (UK,CAN) (fl oz)</translation>
    </message>
    <message>
        <source>fluid ounce (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Flüssigunze (US)</translation>
    </message>
    <message>
        <source>tablespoon (UK)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Esslöffel (UK)</translation>
    </message>
    <message>
        <source>tablespoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Esslöffel (CAN)</translation>
    </message>
    <message>
        <source>tablespoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Esslöffel (US)</translation>
    </message>
    <message>
        <source>teaspoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Teelöffel (US)</translation>
    </message>
    <message>
        <source>teaspoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Teelöffel (CAN)</translation>
    </message>
    <message>
        <source>cubic centimetre (cm³)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Kubikzentimeter (cm³)</translation>
    </message>
    <message>
        <source>millilitre (ml)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Milliliter (ml)</translation>
    </message>
    <message>
        <source>drop (approx.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Tropfen (ca.)</translation>
    </message>
    <message>
        <source>minim (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Minim (US)</translation>
    </message>
    <message>
        <source>minim (UK,CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>Minim (UK,CAN)</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Winkelgeschw.</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Charge</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Conductance</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Leitwert</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Dynamische Viskosität</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Elektrische Feldstärke</translation>
    </message>
    <message>
        <source>Energy</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Illumination</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Kinematische Viskosität</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <source>Magnetic Field Strength</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Magnetische Feldstärke</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Magnetischer Fluss</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Magnetische Flussdichte</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Magnetische Durchflutung</translation>
    </message>
    <message>
        <source>Mass</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Power Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Leistungsdichte</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Druck und Spannung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Torque</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volumen (trocken)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volumen (flüssig)</translation>
    </message>
</context>
<context>
    <name>ShellProgram</name>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Leider wurde das angegebene Programm  - %1 - nicht gefunden.  Bitte prüfen Sie, ob Sie im Optionsdialog den richtigen Pfad und Dateinamen angegeben haben.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Fehler.</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation>Fehler #%1 ist aufgetreten. %2</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Leider haben Sie kein Shell-Programm zum Starten angegeben.  Bitte prüfen Sie, ob Sie im Optionsdialog den richtigen Pfad und Dateinamen angegeben haben.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 can be reached by other users (mode %2)</source>
        <translation>%1 ist für andere Benutzer erreichbar (Modus %2)</translation>
    </message>
    <message>
        <source>%1 is not what it should be</source>
        <translation>%1 ist nicht, was es sein sollte</translation>
    </message>
    <message>
        <source>no folder for the lock</source>
        <translation>kein Ordner für die Sperre</translation>
    </message>
    <message>
        <source>cannot open the lock %1: %2</source>
        <translation>die Sperre %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>%1 lässt sich nicht sperren: %2</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>an %1 lässt sich keine Verbindung annehmen: %2</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>%1; starting without the one-instance rule</source>
        <translation>%1; Start ohne die Regel „nur eine Instanz“</translation>
    </message>
    <message>
        <source>another instance runs on this display but cannot be reached (%1); not starting a second one</source>
        <translation>auf diesem Bildschirm läuft schon eine Instanz, die nicht erreichbar ist (%1); eine zweite startet nicht</translation>
    </message>
    <message>
        <source>the running instance is not the user&apos;s own</source>
        <translation>die laufende Instanz gehört nicht diesem Benutzer</translation>
    </message>
    <message>
        <source>the name %1 is too long for a socket</source>
        <translation>der Name %1 ist für einen Socket zu lang</translation>
    </message>
    <message>
        <source>%1 is served by another user</source>
        <translation>%1 wird von einem anderen Benutzer bedient</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>keine Antwort innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>it closed the connection without an answer</source>
        <translation>sie hat die Verbindung ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>it answered something else</source>
        <translation>sie hat etwas anderes geantwortet</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Zurück...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Table</source>
        <translation>&amp;Ganze Tabelle</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Aus</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::Application</name>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation>Möchten Sie Tavolen 2.0 wirklich beenden?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation>Tschüss!</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMain</name>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>Select quantity:</source>
        <translation>Größe wählen:</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation>Ausgangseinheit:</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation>Zieleinheit:</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation>Wert eingeben:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Uhr</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>&amp;Set Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy converted result</source>
        <translation>&amp;Ergebnis kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Physical Constants...</source>
        <translation>&amp;Physikalische Konstanten...</translation>
    </message>
    <message>
        <source>&amp;Metric Prefix Table...</source>
        <translation>&amp;Metrische Präfixe...</translation>
    </message>
    <message>
        <source>&amp;Run Shell Program...</source>
        <translation>Shell-Programm &amp;starten...</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>&amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Small...</source>
        <translation>&amp;Kompakt...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help &amp;with Help</source>
        <translation>&amp;Hilfe zur Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tavolen 3.0...</source>
        <translation type="vanished">Ü&amp;ber Tavolen 3.0...</translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The error #7 occurred - Out of memory</source>
        <translation>Der Fehler #7 ist aufgetreten - Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The error #51 occurred - Internal error: %1</source>
        <translation>Der Fehler #51 ist aufgetreten - Interner Fehler: %1</translation>
    </message>
    <message>
        <source>You have entered a number that is too big to calculate! Please re=enter your value!</source>
        <translation>Sie haben eine Zahl eingegeben, die zu groß zum Berechnen ist! Bitte geben Sie Ihren Wert erneut ein!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Erneut versuchen.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Erneut versuchen.</translation>
    </message>
    <message>
        <source>Please select a quantity and units.</source>
        <translation>Bitte wählen Sie eine Größe und die Einheiten.</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to copy!</source>
        <translation>Leider sind keine Daten zum Kopieren vorhanden!</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to be pasted!</source>
        <translation>Leider sind keine Daten zum Einfügen vorhanden!</translation>
    </message>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Leider wurde das angegebene Programm  - %1 - nicht gefunden.  Bitte prüfen Sie, ob Sie im Optionsdialog den richtigen Pfad und Dateinamen angegeben haben.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation type="vanished">Fehler.</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Leider haben Sie kein Shell-Programm zum Starten angegeben.  Bitte prüfen Sie, ob Sie im Optionsdialog den richtigen Pfad und Dateinamen angegeben haben.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="vanished">Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="vanished">Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation type="vanished">Möchten Sie Tavolen 2.0 wirklich beenden?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation type="vanished">Tschüss!</translation>
    </message>
    <message>
        <source>View2</source>
        <translation>Ansicht2</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation type="vanished">Fehler #%1 ist aufgetreten. %2</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>Ü&amp;ber %1...</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation>Die physikalische Größe, die umgerechnet wird</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation>Die Einheit des eingegebenen Werts</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation>Die Einheit des Ergebnisses</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation>Der umzurechnende Wert, höchstens 20 Zeichen</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation>Der umgerechnete Wert; ein Doppelklick kopiert ihn</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation>Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation>Ein Doppelklick schaltet die Uhr ein oder aus</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation>Die Uhr; ein Doppelklick auf das Symbol schaltet sie ein oder aus</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMe</name>
    <message>
        <source>About Tavolen v3.0...</source>
        <translation type="vanished">Über Tavolen v3.0...</translation>
    </message>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Converts values between the units of 32 physical quantities.</source>
        <translation>Rechnet Werte zwischen den Einheiten von 32 physikalischen Größen um.</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Läuft mit Qt %1</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>About Tavolen v%1...</source>
        <translation>Über Tavolen v%1...</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>Das Bild des Programms</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMetricTable</name>
    <message>
        <source>Metric Prefixes</source>
        <translation>Metrische Präfixe</translation>
    </message>
    <message>
        <source>Multiplication Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>exa</source>
        <translation>Exa</translation>
    </message>
    <message>
        <source>peta</source>
        <translation>Peta</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>Tera</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>Giga</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>Mega</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>Kilo</translation>
    </message>
    <message>
        <source>hecto</source>
        <translation>Hekto</translation>
    </message>
    <message>
        <source>deka</source>
        <translation>Deka</translation>
    </message>
    <message>
        <source>deci</source>
        <translation>Dezi</translation>
    </message>
    <message>
        <source>centi</source>
        <translation>Zenti</translation>
    </message>
    <message>
        <source>milli</source>
        <translation>Milli</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>Nano</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>Piko</translation>
    </message>
    <message>
        <source>femto</source>
        <translation>Femto</translation>
    </message>
    <message>
        <source>atto</source>
        <translation>Atto</translation>
    </message>
    <message>
        <source>Metric prefix table</source>
        <translation>Tabelle der metrischen Präfixe</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmPhysConst</name>
    <message>
        <source>Important Physical Constants</source>
        <translation>Wichtige physikalische Konstanten</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Atomic mass unit</source>
        <translation>Atomare Masseneinheit</translation>
    </message>
    <message>
        <source>Avogadro&apos;s number</source>
        <translation>Avogadro-Konstante</translation>
    </message>
    <message>
        <source>Boltzmann&apos;s constant</source>
        <translation>Boltzmann-Konstante</translation>
    </message>
    <message>
        <source>Coulomb&apos;s constant</source>
        <translation>Coulomb-Konstante</translation>
    </message>
    <message>
        <source>Electron rest mass</source>
        <translation>Ruhemasse des Elektrons</translation>
    </message>
    <message>
        <source>Electronic charge</source>
        <translation>Elementarladung</translation>
    </message>
    <message>
        <source>Faraday&apos;s constant</source>
        <translation>Faraday-Konstante</translation>
    </message>
    <message>
        <source>Gas constant ( I )</source>
        <translation>Gaskonstante ( I )</translation>
    </message>
    <message>
        <source>Gas constant ( II )</source>
        <translation>Gaskonstante ( II )</translation>
    </message>
    <message>
        <source>Gravitational constant</source>
        <translation>Gravitationskonstante</translation>
    </message>
    <message>
        <source>Magnetic constant</source>
        <translation>Magnetische Feldkonstante</translation>
    </message>
    <message>
        <source>Neutron rest mass</source>
        <translation>Ruhemasse des Neutrons</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Planck&apos;s constant</source>
        <translation>Plancksches Wirkungsquantum</translation>
    </message>
    <message>
        <source>Proton rest mass</source>
        <translation>Ruhemasse des Protons</translation>
    </message>
    <message>
        <source>Radius of moon</source>
        <translation>Mondradius</translation>
    </message>
    <message>
        <source>Radius of earth</source>
        <translation>Erdradius</translation>
    </message>
    <message>
        <source>Speed of light  (in vacuum)</source>
        <translation>Lichtgeschwindigkeit  (im Vakuum)</translation>
    </message>
    <message>
        <source>Enter, Space or Ctrl+C copies %1 to the clipboard</source>
        <translation>Eingabetaste, Leertaste oder Strg+C kopiert %1 in die Zwischenablage</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation>Tab oder die Pfeiltasten wechseln zwischen den Werten; Eingabetaste, Leertaste oder Strg+C kopiert einen</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSetOpt</name>
    <message>
        <source>Set Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Preload which tables on startup?</source>
        <translation>Welche Tabellen beim Start vorab laden?</translation>
    </message>
    <message>
        <source>Load &amp;Metric Prefix Table</source>
        <translation>&amp;Metrische Präfixe laden</translation>
    </message>
    <message>
        <source>Load &amp;Physical Constant Table</source>
        <translation>&amp;Physikalische Konstanten laden</translation>
    </message>
    <message>
        <source>Not preloading forms can save memory and resources, but also slows down the display of these Windows.  If you use either table a lot, it would be wise to preload it, for slightly increased speed.</source>
        <translation>Fenster nicht vorab zu laden spart Speicher und Ressourcen, verzögert aber auch die Anzeige dieser Fenster.  Wenn Sie eine der Tabellen häufig nutzen, laden Sie sie besser vorab, das ist etwas schneller.</translation>
    </message>
    <message>
        <source>&amp;Select shell application...</source>
        <translation>Shell-Programm aus&amp;wählen...</translation>
    </message>
    <message>
        <source>Current shell program is...</source>
        <translation>Aktuelles Shell-Programm ist...</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation>Wie viele Nachkommastellen soll das umgerechnete Ergebnis höchstens haben?  (0-3)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Change &amp;units available...</source>
        <translation>Verfügbare &amp;Einheiten ändern...</translation>
    </message>
    <message>
        <source>Shell Program</source>
        <translation>Shell-Programm</translation>
    </message>
    <message>
        <source>Executable Files</source>
        <translation>Ausführbare Dateien</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may be at most %1 characters long.</source>
        <translation>Der Pfad des Shell-Programms darf leider höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Pick Again.</source>
        <translation>Neu wählen.</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may not end in a blank, be enclosed in quotes or hold a line break.</source>
        <translation>Der Pfad des Shell-Programms darf leider nicht auf ein Leerzeichen enden, in Anführungszeichen stehen oder einen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>You must enter a value for the number of decimal places wanted!!</source>
        <translation>Sie müssen einen Wert für die gewünschte Zahl der Nachkommastellen eingeben!!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Erneut versuchen.</translation>
    </message>
    <message>
        <source>Please enter a number of decimal places from 0 to 3!</source>
        <translation>Bitte geben Sie eine Zahl der Nachkommastellen von 0 bis 3 ein!</translation>
    </message>
    <message>
        <source>Sorry the most decimal places allowed is 3!</source>
        <translation>Leider sind höchstens 3 Nachkommastellen erlaubt!</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation>Das Programm, das „Shell-Programm starten“ startet</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Nachkommastellen</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSmall</name>
    <message>
        <source>Quantity:-----------------------&gt;</source>
        <translation>Größe:--------------------------&gt;</translation>
    </message>
    <message>
        <source>Small (press Esc or click below to return)</source>
        <translation>Kompakt (Esc oder ein Klick unten führt zurück)</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation>Esc, Eingabetaste oder ein Klick führt zum Umrechner zurück</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation>Ausgangseinheit:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation>Zieleinheit:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmUnits</name>
    <message>
        <source>Pick Units Available...</source>
        <translation>Verfügbare Einheiten wählen...</translation>
    </message>
    <message>
        <source>Check off which units you want available...</source>
        <translation>Verfügbare Einheiten ankreuzen...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Alle &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>Alle a&amp;bwählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::HelpWindow</name>
    <message>
        <source>Tavolen 3.0 Help</source>
        <translation type="vanished">Tavolen 3.0 Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the help.</source>
        <translation>„%1“ kommt in der Hilfe nicht vor.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 Hilfe</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation>Geben Sie ein Wort ein und drücken Sie die Eingabetaste, um es in den Hilfeseiten zu finden</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation>Die Seite vor dieser (Alt+Links)</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation>Die Seite nach dieser (Alt+Rechts)</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation>Die Inhaltsseite der Hilfe</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
</TS>
