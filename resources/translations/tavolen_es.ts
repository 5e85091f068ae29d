<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>Select quantity:</source>
        <translation type="vanished">Seleccione la magnitud:</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation type="vanished">La magnitud física que se convierte</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation type="vanished">Unidad de origen:</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation type="vanished">La unidad del valor introducido</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation type="vanished">Unidad de destino:</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation type="vanished">La unidad del resultado</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation type="vanished">Introduzca el valor:</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation type="vanished">El valor que se convierte, 20 caracteres como máximo</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="vanished">Resultado:</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation type="vanished">El valor convertido; un doble clic lo copia</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation type="vanished">Hora del día</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation type="vanished">El reloj; un doble clic en el icono lo activa o lo desactiva</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation type="vanished">Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation type="vanished">Un doble clic activa o desactiva el reloj</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation type="vanished">¿Cuántos decimales como máximo desea que tenga el resultado convertido?  (0-3)</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation type="vanished">Decimales</translation>
    </message>
    <message>
        <source>Current shell program</source>
        <translation type="vanished">Programa shell actual</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation type="vanished">El programa que inicia «Ejecutar programa shell»</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation type="vanished">Magnitud:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation type="vanished">Esc, Intro o un clic vuelve al conversor</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation type="vanished">Unidad de origen:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="vanished">Valor:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation type="vanished">Unidad de destino:</translation>
    </message>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation type="vanished">La imagen del programa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">Hecho</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="vanished">Cierra esta ventana</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation type="vanished">Buscar en la ayuda</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation type="vanished">Escriba una palabra y pulse Intro para buscarla en las páginas de ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="vanished">Atrás</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation type="vanished">La página mostrada antes de esta (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="vanished">Adelante</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation type="vanished">La página mostrada después de esta (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="vanished">Contenido</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation type="vanished">La página de contenido de la ayuda</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="vanished">Página de ayuda</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation type="vanished">Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Important Physical Constants</source>
        <translation type="vanished">Constantes físicas importantes</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation type="vanished">Tab o las flechas pasan de un valor a otro; Intro, Espacio o Ctrl+C copia uno</translation>
    </message>
    <message>
        <source>Scroll the table</source>
        <translation>Desplazar la tabla</translation>
    </message>
    <message>
        <source>Also the arrow, page, Home and End keys</source>
        <translation>También con las flechas, Re Pág, Av Pág, Inicio y Fin</translation>
    </message>
    <message>
        <source>Metric prefix table</source>
        <translation type="vanished">Tabla de prefijos métricos</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation type="vanished">Resultado: %1</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Acceleration</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Angle</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Velocidad angular</translation>
    </message>
    <message>
        <source>Area</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Área</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Capacidad eléctrica</translation>
    </message>
    <message>
        <source>Charge</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Carga eléctrica</translation>
    </message>
    <message>
        <source>Conductance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Conductancia</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Viscosidad dinámica</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Campo eléctrico</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Flow</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Illumination</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Iluminancia</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Viscosidad cinemática</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Magnetic Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Campo magnético</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Flujo magnético</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Densidad de flujo magnético</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Fuerza magnetomotriz</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Power Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Densidad de potencia</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Presión y tensión</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Conductividad térmica</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Par de torsión</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volumen (áridos)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volumen (líquidos)</translation>
    </message>
    <message>
        <source>metres per second squared (m/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>metro por segundo al cuadrado (m/s²)</translation>
    </message>
    <message>
        <source>miles per hour-second (mi/h·s)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>milla por hora y segundo (mi/h·s)</translation>
    </message>
    <message>
        <source>foot per second squared (ft/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>pie por segundo al cuadrado (ft/s²)</translation>
    </message>
    <message>
        <source>Galileo (Gal)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>gal (Gal)</translation>
    </message>
    <message>
        <source>g (g)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>gravedad estándar (g)</translation>
    </message>
    <message>
        <source>revolution (r)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>vuelta (r)</translation>
    </message>
    <message>
        <source>right angle (L)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>ángulo recto (L)</translation>
    </message>
    <message>
        <source>radian (rad)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>radián (rad)</translation>
    </message>
    <message>
        <source>degree (°)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>grado (°)</translation>
    </message>
    <message>
        <source>grad (g)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>gon (g)</translation>
    </message>
    <message>
        <source>minute (&apos;)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>minuto de arco (&apos;)</translation>
    </message>
    <message>
        <source>second (&apos;&apos;)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>segundo de arco (&apos;&apos;)</translation>
    </message>
    <message>
        <source>revolution per second (r/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>vuelta por segundo (r/s)</translation>
    </message>
    <message>
        <source>radian per second (rad/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>radián por segundo (rad/s)</translation>
    </message>
    <message>
        <source>revolution per minute (r/min)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>vuelta por minuto (r/min)</translation>
    </message>
    <message>
        <source>degree per second (°/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>grado por segundo (°/s)</translation>
    </message>
    <message>
        <source>grad per second</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>gon por segundo</translation>
    </message>
    <message>
        <source>revolution per hour (r/h)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>vuelta por hora (r/h)</translation>
    </message>
    <message>
        <source>revolution per day (r/d)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>vuelta por día (r/d)</translation>
    </message>
    <message>
        <source>square mile (mi²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>milla cuadrada (mi²)</translation>
    </message>
    <message>
        <source>square kilometre (km²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>kilómetro cuadrado (km²)</translation>
    </message>
    <message>
        <source>hectare (ha)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>hectárea (ha)</translation>
    </message>
    <message>
        <source>acre</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>acre</translation>
    </message>
    <message>
        <source>square metre (m²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>metro cuadrado (m²)</translation>
    </message>
    <message>
        <source>square yard (yd²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>yarda cuadrada (yd²)</translation>
    </message>
    <message>
        <source>square foot (ft²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>pie cuadrado (ft²)</translation>
    </message>
    <message>
        <source>square inch (in²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>pulgada cuadrada (in²)</translation>
    </message>
    <message>
        <source>square centimetre (cm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>centímetro cuadrado (cm²)</translation>
    </message>
    <message>
        <source>square millimetre (mm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>milímetro cuadrado (mm²)</translation>
    </message>
    <message>
        <source>square nanometre (nm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>nanómetro cuadrado (nm²)</translation>
    </message>
    <message>
        <source>are (a)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>área (a)</translation>
    </message>
    <message>
        <source>barn (b)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>barn (b)</translation>
    </message>
    <message>
        <source>abfarad</source>
        <extracomment>A unit of Capacitance; keep the symbol in parentheses</extracomment>
        <translation>abfaradio</translation>
    </message>
    <message>
        <source>farad (F) (A²·s^4/kg·m²)</source>
        <extracomment>A unit of Capacitance; keep the symbol in parentheses</extracomment>
        <translation>faradio (F) (A²·s^4/kg·m²)</translation>
    </message>
    <message>
        <source>statfarad</source>
        <extracomment>A unit of Capacitance; keep the symbol in parentheses</extracomment>
        <translation>estatfaradio</translation>
    </message>
    <message>
        <source>faraday (F)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>faraday (F)</translation>
    </message>
    <message>
        <source>ampere-hour (A·h)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>amperio hora (A·h)</translation>
    </message>
    <message>
        <source>coulomb (C) (A·s)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>culombio (C) (A·s)</translation>
    </message>
    <message>
        <source>statcoulomb</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>estatculombio</translation>
    </message>
    <message>
        <source>franklin (Fr)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>franklin (Fr)</translation>
    </message>
    <message>
        <source>electron charge (e)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>carga elemental (e)</translation>
    </message>
    <message>
        <source>siemens (S) (A²·s³/kg·m²)</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>siemens (S) (A²·s³/kg·m²)</translation>
    </message>
    <message>
        <source>mho (mho)</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>mho (mho)</translation>
    </message>
    <message>
        <source>microsiemens (µS)</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>microsiemens (µS)</translation>
    </message>
    <message>
        <source>micromho (µmho)</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>micromho (µmho)</translation>
    </message>
    <message>
        <source>statmho</source>
        <extracomment>A unit of Conductance; keep the symbol in parentheses</extracomment>
        <translation>estatmho</translation>
    </message>
    <message>
        <source>pound per cubic inch (lb/in³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>libra por pulgada cúbica (lb/in³)</translation>
    </message>
    <message>
        <source>ton per cubic yard (tn/yd³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>tonelada corta por yarda cúbica (tn/yd³)</translation>
    </message>
    <message>
        <source>gram per cubic centimetre (g/cm³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>gramo por centímetro cúbico (g/cm³)</translation>
    </message>
    <message>
        <source>pound per cubic foot (lb/ft³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>libra por pie cúbico (lb/ft³)</translation>
    </message>
    <message>
        <source>ounce per gallon (CAN,UK)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>onza por galón (CAN,UK)</translation>
    </message>
    <message>
        <source>kilogram per cubic metre (kg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>kilogramo por metro cúbico (kg/m³)</translation>
    </message>
    <message>
        <source>gram per cubic metre (g/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>gramo por metro cúbico (g/m³)</translation>
    </message>
    <message>
        <source>milligram per cubic metre (mg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>miligramo por metro cúbico (mg/m³)</translation>
    </message>
    <message>
        <source>reyn</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>reyn</translation>
    </message>
    <message>
        <source>pound force-second/square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>libra fuerza segundo/pie cuadrado</translation>
    </message>
    <message>
        <source>poundal-second per square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>poundal segundo por pie cuadrado</translation>
    </message>
    <message>
        <source>newton-second/m² (N·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>newton segundo/m² (N·s/m²)</translation>
    </message>
    <message>
        <source>poise (P) (g/cm·s) (1/rhe)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>poise (P) (g/cm·s) (1/rhe)</translation>
    </message>
    <message>
        <source>millinewton-second/m² (mN·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>milinewton segundo/m² (mN·s/m²)</translation>
    </message>
    <message>
        <source>volt per mil (V/mil)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>voltio por mil (V/mil)</translation>
    </message>
    <message>
        <source>kilovolt per inch (kV/in)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>kilovoltio por pulgada (kV/in)</translation>
    </message>
    <message>
        <source>kilovolt per metre (kV/m)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>kilovoltio por metro (kV/m)</translation>
    </message>
    <message>
        <source>volt per metre (V/m) (kg·m/A·s³)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>voltio por metro (V/m) (kg·m/A·s³)</translation>
    </message>
    <message>
        <source>newton per coulomb (N/C)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>newton por culombio (N/C)</translation>
    </message>
    <message>
        <source>megaton TNT</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>megatón de TNT</translation>
    </message>
    <message>
        <source>gigawatt-hour (GWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>gigavatio hora (GWh)</translation>
    </message>
    <message>
        <source>gigajoule (GJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>gigajulio (GJ)</translation>
    </message>
    <message>
        <source>kilowatt-hour (kWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>kilovatio hora (kWh)</translation>
    </message>
    <message>
        <source>horsepower-hour (hp·h)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>caballo de vapor hora (hp·h)</translation>
    </message>
    <message>
        <source>megajoule (MJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>megajulio (MJ)</translation>
    </message>
    <message>
        <source>kilocalorie (kcal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>kilocaloría (kcal)</translation>
    </message>
    <message>
        <source>watt-hour (Wh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>vatio hora (Wh)</translation>
    </message>
    <message>
        <source>British thermal unit (Btu)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>unidad térmica británica (Btu)</translation>
    </message>
    <message>
        <source>kilojoule (kJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>kilojulio (kJ)</translation>
    </message>
    <message>
        <source>calorie (cal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>caloría (cal)</translation>
    </message>
    <message>
        <source>foot-pound force (ft·lbf)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>pie libra fuerza (ft·lbf)</translation>
    </message>
    <message>
        <source>joule (W·s)  (newton-metre)  (J)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>julio (W·s)  (newton metro)  (J)</translation>
    </message>
    <message>
        <source>millijoule (mJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>milijulio (mJ)</translation>
    </message>
    <message>
        <source>microjoule (µJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>microjulio (µJ)</translation>
    </message>
    <message>
        <source>nanojoule (nJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>nanojulio (nJ)</translation>
    </message>
    <message>
        <source>attojoule (aJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>attojulio (aJ)</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>electronvoltio (eV)</translation>
    </message>
    <message>
        <source>megaelectron volt (MeV)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>megaelectronvoltio (MeV)</translation>
    </message>
    <message>
        <source>cubic metre per second (m³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>metro cúbico por segundo (m³/s)</translation>
    </message>
    <message>
        <source>cubic yard per second (yd³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>yarda cúbica por segundo (yd³/s)</translation>
    </message>
    <message>
        <source>cubic foot per second (ft³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>pie cúbico por segundo (ft³/s)</translation>
    </message>
    <message>
        <source>gallon/second (UK,CAN) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galón/segundo (UK,CAN) (gal/s)</translation>
    </message>
    <message>
        <source>gallon/second (U.S.) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galón/segundo (US) (gal/s)</translation>
    </message>
    <message>
        <source>cubic decimetre/second (dm³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>decímetro cúbico/segundo (dm³/s)</translation>
    </message>
    <message>
        <source>litre per second (l/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>litro por segundo (l/s)</translation>
    </message>
    <message>
        <source>cubic foot per minute (ft³/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>pie cúbico por minuto (ft³/min)</translation>
    </message>
    <message>
        <source>gallon/minute (UK,CAN) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galón/minuto (UK,CAN) (gal/min)</translation>
    </message>
    <message>
        <source>fluid ounce per second (UK,CAN)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>onza líquida por segundo (UK,CAN)</translation>
    </message>
    <message>
        <source>fluid ounce per second (U.S.)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>onza líquida por segundo (US)</translation>
    </message>
    <message>
        <source>litre per minute (l/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>litro por minuto (l/min)</translation>
    </message>
    <message>
        <source>cubic centimetre/second (cm³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>centímetro cúbico/segundo (cm³/s)</translation>
    </message>
    <message>
        <source>millilitre per second (ml/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>mililitro por segundo (ml/s)</translation>
    </message>
    <message>
        <source>gallon per day (UK,CAN) (gal/d)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galón por día (UK,CAN) (gal/d)</translation>
    </message>
    <message>
        <source>gallon per day (U.S.) (gal/d)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galón por día (US) (gal/d)</translation>
    </message>
    <message>
        <source>gallon/minute (U.S.) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galón/minuto (US) (gal/min)</translation>
    </message>
    <message>
        <source>kip</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>kip</translation>
    </message>
    <message>
        <source>kilonewton (kN)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>kilonewton (kN)</translation>
    </message>
    <message>
        <source>pound force (avoirdupois)  (lbf)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>libra fuerza (avoirdupois)  (lbf)</translation>
    </message>
    <message>
        <source>newton (N)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>newton (N)</translation>
    </message>
    <message>
        <source>poundal (pdl)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>poundal (pdl)</translation>
    </message>
    <message>
        <source>millinewton (mN)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>milinewton (mN)</translation>
    </message>
    <message>
        <source>dyne (dyn)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>dina (dyn)</translation>
    </message>
    <message>
        <source>kilogram force (kgf)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>kilogramo fuerza (kgf)</translation>
    </message>
    <message>
        <source>phot (ph)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>fot (ph)</translation>
    </message>
    <message>
        <source>lumen/square centimetre (lm/cm²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lumen/centímetro cuadrado (lm/cm²)</translation>
    </message>
    <message>
        <source>foot candle (fc)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>pie-candela (fc)</translation>
    </message>
    <message>
        <source>lumen per square foot (lm/ft²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lumen por pie cuadrado (lm/ft²)</translation>
    </message>
    <message>
        <source>lux (lx) (cd·sr/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lux (lx) (cd·sr/m²)</translation>
    </message>
    <message>
        <source>lumen per square metre (lm/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lumen por metro cuadrado (lm/m²)</translation>
    </message>
    <message>
        <source>candela steradian per square metre</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>candela estereorradián por metro cuadrado</translation>
    </message>
    <message>
        <source>square metre per second (m²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>metro cuadrado por segundo (m²/s)</translation>
    </message>
    <message>
        <source>square foot per second (ft²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>pie cuadrado por segundo (ft²/s)</translation>
    </message>
    <message>
        <source>square centimetre/s (cm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>centímetro cuadrado/s (cm²/s)</translation>
    </message>
    <message>
        <source>square millimetre per second (mm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>milímetro cuadrado por segundo (mm²/s)</translation>
    </message>
    <message>
        <source>stokes (St)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>stokes (St)</translation>
    </message>
    <message>
        <source>parsec (pc)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>pársec (pc)</translation>
    </message>
    <message>
        <source>light year</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>año luz</translation>
    </message>
    <message>
        <source>astronomical unit (AU)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>unidad astronómica (AU)</translation>
    </message>
    <message>
        <source>US nautical mile (nmi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>milla náutica de EE. UU. (nmi)</translation>
    </message>
    <message>
        <source>US statute mile (mi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>milla terrestre de EE. UU. (mi)</translation>
    </message>
    <message>
        <source>kilometre (km)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>kilómetro (km)</translation>
    </message>
    <message>
        <source>cable (US)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>cable (US)</translation>
    </message>
    <message>
        <source>furlong</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>furlong</translation>
    </message>
    <message>
        <source>cable (UK)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>cable (UK)</translation>
    </message>
    <message>
        <source>fathom</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>braza</translation>
    </message>
    <message>
        <source>metre (m)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>metro (m)</translation>
    </message>
    <message>
        <source>yard (yd)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>yarda (yd)</translation>
    </message>
    <message>
        <source>foot (ft)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>pie (ft)</translation>
    </message>
    <message>
        <source>inch (in)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>pulgada (in)</translation>
    </message>
    <message>
        <source>centimetre (cm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>centímetro (cm)</translation>
    </message>
    <message>
        <source>millimetre (mm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>milímetro (mm)</translation>
    </message>
    <message>
        <source>mil (mil)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>mil (mil)</translation>
    </message>
    <message>
        <source>micrometre (micron)  (µm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>micrómetro (micra)  (µm)</translation>
    </message>
    <message>
        <source>picometre (pm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>picómetro (pm)</translation>
    </message>
    <message>
        <source>femtometre (fermi)  (fm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>femtómetro (fermi)  (fm)</translation>
    </message>
    <message>
        <source>angstrom (Å)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>ángstrom (Å)</translation>
    </message>
    <message>
        <source>caliber</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>calibre</translation>
    </message>
    <message>
        <source>candela/square centimetre (cd/cm²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela/centímetro cuadrado (cd/cm²)</translation>
    </message>
    <message>
        <source>lambert (L)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>lambert (L)</translation>
    </message>
    <message>
        <source>candela per square inch (cd/in²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela por pulgada cuadrada (cd/in²)</translation>
    </message>
    <message>
        <source>kilocandela/square metre (kcd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>kilocandela/metro cuadrado (kcd/m²)</translation>
    </message>
    <message>
        <source>candela per square foot (cd/ft²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela por pie cuadrado (cd/ft²)</translation>
    </message>
    <message>
        <source>foot-lambert (fL)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>pie-lambert (fL)</translation>
    </message>
    <message>
        <source>candela per square metre (cd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela por metro cuadrado (cd/m²)</translation>
    </message>
    <message>
        <source>apostilb (asb)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>apostilb (asb)</translation>
    </message>
    <message>
        <source>kiloampere per metre (kA/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>kiloamperio por metro (kA/m)</translation>
    </message>
    <message>
        <source>oersted (Oe)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>oersted (Oe)</translation>
    </message>
    <message>
        <source>ampere-turn per inch (At/in)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>amperio vuelta por pulgada (At/in)</translation>
    </message>
    <message>
        <source>ampere per metre (A/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>amperio por metro (A/m)</translation>
    </message>
    <message>
        <source>ampere-turn per metre (At/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>amperio vuelta por metro (At/m)</translation>
    </message>
    <message>
        <source>newton per weber</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>newton por weber</translation>
    </message>
    <message>
        <source>weber (Wb) (kg·m²/A·s²)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>weber (Wb) (kg·m²/A·s²)</translation>
    </message>
    <message>
        <source>milliweber (mWb)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>miliweber (mWb)</translation>
    </message>
    <message>
        <source>microweber (µWb)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>microweber (µWb)</translation>
    </message>
    <message>
        <source>unit pole (emu)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>polo unidad (emu)</translation>
    </message>
    <message>
        <source>maxwell (Mx)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>maxwell (Mx)</translation>
    </message>
    <message>
        <source>line of force</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>línea de fuerza</translation>
    </message>
    <message>
        <source>tesla (T) (kg/A·s²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>tesla (T) (kg/A·s²)</translation>
    </message>
    <message>
        <source>weber per square metre (Wb/m²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>weber por metro cuadrado (Wb/m²)</translation>
    </message>
    <message>
        <source>gauss (G)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>gauss (G)</translation>
    </message>
    <message>
        <source>maxwell/square centimetre (Mx/cm²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>maxwell/centímetro cuadrado (Mx/cm²)</translation>
    </message>
    <message>
        <source>maxwell/square inch (Mx/in²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>maxwell/pulgada cuadrada (Mx/in²)</translation>
    </message>
    <message>
        <source>line per square inch</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>línea por pulgada cuadrada</translation>
    </message>
    <message>
        <source>gamma</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>gamma</translation>
    </message>
    <message>
        <source>kiloampere (kA)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>kiloamperio (kA)</translation>
    </message>
    <message>
        <source>ampere-turn (At)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>amperio vuelta (At)</translation>
    </message>
    <message>
        <source>ampere (A)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>amperio (A)</translation>
    </message>
    <message>
        <source>gilbert (Gb)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>gilbert (Gb)</translation>
    </message>
    <message>
        <source>oersted-centimetre</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>oersted centímetro</translation>
    </message>
    <message>
        <source>tonne (metric ton) (t)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>tonelada (tonelada métrica) (t)</translation>
    </message>
    <message>
        <source>ton (tn)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>tonelada corta (tn)</translation>
    </message>
    <message>
        <source>slug</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>slug</translation>
    </message>
    <message>
        <source>kilogram (kg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>kilogramo (kg)</translation>
    </message>
    <message>
        <source>stone</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>stone</translation>
    </message>
    <message>
        <source>pound (lb)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>libra (lb)</translation>
    </message>
    <message>
        <source>ounce (troy) (ozt)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>onza (troy) (ozt)</translation>
    </message>
    <message>
        <source>ounce (oz)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>onza (oz)</translation>
    </message>
    <message>
        <source>gram (g)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>gramo (g)</translation>
    </message>
    <message>
        <source>milligram (mg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>miligramo (mg)</translation>
    </message>
    <message>
        <source>grain (gr)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>grano (gr)</translation>
    </message>
    <message>
        <source>carat</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>quilate</translation>
    </message>
    <message>
        <source>megawatt (MW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>megavatio (MW)</translation>
    </message>
    <message>
        <source>horsepower (broiler)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>caballo de vapor (caldera)</translation>
    </message>
    <message>
        <source>kilocalorie per second (kcal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>kilocaloría por segundo (kcal/s)</translation>
    </message>
    <message>
        <source>Btu per second (Btu/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu por segundo (Btu/s)</translation>
    </message>
    <message>
        <source>kilowatt (kW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>kilovatio (kW)</translation>
    </message>
    <message>
        <source>horsepower (electric) (hp)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>caballo de vapor (eléctrico) (hp)</translation>
    </message>
    <message>
        <source>horsepower (metric)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>caballo de vapor (métrico)</translation>
    </message>
    <message>
        <source>Btu per minute (Btu/min)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu por minuto (Btu/min)</translation>
    </message>
    <message>
        <source>calorie per second (cal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>caloría por segundo (cal/s)</translation>
    </message>
    <message>
        <source>foot-pound force/second (ft·lbf/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>pie libra fuerza/segundo (ft·lbf/s)</translation>
    </message>
    <message>
        <source>watt (kg·m²/s³) (J/s) (N·m/s) (W)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>vatio (kg·m²/s³) (J/s) (N·m/s) (W)</translation>
    </message>
    <message>
        <source>Btu per hour (Btu/h)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu por hora (Btu/h)</translation>
    </message>
    <message>
        <source>milliwatt (mW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>milivatio (mW)</translation>
    </message>
    <message>
        <source>erg per second (erg/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>ergio por segundo (erg/s)</translation>
    </message>
    <message>
        <source>Btu per square inch-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu por pulgada cuadrada y segundo</translation>
    </message>
    <message>
        <source>megawatt/square metre (MW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>megavatio/metro cuadrado (MW/m²)</translation>
    </message>
    <message>
        <source>langley per second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>langley por segundo</translation>
    </message>
    <message>
        <source>calorie/cm²-second (cal/cm²·s)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>caloría/cm² y segundo (cal/cm²·s)</translation>
    </message>
    <message>
        <source>Btu per square foot-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu por pie cuadrado y segundo</translation>
    </message>
    <message>
        <source>horsepower per square foot</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>caballo de vapor por pie cuadrado</translation>
    </message>
    <message>
        <source>watt per square inch (W/in²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>vatio por pulgada cuadrada (W/in²)</translation>
    </message>
    <message>
        <source>kilowatt per square metre (kW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>kilovatio por metro cuadrado (kW/m²)</translation>
    </message>
    <message>
        <source>watt per square foot (W/ft²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>vatio por pie cuadrado (W/ft²)</translation>
    </message>
    <message>
        <source>Btu/square foot-hour (Btu/ft²·h)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu/pie cuadrado y hora (Btu/ft²·h)</translation>
    </message>
    <message>
        <source>watt per square metre (W/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>vatio por metro cuadrado (W/m²)</translation>
    </message>
    <message>
        <source>horsepower per square mile</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>caballo de vapor por milla cuadrada</translation>
    </message>
    <message>
        <source>erg per square centimetre-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>ergio por centímetro cuadrado y segundo</translation>
    </message>
    <message>
        <source>kilopascals (kPa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>kilopascal (kPa)</translation>
    </message>
    <message>
        <source>pascals (Pa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>pascal (Pa)</translation>
    </message>
    <message>
        <source>atmospheres (atm)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>atmósfera (atm)</translation>
    </message>
    <message>
        <source>megapascals (MPa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>megapascal (MPa)</translation>
    </message>
    <message>
        <source>psi (lbf/in²)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>psi (lbf/in²)</translation>
    </message>
    <message>
        <source>inch of Hg (0°C) (inHg)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>pulgada de mercurio (0°C) (inHg)</translation>
    </message>
    <message>
        <source>inch of water (4°C) (inH2O)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>pulgada de agua (4°C) (inH2O)</translation>
    </message>
    <message>
        <source>torr (0°C) (mmHg)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>torr (0°C) (mmHg)</translation>
    </message>
    <message>
        <source>pound force/square foot (lbf/ft²)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>libra fuerza/pie cuadrado (lbf/ft²)</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>grado Celsius (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>grado Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Réaumur (°Re)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>grado Réaumur (°Re)</translation>
    </message>
    <message>
        <source>Kelvin (K)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>kelvin (K)</translation>
    </message>
    <message>
        <source>Rankine (°R)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>grado Rankine (°R)</translation>
    </message>
    <message>
        <source>kilowatt per metre-kelvin (kW/m·K)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>kilovatio por metro kelvin (kW/m·K)</translation>
    </message>
    <message>
        <source>calorie/second·cm·°C (cal/s·cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>caloría/segundo·cm·°C (cal/s·cm·°C)</translation>
    </message>
    <message>
        <source>watt/cm·°C (W/cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>vatio/cm·°C (W/cm·°C)</translation>
    </message>
    <message>
        <source>Btu/hour foot-deg F (Btu/h·ft·°F)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>Btu/hora·pie·°F (Btu/h·ft·°F)</translation>
    </message>
    <message>
        <source>watt/m·K (W/m·K) (kg·m/K·s³)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>vatio/m·K (W/m·K) (kg·m/K·s³)</translation>
    </message>
    <message>
        <source>(Btu·in/h·ft²·°F)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>(Btu·in/h·ft²·°F)</translation>
    </message>
    <message>
        <source>millenium</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>milenio</translation>
    </message>
    <message>
        <source>century</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>siglo</translation>
    </message>
    <message>
        <source>decade</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>década</translation>
    </message>
    <message>
        <source>year (a)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>año (a)</translation>
    </message>
    <message>
        <source>month</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>mes</translation>
    </message>
    <message>
        <source>week</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>semana</translation>
    </message>
    <message>
        <source>day (d)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>día (d)</translation>
    </message>
    <message>
        <source>hour (h)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>hora (h)</translation>
    </message>
    <message>
        <source>minute (min)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>minuto (min)</translation>
    </message>
    <message>
        <source>second (s)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>segundo (s)</translation>
    </message>
    <message>
        <source>millisecond (ms)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>milisegundo (ms)</translation>
    </message>
    <message>
        <source>microsecond (µs)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>microsegundo (µs)</translation>
    </message>
    <message>
        <source>nanosecond (ns)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>nanosegundo (ns)</translation>
    </message>
    <message>
        <source>picosecond (ps)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>picosegundo (ps)</translation>
    </message>
    <message>
        <source>kilogram force-metre (kgf·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>kilogramo fuerza metro (kgf·m)</translation>
    </message>
    <message>
        <source>pound force-foot (lbf·ft)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>libra fuerza pie (lbf·ft)</translation>
    </message>
    <message>
        <source>newton-metre (N·m) (kg·m²/s²)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>newton metro (N·m) (kg·m²/s²)</translation>
    </message>
    <message>
        <source>pound force-inch (lbf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>libra fuerza pulgada (lbf·in)</translation>
    </message>
    <message>
        <source>ounce force-inch (ozf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>onza fuerza pulgada (ozf·in)</translation>
    </message>
    <message>
        <source>millinewton-metre (mN·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>milinewton metro (mN·m)</translation>
    </message>
    <message>
        <source>gram force-centimetre</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>gramo fuerza centímetro</translation>
    </message>
    <message>
        <source>dyne-centimetre (dyn·cm)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>dina centímetro (dyn·cm)</translation>
    </message>
    <message>
        <source>speed of light (c)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>velocidad de la luz (c)</translation>
    </message>
    <message>
        <source>miles per second (mi/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>milla por segundo (mi/s)</translation>
    </message>
    <message>
        <source>kilometres per second (km/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>kilómetro por segundo (km/s)</translation>
    </message>
    <message>
        <source>metres per second (m/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>metro por segundo (m/s)</translation>
    </message>
    <message>
        <source>miles per hour (mi/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>milla por hora (mi/h)</translation>
    </message>
    <message>
        <source>knots</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>nudo</translation>
    </message>
    <message>
        <source>foot per second (ft/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>pie por segundo (ft/s)</translation>
    </message>
    <message>
        <source>kilometres per hour (km/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>kilómetro por hora (km/h)</translation>
    </message>
    <message>
        <source>inches per second (in/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>pulgada por segundo (in/s)</translation>
    </message>
    <message>
        <source>centimetres per second (cm/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>centímetro por segundo (cm/s)</translation>
    </message>
    <message>
        <source>cord</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>cuerda</translation>
    </message>
    <message>
        <source>cubic metre (m³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>metro cúbico (m³)</translation>
    </message>
    <message>
        <source>cubic yard (yd³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>yarda cúbica (yd³)</translation>
    </message>
    <message>
        <source>bushel (UK,CAN) (bu)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>bushel (UK,CAN) (bu)</translation>
    </message>
    <message>
        <source>bushel (U.S.)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>bushel (US)</translation>
    </message>
    <message>
        <source>cubic foot (ft³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>pie cúbico (ft³)</translation>
    </message>
    <message>
        <source>gallon (U.S. dry) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>galón (US, áridos) (gal)</translation>
    </message>
    <message>
        <source>gallon (CAN) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>galón (CAN) (gal)</translation>
    </message>
    <message>
        <source>quart (U.S. dry) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>cuarto (US, áridos) (qt)</translation>
    </message>
    <message>
        <source>quart (CAN) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>cuarto (CAN) (qt)</translation>
    </message>
    <message>
        <source>cubic decimetre (dm³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>decímetro cúbico (dm³)</translation>
    </message>
    <message>
        <source>pint (U.S. dry) (pt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>pinta (US, áridos) (pt)</translation>
    </message>
    <message>
        <source>cubic inch (in³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>pulgada cúbica (in³)</translation>
    </message>
    <message>
        <source>litre (l)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>litro (l)</translation>
    </message>
    <message>
        <source>barrel of oil (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>barril de petróleo (US)</translation>
    </message>
    <message>
        <source>gallon (UK,CAN) (gal)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>galón (UK,CAN) (gal)</translation>
    </message>
    <message>
        <source>gallon (U.S.) (gal)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>galón (US) (gal)</translation>
    </message>
    <message>
        <source>quart (UK,CAN) (qt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cuarto (UK,CAN) (qt)</translation>
    </message>
    <message>
        <source>quart (U.S.) (qt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cuarto (US) (qt)</translation>
    </message>
    <message>
        <source>pint (U.S.) (pt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>pinta (US) (pt)</translation>
    </message>
    <message>
        <source>pint (UK,CAN) (pt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>pinta (UK,CAN) (pt)</translation>
    </message>
    <message>
        <source>cup (UK)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>taza (UK)</translation>
    </message>
    <message>
        <source>cup (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>taza (CAN)</translation>
    </message>
    <message>
        <source>cup (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>taza (US)</translation>
    </message>
    <message>
        <source>fluid ounce (UK,CAN) (fl oz)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>onza líquida (UK,CAN) (fl oz)</translation>
    </message>
    <message>
        <source>fluid ounce (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>onza líquida (US)</translation>
    </message>
    <message>
        <source>tablespoon (UK)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucharada (UK)</translation>
    </message>
    <message>
        <source>tablespoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucharada (CAN)</translation>
    </message>
    <message>
        <source>tablespoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucharada (US)</translation>
    </message>
    <message>
        <source>teaspoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucharadita (US)</translation>
    </message>
    <message>
        <source>teaspoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucharadita (CAN)</translation>
    </message>
    <message>
        <source>cubic centimetre (cm³)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>centímetro cúbico (cm³)</translation>
    </message>
    <message>
        <source>millilitre (ml)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>mililitro (ml)</translation>
    </message>
    <message>
        <source>drop (approx.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>gota (aprox.)</translation>
    </message>
    <message>
        <source>minim (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>mínima (US)</translation>
    </message>
    <message>
        <source>minim (UK,CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>mínima (UK,CAN)</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Velocidad angular</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Área</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Capacidad eléctrica</translation>
    </message>
    <message>
        <source>Charge</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Carga eléctrica</translation>
    </message>
    <message>
        <source>Conductance</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Conductancia</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Viscosidad dinámica</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Campo eléctrico</translation>
    </message>
    <message>
        <source>Energy</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Illumination</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Iluminancia</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Viscosidad cinemática</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Magnetic Field Strength</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Campo magnético</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Flujo magnético</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Densidad de flujo magnético</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Fuerza magnetomotriz</translation>
    </message>
    <message>
        <source>Mass</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Power Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Densidad de potencia</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Presión y tensión</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Conductividad térmica</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Torque</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Par de torsión</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volumen (áridos)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volumen (líquidos)</translation>
    </message>
</context>
<context>
    <name>ShellProgram</name>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Lo siento, no se ha encontrado el programa indicado  - %1 -.  Compruebe que ha puesto la ruta y el nombre de archivo correctos en el cuadro de diálogo de opciones.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Error.</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation>Se ha producido el error n.º %1. %2</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Lo siento, no ha indicado ningún programa shell que ejecutar.  Compruebe que ha puesto la ruta y el nombre de archivo correctos en el cuadro de diálogo de opciones.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta/archivo</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 can be reached by other users (mode %2)</source>
        <translation>%1 es accesible para otros usuarios (modo %2)</translation>
    </message>
    <message>
        <source>%1 is not what it should be</source>
        <translation>%1 no es lo que debería ser</translation>
    </message>
    <message>
        <source>no folder for the lock</source>
        <translation>no hay carpeta para el bloqueo</translation>
    </message>
    <message>
        <source>cannot open the lock %1: %2</source>
        <translation>no se puede abrir el bloqueo %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>%1; starting without the one-instance rule</source>
        <translation>%1; se inicia sin la regla de instancia única</translation>
    </message>
    <message>
        <source>another instance runs on this display but cannot be reached (%1); not starting a second one</source>
        <translation>otra instancia se ejecuta en esta pantalla pero no responde (%1); no se inicia una segunda</translation>
    </message>
    <message>
        <source>the running instance is not the user&apos;s own</source>
        <translation>la instancia en ejecución no es del usuario</translation>
    </message>
    <message>
        <source>the name %1 is too long for a socket</source>
        <translation>el nombre %1 es demasiado largo para un socket</translation>
    </message>
    <message>
        <source>%1 is served by another user</source>
        <translation>%1 lo atiende otro usuario</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>sin respuesta en %1 ms</translation>
    </message>
    <message>
        <source>it closed the connection without an answer</source>
        <translation>cerró la conexión sin responder</translation>
    </message>
    <message>
        <source>it answered something else</source>
        <translation>respondió otra cosa</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Volver...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>&amp;Full Table</source>
        <translation>&amp;Tabla completa</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Compacta</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>&amp;Siempre visible</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Activado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desactivado</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::Application</name>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation>¿Seguro que desea salir de Tavolen 2.0?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation>¡Hasta luego!</translation>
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
        <translation>Magnitud:</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation>Unidad de origen:</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation>Unidad de destino:</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation>Introduzca el valor:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Reloj</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Activado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>&amp;Set Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy converted result</source>
        <translation>Copiar el &amp;resultado</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Physical Constants...</source>
        <translation>Constantes &amp;físicas...</translation>
    </message>
    <message>
        <source>&amp;Metric Prefix Table...</source>
        <translation>Prefijos &amp;métricos...</translation>
    </message>
    <message>
        <source>&amp;Run Shell Program...</source>
        <translation>&amp;Ejecutar programa shell...</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>&amp;Primer plano</translation>
    </message>
    <message>
        <source>&amp;Small...</source>
        <translation>&amp;Compacto...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Help &amp;with Help</source>
        <translation>A&amp;yuda sobre la ayuda</translation>
    </message>
    <message>
        <source>&amp;About Tavolen 3.0...</source>
        <translation type="vanished">&amp;Acerca de Tavolen 3.0...</translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>The error #7 occurred - Out of memory</source>
        <translation>Se ha producido el error n.º 7 - Memoria insuficiente</translation>
    </message>
    <message>
        <source>The error #51 occurred - Internal error: %1</source>
        <translation>Se ha producido el error n.º 51 - Error interno: %1</translation>
    </message>
    <message>
        <source>You have entered a number that is too big to calculate! Please re=enter your value!</source>
        <translation>¡Ha introducido un número demasiado grande para calcularlo! ¡Vuelva a introducir su valor!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please select a quantity and units.</source>
        <translation>Seleccione una magnitud y las unidades.</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to copy!</source>
        <translation>¡Lo siento, no hay datos para copiar!</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to be pasted!</source>
        <translation>¡Lo siento, no hay datos para pegar!</translation>
    </message>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Lo siento, no se ha encontrado el programa indicado  - %1 -.  Compruebe que ha puesto la ruta y el nombre de archivo correctos en el cuadro de diálogo de opciones.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation type="vanished">Error.</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Lo siento, no ha indicado ningún programa shell que ejecutar.  Compruebe que ha puesto la ruta y el nombre de archivo correctos en el cuadro de diálogo de opciones.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="vanished">Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="vanished">Error de acceso a la ruta/archivo</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation type="vanished">¿Seguro que desea salir de Tavolen 2.0?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation type="vanished">¡Hasta luego!</translation>
    </message>
    <message>
        <source>View2</source>
        <translation>Vista2</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation type="vanished">Se ha producido el error n.º %1. %2</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>&amp;Acerca de %1...</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation>La magnitud física que se convierte</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation>La unidad del valor introducido</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation>La unidad del resultado</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation>El valor que se convierte, 20 caracteres como máximo</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation>El valor convertido; un doble clic lo copia</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation>Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation>Un doble clic activa o desactiva el reloj</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation>El reloj; un doble clic en el icono lo activa o lo desactiva</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMe</name>
    <message>
        <source>About Tavolen v3.0...</source>
        <translation type="vanished">Acerca de Tavolen v3.0...</translation>
    </message>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Converts values between the units of 32 physical quantities.</source>
        <translation>Convierte valores entre las unidades de 32 magnitudes físicas.</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Funciona con Qt %1</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>About Tavolen v%1...</source>
        <translation>Acerca de Tavolen v%1...</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>La imagen del programa</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMetricTable</name>
    <message>
        <source>Metric Prefixes</source>
        <translation>Prefijos métricos</translation>
    </message>
    <message>
        <source>Multiplication Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>exa</source>
        <translation>exa</translation>
    </message>
    <message>
        <source>peta</source>
        <translation>peta</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>tera</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>mega</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>kilo</translation>
    </message>
    <message>
        <source>hecto</source>
        <translation>hecto</translation>
    </message>
    <message>
        <source>deka</source>
        <translation>deca</translation>
    </message>
    <message>
        <source>deci</source>
        <translation>deci</translation>
    </message>
    <message>
        <source>centi</source>
        <translation>centi</translation>
    </message>
    <message>
        <source>milli</source>
        <translation>mili</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>micro</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>nano</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>pico</translation>
    </message>
    <message>
        <source>femto</source>
        <translation>femto</translation>
    </message>
    <message>
        <source>atto</source>
        <translation>atto</translation>
    </message>
    <message>
        <source>Metric prefix table</source>
        <translation>Tabla de prefijos métricos</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmPhysConst</name>
    <message>
        <source>Important Physical Constants</source>
        <translation>Constantes físicas importantes</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Atomic mass unit</source>
        <translation>Unidad de masa atómica</translation>
    </message>
    <message>
        <source>Avogadro&apos;s number</source>
        <translation>Número de Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann&apos;s constant</source>
        <translation>Constante de Boltzmann</translation>
    </message>
    <message>
        <source>Coulomb&apos;s constant</source>
        <translation>Constante de Coulomb</translation>
    </message>
    <message>
        <source>Electron rest mass</source>
        <translation>Masa en reposo del electrón</translation>
    </message>
    <message>
        <source>Electronic charge</source>
        <translation>Carga elemental</translation>
    </message>
    <message>
        <source>Faraday&apos;s constant</source>
        <translation>Constante de Faraday</translation>
    </message>
    <message>
        <source>Gas constant ( I )</source>
        <translation>Constante de los gases ( I )</translation>
    </message>
    <message>
        <source>Gas constant ( II )</source>
        <translation>Constante de los gases ( II )</translation>
    </message>
    <message>
        <source>Gravitational constant</source>
        <translation>Constante de gravitación</translation>
    </message>
    <message>
        <source>Magnetic constant</source>
        <translation>Constante magnética</translation>
    </message>
    <message>
        <source>Neutron rest mass</source>
        <translation>Masa en reposo del neutrón</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Planck&apos;s constant</source>
        <translation>Constante de Planck</translation>
    </message>
    <message>
        <source>Proton rest mass</source>
        <translation>Masa en reposo del protón</translation>
    </message>
    <message>
        <source>Radius of moon</source>
        <translation>Radio de la Luna</translation>
    </message>
    <message>
        <source>Radius of earth</source>
        <translation>Radio de la Tierra</translation>
    </message>
    <message>
        <source>Speed of light  (in vacuum)</source>
        <translation>Velocidad de la luz  (en el vacío)</translation>
    </message>
    <message>
        <source>Enter, Space or Ctrl+C copies %1 to the clipboard</source>
        <translation>Intro, Espacio o Ctrl+C copia %1 al portapapeles</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation>Tab o las flechas pasan de un valor a otro; Intro, Espacio o Ctrl+C copia uno</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSetOpt</name>
    <message>
        <source>Set Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Preload which tables on startup?</source>
        <translation>¿Qué tablas se precargan al iniciar?</translation>
    </message>
    <message>
        <source>Load &amp;Metric Prefix Table</source>
        <translation>Cargar prefijos &amp;métricos</translation>
    </message>
    <message>
        <source>Load &amp;Physical Constant Table</source>
        <translation>Cargar constantes &amp;físicas</translation>
    </message>
    <message>
        <source>Not preloading forms can save memory and resources, but also slows down the display of these Windows.  If you use either table a lot, it would be wise to preload it, for slightly increased speed.</source>
        <translation>No precargar las ventanas ahorra memoria y recursos, pero también retrasa su aparición.  Si usa mucho alguna de las tablas, conviene precargarla: es algo más rápido.</translation>
    </message>
    <message>
        <source>&amp;Select shell application...</source>
        <translation>&amp;Seleccionar programa shell...</translation>
    </message>
    <message>
        <source>Current shell program is...</source>
        <translation>El programa shell actual es...</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation>¿Cuántos decimales como máximo desea que tenga el resultado convertido?  (0-3)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Change &amp;units available...</source>
        <translation>&amp;Unidades disponibles...</translation>
    </message>
    <message>
        <source>Shell Program</source>
        <translation>Programa shell</translation>
    </message>
    <message>
        <source>Executable Files</source>
        <translation>Archivos ejecutables</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may be at most %1 characters long.</source>
        <translation>Lo siento, la ruta del programa shell puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Pick Again.</source>
        <translation>Elija de nuevo.</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may not end in a blank, be enclosed in quotes or hold a line break.</source>
        <translation>Lo siento, la ruta del programa shell no puede terminar en un espacio, ir entre comillas ni contener un salto de línea.</translation>
    </message>
    <message>
        <source>You must enter a value for the number of decimal places wanted!!</source>
        <translation>¡Debe introducir un valor para el número de decimales deseado!!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter a number of decimal places from 0 to 3!</source>
        <translation>¡Introduzca un número de decimales de 0 a 3!</translation>
    </message>
    <message>
        <source>Sorry the most decimal places allowed is 3!</source>
        <translation>¡Lo siento, se permiten 3 decimales como máximo!</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation>El programa que inicia «Ejecutar programa shell»</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Decimales</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSmall</name>
    <message>
        <source>Quantity:-----------------------&gt;</source>
        <translation>Magnitud:-----------------------&gt;</translation>
    </message>
    <message>
        <source>Small (press Esc or click below to return)</source>
        <translation>Compacto (Esc o un clic abajo para volver)</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Magnitud:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation>Esc, Intro o un clic vuelve al conversor</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation>Unidad de origen:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation>Unidad de destino:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmUnits</name>
    <message>
        <source>Pick Units Available...</source>
        <translation>Elegir las unidades disponibles...</translation>
    </message>
    <message>
        <source>Check off which units you want available...</source>
        <translation>Marque las unidades que desea tener disponibles...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Todas</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::HelpWindow</name>
    <message>
        <source>Tavolen 3.0 Help</source>
        <translation type="vanished">Ayuda de Tavolen 3.0</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the help.</source>
        <translation>«%1» no aparece en la ayuda.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation>Escriba una palabra y pulse Intro para buscarla en las páginas de ayuda</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation>La página mostrada antes de esta (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation>La página mostrada después de esta (Alt+Derecha)</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation>La página de contenido de la ayuda</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
</TS>
