<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Accessibility</name>
    <message>
        <source>Select quantity:</source>
        <translation type="vanished">Scegliere la grandezza:</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation type="vanished">La grandezza fisica da convertire</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation type="vanished">Unità di partenza:</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation type="vanished">L&apos;unità del valore digitato</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation type="vanished">Unità di arrivo:</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation type="vanished">L&apos;unità del risultato</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation type="vanished">Inserire il valore:</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation type="vanished">Il valore da convertire, al massimo 20 caratteri</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="vanished">Risultato:</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation type="vanished">Il valore convertito; un doppio clic lo copia</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation type="vanished">Ora del giorno</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation type="vanished">L&apos;orologio; un doppio clic sull&apos;icona lo accende o lo spegne</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation type="vanished">Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation type="vanished">Un doppio clic accende o spegne l&apos;orologio</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation type="vanished">Quanti decimali al massimo deve avere il risultato convertito?  (0-3)</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation type="vanished">Decimali</translation>
    </message>
    <message>
        <source>Current shell program</source>
        <translation type="vanished">Programma shell attuale</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation type="vanished">Il programma che «Avvia programma shell» avvia</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation type="vanished">Grandezza:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation type="vanished">Esc, Invio o un clic riporta al convertitore</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation type="vanished">Unità di partenza:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="vanished">Valore:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation type="vanished">Unità di arrivo:</translation>
    </message>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation type="vanished">L&apos;immagine del programma</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">Fatto</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="vanished">Chiude questa finestra</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation type="vanished">Cerca nella guida</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation type="vanished">Digitare una parola e premere Invio per trovarla nelle pagine della guida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="vanished">Indietro</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation type="vanished">La pagina mostrata prima di questa (Alt+Sinistra)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="vanished">Avanti</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation type="vanished">La pagina mostrata dopo questa (Alt+Destra)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="vanished">Sommario</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation type="vanished">La pagina del sommario della guida</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="vanished">Pagina della guida</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation type="vanished">Risultato della ricerca</translation>
    </message>
    <message>
        <source>Important Physical Constants</source>
        <translation type="vanished">Costanti fisiche importanti</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation type="vanished">Tab o le frecce passano da un valore all&apos;altro; Invio, Spazio o Ctrl+C ne copia uno</translation>
    </message>
    <message>
        <source>Scroll the table</source>
        <translation>Scorrere la tabella</translation>
    </message>
    <message>
        <source>Also the arrow, page, Home and End keys</source>
        <translation>Anche con le frecce, Pag Su, Pag Giù, Home e Fine</translation>
    </message>
    <message>
        <source>Metric prefix table</source>
        <translation type="vanished">Tabella dei prefissi metrici</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation type="vanished">Risultato: %1</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Acceleration</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Angle</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Velocità angolare</translation>
    </message>
    <message>
        <source>Area</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Area</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Capacità elettrica</translation>
    </message>
    <message>
        <source>Charge</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Carica elettrica</translation>
    </message>
    <message>
        <source>Conductance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Conduttanza</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Viscosità dinamica</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Campo elettrico</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Flow</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Illumination</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Illuminamento</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Viscosità cinematica</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>Magnetic Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Campo magnetico</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Flusso magnetico</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Induzione magnetica</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Forza magnetomotrice</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Power Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Densità di potenza</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Pressione e sforzo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Conduttività termica</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Momento torcente</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volume (aridi)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volume (liquidi)</translation>
    </message>
    <message>
        <source>metres per second squared (m/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>metro al secondo quadrato (m/s²)</translation>
    </message>
    <message>
        <source>miles per hour-second (mi/h·s)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>miglio all&apos;ora al secondo (mi/h·s)</translation>
    </message>
    <message>
        <source>foot per second squared (ft/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>piede al secondo quadrato (ft/s²)</translation>
    </message>
    <message>
        <source>Galileo (Gal)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>gal (Gal)</translation>
    </message>
    <message>
        <source>g (g)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>gravità standard (g)</translation>
    </message>
    <message>
        <source>revolution (r)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>giro (r)</translation>
    </message>
    <message>
        <source>right angle (L)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>angolo retto (L)</translation>
    </message>
    <message>
        <source>radian (rad)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>radiante (rad)</translation>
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
        <translation>primo d&apos;arco (&apos;)</translation>
    </message>
    <message>
        <source>second (&apos;&apos;)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>secondo d&apos;arco (&apos;&apos;)</translation>
    </message>
    <message>
        <source>revolution per second (r/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>giro al secondo (r/s)</translation>
    </message>
    <message>
        <source>radian per second (rad/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>radiante al secondo (rad/s)</translation>
    </message>
    <message>
        <source>revolution per minute (r/min)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>giro al minuto (r/min)</translation>
    </message>
    <message>
        <source>degree per second (°/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>grado al secondo (°/s)</translation>
    </message>
    <message>
        <source>grad per second</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>gon al secondo</translation>
    </message>
    <message>
        <source>revolution per hour (r/h)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>giro all&apos;ora (r/h)</translation>
    </message>
    <message>
        <source>revolution per day (r/d)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>giro al giorno (r/d)</translation>
    </message>
    <message>
        <source>square mile (mi²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>miglio quadrato (mi²)</translation>
    </message>
    <message>
        <source>square kilometre (km²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>chilometro quadrato (km²)</translation>
    </message>
    <message>
        <source>hectare (ha)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>ettaro (ha)</translation>
    </message>
    <message>
        <source>acre</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>acro</translation>
    </message>
    <message>
        <source>square metre (m²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>metro quadrato (m²)</translation>
    </message>
    <message>
        <source>square yard (yd²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>iarda quadrata (yd²)</translation>
    </message>
    <message>
        <source>square foot (ft²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>piede quadrato (ft²)</translation>
    </message>
    <message>
        <source>square inch (in²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>pollice quadrato (in²)</translation>
    </message>
    <message>
        <source>square centimetre (cm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>centimetro quadrato (cm²)</translation>
    </message>
    <message>
        <source>square millimetre (mm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>millimetro quadrato (mm²)</translation>
    </message>
    <message>
        <source>square nanometre (nm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>nanometro quadrato (nm²)</translation>
    </message>
    <message>
        <source>are (a)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>ara (a)</translation>
    </message>
    <message>
        <source>barn (b)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>barn (b)</translation>
    </message>
    <message>
        <source>abfarad</source>
        <extracomment>A unit of Capacitance; keep the symbol in parentheses</extracomment>
        <translation>abfarad</translation>
    </message>
    <message>
        <source>farad (F) (A²·s^4/kg·m²)</source>
        <extracomment>A unit of Capacitance; keep the symbol in parentheses</extracomment>
        <translation>farad (F) (A²·s^4/kg·m²)</translation>
    </message>
    <message>
        <source>statfarad</source>
        <extracomment>A unit of Capacitance; keep the symbol in parentheses</extracomment>
        <translation>statfarad</translation>
    </message>
    <message>
        <source>faraday (F)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>faraday (F)</translation>
    </message>
    <message>
        <source>ampere-hour (A·h)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>ampere-ora (A·h)</translation>
    </message>
    <message>
        <source>coulomb (C) (A·s)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>coulomb (C) (A·s)</translation>
    </message>
    <message>
        <source>statcoulomb</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>statcoulomb</translation>
    </message>
    <message>
        <source>franklin (Fr)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>franklin (Fr)</translation>
    </message>
    <message>
        <source>electron charge (e)</source>
        <extracomment>A unit of Charge; keep the symbol in parentheses</extracomment>
        <translation>carica elementare (e)</translation>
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
        <translation>statmho</translation>
    </message>
    <message>
        <source>pound per cubic inch (lb/in³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>libbra al pollice cubo (lb/in³)</translation>
    </message>
    <message>
        <source>ton per cubic yard (tn/yd³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>tonnellata corta alla iarda cubica (tn/yd³)</translation>
    </message>
    <message>
        <source>gram per cubic centimetre (g/cm³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>grammo al centimetro cubo (g/cm³)</translation>
    </message>
    <message>
        <source>pound per cubic foot (lb/ft³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>libbra al piede cubo (lb/ft³)</translation>
    </message>
    <message>
        <source>ounce per gallon (CAN,UK)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>oncia al gallone (CAN,UK)</translation>
    </message>
    <message>
        <source>kilogram per cubic metre (kg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>chilogrammo al metro cubo (kg/m³)</translation>
    </message>
    <message>
        <source>gram per cubic metre (g/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>grammo al metro cubo (g/m³)</translation>
    </message>
    <message>
        <source>milligram per cubic metre (mg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>milligrammo al metro cubo (mg/m³)</translation>
    </message>
    <message>
        <source>reyn</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>reyn</translation>
    </message>
    <message>
        <source>pound force-second/square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>libbra forza secondo/piede quadrato</translation>
    </message>
    <message>
        <source>poundal-second per square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>poundal secondo al piede quadrato</translation>
    </message>
    <message>
        <source>newton-second/m² (N·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>newton secondo/m² (N·s/m²)</translation>
    </message>
    <message>
        <source>poise (P) (g/cm·s) (1/rhe)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>poise (P) (g/cm·s) (1/rhe)</translation>
    </message>
    <message>
        <source>millinewton-second/m² (mN·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>millinewton secondo/m² (mN·s/m²)</translation>
    </message>
    <message>
        <source>volt per mil (V/mil)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>volt al mil (V/mil)</translation>
    </message>
    <message>
        <source>kilovolt per inch (kV/in)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>chilovolt al pollice (kV/in)</translation>
    </message>
    <message>
        <source>kilovolt per metre (kV/m)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>chilovolt al metro (kV/m)</translation>
    </message>
    <message>
        <source>volt per metre (V/m) (kg·m/A·s³)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>volt al metro (V/m) (kg·m/A·s³)</translation>
    </message>
    <message>
        <source>newton per coulomb (N/C)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>newton al coulomb (N/C)</translation>
    </message>
    <message>
        <source>megaton TNT</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>megatone di TNT</translation>
    </message>
    <message>
        <source>gigawatt-hour (GWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>gigawattora (GWh)</translation>
    </message>
    <message>
        <source>gigajoule (GJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>gigajoule (GJ)</translation>
    </message>
    <message>
        <source>kilowatt-hour (kWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>chilowattora (kWh)</translation>
    </message>
    <message>
        <source>horsepower-hour (hp·h)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>cavallo vapore ora (hp·h)</translation>
    </message>
    <message>
        <source>megajoule (MJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>megajoule (MJ)</translation>
    </message>
    <message>
        <source>kilocalorie (kcal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>chilocaloria (kcal)</translation>
    </message>
    <message>
        <source>watt-hour (Wh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>wattora (Wh)</translation>
    </message>
    <message>
        <source>British thermal unit (Btu)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>unità termica britannica (Btu)</translation>
    </message>
    <message>
        <source>kilojoule (kJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>chilojoule (kJ)</translation>
    </message>
    <message>
        <source>calorie (cal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>caloria (cal)</translation>
    </message>
    <message>
        <source>foot-pound force (ft·lbf)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>piede libbra forza (ft·lbf)</translation>
    </message>
    <message>
        <source>joule (W·s)  (newton-metre)  (J)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>joule (W·s)  (newton metro)  (J)</translation>
    </message>
    <message>
        <source>millijoule (mJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>millijoule (mJ)</translation>
    </message>
    <message>
        <source>microjoule (µJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>microjoule (µJ)</translation>
    </message>
    <message>
        <source>nanojoule (nJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>nanojoule (nJ)</translation>
    </message>
    <message>
        <source>attojoule (aJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>attojoule (aJ)</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>elettronvolt (eV)</translation>
    </message>
    <message>
        <source>megaelectron volt (MeV)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>megaelettronvolt (MeV)</translation>
    </message>
    <message>
        <source>cubic metre per second (m³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>metro cubo al secondo (m³/s)</translation>
    </message>
    <message>
        <source>cubic yard per second (yd³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>iarda cubica al secondo (yd³/s)</translation>
    </message>
    <message>
        <source>cubic foot per second (ft³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>piede cubo al secondo (ft³/s)</translation>
    </message>
    <message>
        <source>gallon/second (UK,CAN) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallone/secondo (UK,CAN) (gal/s)</translation>
    </message>
    <message>
        <source>gallon/second (U.S.) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallone/secondo (US) (gal/s)</translation>
    </message>
    <message>
        <source>cubic decimetre/second (dm³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>decimetro cubo/secondo (dm³/s)</translation>
    </message>
    <message>
        <source>litre per second (l/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>litro al secondo (l/s)</translation>
    </message>
    <message>
        <source>cubic foot per minute (ft³/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>piede cubo al minuto (ft³/min)</translation>
    </message>
    <message>
        <source>gallon/minute (UK,CAN) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallone/minuto (UK,CAN) (gal/min)</translation>
    </message>
    <message>
        <source>fluid ounce per second (UK,CAN)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>oncia liquida al secondo (UK,CAN)</translation>
    </message>
    <message>
        <source>fluid ounce per second (U.S.)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>oncia liquida al secondo (US)</translation>
    </message>
    <message>
        <source>litre per minute (l/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>litro al minuto (l/min)</translation>
    </message>
    <message>
        <source>cubic centimetre/second (cm³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>centimetro cubo/secondo (cm³/s)</translation>
    </message>
    <message>
        <source>millilitre per second (ml/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>millilitro al secondo (ml/s)</translation>
    </message>
    <message>
        <source>gallon per day (UK,CAN) (gal/d)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallone al giorno (UK,CAN) (gal/d)</translation>
    </message>
    <message>
        <source>gallon per day (U.S.) (gal/d)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallone al giorno (US) (gal/d)</translation>
    </message>
    <message>
        <source>gallon/minute (U.S.) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallone/minuto (US) (gal/min)</translation>
    </message>
    <message>
        <source>kip</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>kip</translation>
    </message>
    <message>
        <source>kilonewton (kN)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>chilonewton (kN)</translation>
    </message>
    <message>
        <source>pound force (avoirdupois)  (lbf)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>libbra forza (avoirdupois)  (lbf)</translation>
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
        <translation>millinewton (mN)</translation>
    </message>
    <message>
        <source>dyne (dyn)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>dina (dyn)</translation>
    </message>
    <message>
        <source>kilogram force (kgf)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>chilogrammo forza (kgf)</translation>
    </message>
    <message>
        <source>phot (ph)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>phot (ph)</translation>
    </message>
    <message>
        <source>lumen/square centimetre (lm/cm²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lumen/centimetro quadrato (lm/cm²)</translation>
    </message>
    <message>
        <source>foot candle (fc)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>piede-candela (fc)</translation>
    </message>
    <message>
        <source>lumen per square foot (lm/ft²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lumen al piede quadrato (lm/ft²)</translation>
    </message>
    <message>
        <source>lux (lx) (cd·sr/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lux (lx) (cd·sr/m²)</translation>
    </message>
    <message>
        <source>lumen per square metre (lm/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lumen al metro quadrato (lm/m²)</translation>
    </message>
    <message>
        <source>candela steradian per square metre</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>candela steradiante al metro quadrato</translation>
    </message>
    <message>
        <source>square metre per second (m²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>metro quadrato al secondo (m²/s)</translation>
    </message>
    <message>
        <source>square foot per second (ft²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>piede quadrato al secondo (ft²/s)</translation>
    </message>
    <message>
        <source>square centimetre/s (cm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>centimetro quadrato/s (cm²/s)</translation>
    </message>
    <message>
        <source>square millimetre per second (mm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>millimetro quadrato al secondo (mm²/s)</translation>
    </message>
    <message>
        <source>stokes (St)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>stokes (St)</translation>
    </message>
    <message>
        <source>parsec (pc)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>parsec (pc)</translation>
    </message>
    <message>
        <source>light year</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>anno luce</translation>
    </message>
    <message>
        <source>astronomical unit (AU)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>unità astronomica (AU)</translation>
    </message>
    <message>
        <source>US nautical mile (nmi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>miglio nautico USA (nmi)</translation>
    </message>
    <message>
        <source>US statute mile (mi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>miglio terrestre USA (mi)</translation>
    </message>
    <message>
        <source>kilometre (km)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>chilometro (km)</translation>
    </message>
    <message>
        <source>cable (US)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>gomena (US)</translation>
    </message>
    <message>
        <source>furlong</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>furlong</translation>
    </message>
    <message>
        <source>cable (UK)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>gomena (UK)</translation>
    </message>
    <message>
        <source>fathom</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>braccio</translation>
    </message>
    <message>
        <source>metre (m)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>metro (m)</translation>
    </message>
    <message>
        <source>yard (yd)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>iarda (yd)</translation>
    </message>
    <message>
        <source>foot (ft)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>piede (ft)</translation>
    </message>
    <message>
        <source>inch (in)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>pollice (in)</translation>
    </message>
    <message>
        <source>centimetre (cm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>centimetro (cm)</translation>
    </message>
    <message>
        <source>millimetre (mm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>millimetro (mm)</translation>
    </message>
    <message>
        <source>mil (mil)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>mil (mil)</translation>
    </message>
    <message>
        <source>micrometre (micron)  (µm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>micrometro (micron)  (µm)</translation>
    </message>
    <message>
        <source>picometre (pm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>picometro (pm)</translation>
    </message>
    <message>
        <source>femtometre (fermi)  (fm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>femtometro (fermi)  (fm)</translation>
    </message>
    <message>
        <source>angstrom (Å)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>ångström (Å)</translation>
    </message>
    <message>
        <source>caliber</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>calibro</translation>
    </message>
    <message>
        <source>candela/square centimetre (cd/cm²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela/centimetro quadrato (cd/cm²)</translation>
    </message>
    <message>
        <source>lambert (L)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>lambert (L)</translation>
    </message>
    <message>
        <source>candela per square inch (cd/in²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela al pollice quadrato (cd/in²)</translation>
    </message>
    <message>
        <source>kilocandela/square metre (kcd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>chilocandela/metro quadrato (kcd/m²)</translation>
    </message>
    <message>
        <source>candela per square foot (cd/ft²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela al piede quadrato (cd/ft²)</translation>
    </message>
    <message>
        <source>foot-lambert (fL)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>piede-lambert (fL)</translation>
    </message>
    <message>
        <source>candela per square metre (cd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela al metro quadrato (cd/m²)</translation>
    </message>
    <message>
        <source>apostilb (asb)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>apostilb (asb)</translation>
    </message>
    <message>
        <source>kiloampere per metre (kA/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>chiloampere al metro (kA/m)</translation>
    </message>
    <message>
        <source>oersted (Oe)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>oersted (Oe)</translation>
    </message>
    <message>
        <source>ampere-turn per inch (At/in)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>amperspira al pollice (At/in)</translation>
    </message>
    <message>
        <source>ampere per metre (A/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>ampere al metro (A/m)</translation>
    </message>
    <message>
        <source>ampere-turn per metre (At/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>amperspira al metro (At/m)</translation>
    </message>
    <message>
        <source>newton per weber</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>newton al weber</translation>
    </message>
    <message>
        <source>weber (Wb) (kg·m²/A·s²)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>weber (Wb) (kg·m²/A·s²)</translation>
    </message>
    <message>
        <source>milliweber (mWb)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>milliweber (mWb)</translation>
    </message>
    <message>
        <source>microweber (µWb)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>microweber (µWb)</translation>
    </message>
    <message>
        <source>unit pole (emu)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>polo unitario (emu)</translation>
    </message>
    <message>
        <source>maxwell (Mx)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>maxwell (Mx)</translation>
    </message>
    <message>
        <source>line of force</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>linea di forza</translation>
    </message>
    <message>
        <source>tesla (T) (kg/A·s²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>tesla (T) (kg/A·s²)</translation>
    </message>
    <message>
        <source>weber per square metre (Wb/m²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>weber al metro quadrato (Wb/m²)</translation>
    </message>
    <message>
        <source>gauss (G)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>gauss (G)</translation>
    </message>
    <message>
        <source>maxwell/square centimetre (Mx/cm²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>maxwell/centimetro quadrato (Mx/cm²)</translation>
    </message>
    <message>
        <source>maxwell/square inch (Mx/in²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>maxwell/pollice quadrato (Mx/in²)</translation>
    </message>
    <message>
        <source>line per square inch</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>linea al pollice quadrato</translation>
    </message>
    <message>
        <source>gamma</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>gamma</translation>
    </message>
    <message>
        <source>kiloampere (kA)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>chiloampere (kA)</translation>
    </message>
    <message>
        <source>ampere-turn (At)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>amperspira (At)</translation>
    </message>
    <message>
        <source>ampere (A)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>ampere (A)</translation>
    </message>
    <message>
        <source>gilbert (Gb)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>gilbert (Gb)</translation>
    </message>
    <message>
        <source>oersted-centimetre</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>oersted centimetro</translation>
    </message>
    <message>
        <source>tonne (metric ton) (t)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>tonnellata (tonnellata metrica) (t)</translation>
    </message>
    <message>
        <source>ton (tn)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>tonnellata corta (tn)</translation>
    </message>
    <message>
        <source>slug</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>slug</translation>
    </message>
    <message>
        <source>kilogram (kg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>chilogrammo (kg)</translation>
    </message>
    <message>
        <source>stone</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>stone</translation>
    </message>
    <message>
        <source>pound (lb)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>libbra (lb)</translation>
    </message>
    <message>
        <source>ounce (troy) (ozt)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>oncia (troy) (ozt)</translation>
    </message>
    <message>
        <source>ounce (oz)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>oncia (oz)</translation>
    </message>
    <message>
        <source>gram (g)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>grammo (g)</translation>
    </message>
    <message>
        <source>milligram (mg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>milligrammo (mg)</translation>
    </message>
    <message>
        <source>grain (gr)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>grano (gr)</translation>
    </message>
    <message>
        <source>carat</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>carato</translation>
    </message>
    <message>
        <source>megawatt (MW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>megawatt (MW)</translation>
    </message>
    <message>
        <source>horsepower (broiler)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>cavallo vapore (caldaia)</translation>
    </message>
    <message>
        <source>kilocalorie per second (kcal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>chilocaloria al secondo (kcal/s)</translation>
    </message>
    <message>
        <source>Btu per second (Btu/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu al secondo (Btu/s)</translation>
    </message>
    <message>
        <source>kilowatt (kW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>chilowatt (kW)</translation>
    </message>
    <message>
        <source>horsepower (electric) (hp)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>cavallo vapore (elettrico) (hp)</translation>
    </message>
    <message>
        <source>horsepower (metric)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>cavallo vapore (metrico)</translation>
    </message>
    <message>
        <source>Btu per minute (Btu/min)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu al minuto (Btu/min)</translation>
    </message>
    <message>
        <source>calorie per second (cal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>caloria al secondo (cal/s)</translation>
    </message>
    <message>
        <source>foot-pound force/second (ft·lbf/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>piede libbra forza/secondo (ft·lbf/s)</translation>
    </message>
    <message>
        <source>watt (kg·m²/s³) (J/s) (N·m/s) (W)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>watt (kg·m²/s³) (J/s) (N·m/s) (W)</translation>
    </message>
    <message>
        <source>Btu per hour (Btu/h)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu all&apos;ora (Btu/h)</translation>
    </message>
    <message>
        <source>milliwatt (mW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>milliwatt (mW)</translation>
    </message>
    <message>
        <source>erg per second (erg/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>erg al secondo (erg/s)</translation>
    </message>
    <message>
        <source>Btu per square inch-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu al pollice quadrato al secondo</translation>
    </message>
    <message>
        <source>megawatt/square metre (MW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>megawatt/metro quadrato (MW/m²)</translation>
    </message>
    <message>
        <source>langley per second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>langley al secondo</translation>
    </message>
    <message>
        <source>calorie/cm²-second (cal/cm²·s)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>caloria/cm² al secondo (cal/cm²·s)</translation>
    </message>
    <message>
        <source>Btu per square foot-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu al piede quadrato al secondo</translation>
    </message>
    <message>
        <source>horsepower per square foot</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>cavallo vapore al piede quadrato</translation>
    </message>
    <message>
        <source>watt per square inch (W/in²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>watt al pollice quadrato (W/in²)</translation>
    </message>
    <message>
        <source>kilowatt per square metre (kW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>chilowatt al metro quadrato (kW/m²)</translation>
    </message>
    <message>
        <source>watt per square foot (W/ft²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>watt al piede quadrato (W/ft²)</translation>
    </message>
    <message>
        <source>Btu/square foot-hour (Btu/ft²·h)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu/piede quadrato all&apos;ora (Btu/ft²·h)</translation>
    </message>
    <message>
        <source>watt per square metre (W/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>watt al metro quadrato (W/m²)</translation>
    </message>
    <message>
        <source>horsepower per square mile</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>cavallo vapore al miglio quadrato</translation>
    </message>
    <message>
        <source>erg per square centimetre-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>erg al centimetro quadrato al secondo</translation>
    </message>
    <message>
        <source>kilopascals (kPa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>chilopascal (kPa)</translation>
    </message>
    <message>
        <source>pascals (Pa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>pascal (Pa)</translation>
    </message>
    <message>
        <source>atmospheres (atm)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>atmosfera (atm)</translation>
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
        <translation>pollice di mercurio (0°C) (inHg)</translation>
    </message>
    <message>
        <source>inch of water (4°C) (inH2O)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>pollice d&apos;acqua (4°C) (inH2O)</translation>
    </message>
    <message>
        <source>torr (0°C) (mmHg)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>torr (0°C) (mmHg)</translation>
    </message>
    <message>
        <source>pound force/square foot (lbf/ft²)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>libbra forza/piede quadrato (lbf/ft²)</translation>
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
        <translation>chilowatt al metro kelvin (kW/m·K)</translation>
    </message>
    <message>
        <source>calorie/second·cm·°C (cal/s·cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>caloria/secondo·cm·°C (cal/s·cm·°C)</translation>
    </message>
    <message>
        <source>watt/cm·°C (W/cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>watt/cm·°C (W/cm·°C)</translation>
    </message>
    <message>
        <source>Btu/hour foot-deg F (Btu/h·ft·°F)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>Btu/ora·piede·°F (Btu/h·ft·°F)</translation>
    </message>
    <message>
        <source>watt/m·K (W/m·K) (kg·m/K·s³)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>watt/m·K (W/m·K) (kg·m/K·s³)</translation>
    </message>
    <message>
        <source>(Btu·in/h·ft²·°F)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>(Btu·in/h·ft²·°F)</translation>
    </message>
    <message>
        <source>millenium</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>millennio</translation>
    </message>
    <message>
        <source>century</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>secolo</translation>
    </message>
    <message>
        <source>decade</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>decennio</translation>
    </message>
    <message>
        <source>year (a)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>anno (a)</translation>
    </message>
    <message>
        <source>month</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>mese</translation>
    </message>
    <message>
        <source>week</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>settimana</translation>
    </message>
    <message>
        <source>day (d)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>giorno (d)</translation>
    </message>
    <message>
        <source>hour (h)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>ora (h)</translation>
    </message>
    <message>
        <source>minute (min)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>minuto (min)</translation>
    </message>
    <message>
        <source>second (s)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>secondo (s)</translation>
    </message>
    <message>
        <source>millisecond (ms)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>millisecondo (ms)</translation>
    </message>
    <message>
        <source>microsecond (µs)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>microsecondo (µs)</translation>
    </message>
    <message>
        <source>nanosecond (ns)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>nanosecondo (ns)</translation>
    </message>
    <message>
        <source>picosecond (ps)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>picosecondo (ps)</translation>
    </message>
    <message>
        <source>kilogram force-metre (kgf·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>chilogrammo forza metro (kgf·m)</translation>
    </message>
    <message>
        <source>pound force-foot (lbf·ft)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>libbra forza piede (lbf·ft)</translation>
    </message>
    <message>
        <source>newton-metre (N·m) (kg·m²/s²)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>newton metro (N·m) (kg·m²/s²)</translation>
    </message>
    <message>
        <source>pound force-inch (lbf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>libbra forza pollice (lbf·in)</translation>
    </message>
    <message>
        <source>ounce force-inch (ozf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>oncia forza pollice (ozf·in)</translation>
    </message>
    <message>
        <source>millinewton-metre (mN·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>millinewton metro (mN·m)</translation>
    </message>
    <message>
        <source>gram force-centimetre</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>grammo forza centimetro</translation>
    </message>
    <message>
        <source>dyne-centimetre (dyn·cm)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>dina centimetro (dyn·cm)</translation>
    </message>
    <message>
        <source>speed of light (c)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>velocità della luce (c)</translation>
    </message>
    <message>
        <source>miles per second (mi/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>miglio al secondo (mi/s)</translation>
    </message>
    <message>
        <source>kilometres per second (km/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>chilometro al secondo (km/s)</translation>
    </message>
    <message>
        <source>metres per second (m/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>metro al secondo (m/s)</translation>
    </message>
    <message>
        <source>miles per hour (mi/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>miglio all&apos;ora (mi/h)</translation>
    </message>
    <message>
        <source>knots</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>nodo</translation>
    </message>
    <message>
        <source>foot per second (ft/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>piede al secondo (ft/s)</translation>
    </message>
    <message>
        <source>kilometres per hour (km/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>chilometro all&apos;ora (km/h)</translation>
    </message>
    <message>
        <source>inches per second (in/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>pollice al secondo (in/s)</translation>
    </message>
    <message>
        <source>centimetres per second (cm/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>centimetro al secondo (cm/s)</translation>
    </message>
    <message>
        <source>cord</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>corda</translation>
    </message>
    <message>
        <source>cubic metre (m³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>metro cubo (m³)</translation>
    </message>
    <message>
        <source>cubic yard (yd³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>iarda cubica (yd³)</translation>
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
        <translation>piede cubo (ft³)</translation>
    </message>
    <message>
        <source>gallon (U.S. dry) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>gallone (US, aridi) (gal)</translation>
    </message>
    <message>
        <source>gallon (CAN) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>gallone (CAN) (gal)</translation>
    </message>
    <message>
        <source>quart (U.S. dry) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>quarto (US, aridi) (qt)</translation>
    </message>
    <message>
        <source>quart (CAN) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>quarto (CAN) (qt)</translation>
    </message>
    <message>
        <source>cubic decimetre (dm³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>decimetro cubo (dm³)</translation>
    </message>
    <message>
        <source>pint (U.S. dry) (pt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>pinta (US, aridi) (pt)</translation>
    </message>
    <message>
        <source>cubic inch (in³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>pollice cubo (in³)</translation>
    </message>
    <message>
        <source>litre (l)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>litro (l)</translation>
    </message>
    <message>
        <source>barrel of oil (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>barile di petrolio (US)</translation>
    </message>
    <message>
        <source>gallon (UK,CAN) (gal)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>gallone (UK,CAN) (gal)</translation>
    </message>
    <message>
        <source>gallon (U.S.) (gal)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>gallone (US) (gal)</translation>
    </message>
    <message>
        <source>quart (UK,CAN) (qt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>quarto (UK,CAN) (qt)</translation>
    </message>
    <message>
        <source>quart (U.S.) (qt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>quarto (US) (qt)</translation>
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
        <translation>tazza (UK)</translation>
    </message>
    <message>
        <source>cup (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>tazza (CAN)</translation>
    </message>
    <message>
        <source>cup (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>tazza (US)</translation>
    </message>
    <message>
        <source>fluid ounce (UK,CAN) (fl oz)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>oncia liquida (UK,CAN) (fl oz)</translation>
    </message>
    <message>
        <source>fluid ounce (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>oncia liquida (US)</translation>
    </message>
    <message>
        <source>tablespoon (UK)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucchiaio (UK)</translation>
    </message>
    <message>
        <source>tablespoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucchiaio (CAN)</translation>
    </message>
    <message>
        <source>tablespoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucchiaio (US)</translation>
    </message>
    <message>
        <source>teaspoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucchiaino (US)</translation>
    </message>
    <message>
        <source>teaspoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cucchiaino (CAN)</translation>
    </message>
    <message>
        <source>cubic centimetre (cm³)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>centimetro cubo (cm³)</translation>
    </message>
    <message>
        <source>millilitre (ml)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>millilitro (ml)</translation>
    </message>
    <message>
        <source>drop (approx.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>goccia (circa)</translation>
    </message>
    <message>
        <source>minim (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>minima (US)</translation>
    </message>
    <message>
        <source>minim (UK,CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>minima (UK,CAN)</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Velocità angolare</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Area</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Capacità elettrica</translation>
    </message>
    <message>
        <source>Charge</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Carica elettrica</translation>
    </message>
    <message>
        <source>Conductance</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Conduttanza</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Viscosità dinamica</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Campo elettrico</translation>
    </message>
    <message>
        <source>Energy</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Illumination</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Illuminamento</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Viscosità cinematica</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>Magnetic Field Strength</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Campo magnetico</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Flusso magnetico</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Induzione magnetica</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Forza magnetomotrice</translation>
    </message>
    <message>
        <source>Mass</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Power Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Densità di potenza</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Pressione e sforzo</translation>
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
        <translation>Conduttività termica</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Torque</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Momento torcente</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volume (aridi)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volume (liquidi)</translation>
    </message>
</context>
<context>
    <name>ShellProgram</name>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Spiacente, il programma indicato  - %1 - non è stato trovato.  Controlla di aver inserito il percorso e il nome del file giusti nella finestra delle opzioni.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Errore.</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation>Si è verificato l&apos;errore n. %1. %2</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Spiacente, non hai indicato un programma shell da avviare.  Controlla di aver inserito il percorso e il nome del file giusti nella finestra delle opzioni.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso/file</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>%1 can be reached by other users (mode %2)</source>
        <translation>%1 è accessibile ad altri utenti (modo %2)</translation>
    </message>
    <message>
        <source>%1 is not what it should be</source>
        <translation>%1 non è ciò che dovrebbe essere</translation>
    </message>
    <message>
        <source>no folder for the lock</source>
        <translation>nessuna cartella per il blocco</translation>
    </message>
    <message>
        <source>cannot open the lock %1: %2</source>
        <translation>impossibile aprire il blocco %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>impossibile bloccare %1: %2</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>impossibile restare in ascolto su %1: %2</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>%1; starting without the one-instance rule</source>
        <translation>%1; avvio senza la regola dell&apos;istanza unica</translation>
    </message>
    <message>
        <source>another instance runs on this display but cannot be reached (%1); not starting a second one</source>
        <translation>un&apos;altra istanza è in esecuzione su questo schermo ma non è raggiungibile (%1); non se ne avvia una seconda</translation>
    </message>
    <message>
        <source>the running instance is not the user&apos;s own</source>
        <translation>l&apos;istanza in esecuzione non è dell&apos;utente</translation>
    </message>
    <message>
        <source>the name %1 is too long for a socket</source>
        <translation>il nome %1 è troppo lungo per un socket</translation>
    </message>
    <message>
        <source>%1 is served by another user</source>
        <translation>%1 è servito da un altro utente</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>nessuna risposta entro %1 ms</translation>
    </message>
    <message>
        <source>it closed the connection without an answer</source>
        <translation>ha chiuso la connessione senza rispondere</translation>
    </message>
    <message>
        <source>it answered something else</source>
        <translation>ha risposto altro</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Indietro...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Dimensione</translation>
    </message>
    <message>
        <source>&amp;Full Table</source>
        <translation>Tabella &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Ridotta</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>In &amp;primo piano</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Acceso</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Spento</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::Application</name>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation>Vuoi davvero uscire da Tavolen 2.0?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation>Ciao!</translation>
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
        <translation>Grandezza:</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation>Unità di partenza:</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation>Unità di arrivo:</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation>Inserire il valore:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>O&amp;rologio</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Acceso</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Spento</translation>
    </message>
    <message>
        <source>&amp;Set Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Copy converted result</source>
        <translation>Copia il &amp;risultato</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Physical Constants...</source>
        <translation>Costanti &amp;fisiche...</translation>
    </message>
    <message>
        <source>&amp;Metric Prefix Table...</source>
        <translation>Prefissi &amp;metrici...</translation>
    </message>
    <message>
        <source>&amp;Run Shell Program...</source>
        <translation>Avvia programma &amp;shell...</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>&amp;Primo piano</translation>
    </message>
    <message>
        <source>&amp;Small...</source>
        <translation>&amp;Compatta...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Help &amp;with Help</source>
        <translation>&amp;Come usare l&apos;aiuto</translation>
    </message>
    <message>
        <source>&amp;About Tavolen 3.0...</source>
        <translation type="vanished">&amp;Informazioni su Tavolen 3.0...</translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>The error #7 occurred - Out of memory</source>
        <translation>Si è verificato l&apos;errore n. 7 - Memoria esaurita</translation>
    </message>
    <message>
        <source>The error #51 occurred - Internal error: %1</source>
        <translation>Si è verificato l&apos;errore n. 51 - Errore interno: %1</translation>
    </message>
    <message>
        <source>You have entered a number that is too big to calculate! Please re=enter your value!</source>
        <translation>Hai inserito un numero troppo grande da calcolare! Inserisci di nuovo il valore!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Riprova.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Riprova.</translation>
    </message>
    <message>
        <source>Please select a quantity and units.</source>
        <translation>Scegli una grandezza e le unità.</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to copy!</source>
        <translation>Spiacente, non ci sono dati da copiare!</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to be pasted!</source>
        <translation>Spiacente, non ci sono dati da incollare!</translation>
    </message>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Spiacente, il programma indicato  - %1 - non è stato trovato.  Controlla di aver inserito il percorso e il nome del file giusti nella finestra delle opzioni.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation type="vanished">Errore.</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Spiacente, non hai indicato un programma shell da avviare.  Controlla di aver inserito il percorso e il nome del file giusti nella finestra delle opzioni.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="vanished">Permesso negato</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="vanished">Errore di accesso al percorso/file</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation type="vanished">Vuoi davvero uscire da Tavolen 2.0?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation type="vanished">Ciao!</translation>
    </message>
    <message>
        <source>View2</source>
        <translation>Vista2</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation type="vanished">Si è verificato l&apos;errore n. %1. %2</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>&amp;Informazioni su %1...</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation>La grandezza fisica da convertire</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation>L&apos;unità del valore digitato</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation>L&apos;unità del risultato</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation>Il valore da convertire, al massimo 20 caratteri</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation>Il valore convertito; un doppio clic lo copia</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation>Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation>Un doppio clic accende o spegne l&apos;orologio</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Ora del giorno</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation>L&apos;orologio; un doppio clic sull&apos;icona lo accende o lo spegne</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMe</name>
    <message>
        <source>About Tavolen v3.0...</source>
        <translation type="vanished">Informazioni su Tavolen v3.0...</translation>
    </message>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Converts values between the units of 32 physical quantities.</source>
        <translation>Converte valori tra le unità di 32 grandezze fisiche.</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Funziona con Qt %1</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fatto</translation>
    </message>
    <message>
        <source>About Tavolen v%1...</source>
        <translation>Informazioni su Tavolen v%1...</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>L&apos;immagine del programma</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMetricTable</name>
    <message>
        <source>Metric Prefixes</source>
        <translation>Prefissi metrici</translation>
    </message>
    <message>
        <source>Multiplication Factor</source>
        <translation>Fattore</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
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
        <translation>chilo</translation>
    </message>
    <message>
        <source>hecto</source>
        <translation>etto</translation>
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
        <translation>milli</translation>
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
        <translation>Tabella dei prefissi metrici</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmPhysConst</name>
    <message>
        <source>Important Physical Constants</source>
        <translation>Costanti fisiche importanti</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Atomic mass unit</source>
        <translation>Unità di massa atomica</translation>
    </message>
    <message>
        <source>Avogadro&apos;s number</source>
        <translation>Numero di Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann&apos;s constant</source>
        <translation>Costante di Boltzmann</translation>
    </message>
    <message>
        <source>Coulomb&apos;s constant</source>
        <translation>Costante di Coulomb</translation>
    </message>
    <message>
        <source>Electron rest mass</source>
        <translation>Massa a riposo dell&apos;elettrone</translation>
    </message>
    <message>
        <source>Electronic charge</source>
        <translation>Carica elementare</translation>
    </message>
    <message>
        <source>Faraday&apos;s constant</source>
        <translation>Costante di Faraday</translation>
    </message>
    <message>
        <source>Gas constant ( I )</source>
        <translation>Costante dei gas ( I )</translation>
    </message>
    <message>
        <source>Gas constant ( II )</source>
        <translation>Costante dei gas ( II )</translation>
    </message>
    <message>
        <source>Gravitational constant</source>
        <translation>Costante gravitazionale</translation>
    </message>
    <message>
        <source>Magnetic constant</source>
        <translation>Costante magnetica</translation>
    </message>
    <message>
        <source>Neutron rest mass</source>
        <translation>Massa a riposo del neutrone</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi greco</translation>
    </message>
    <message>
        <source>Planck&apos;s constant</source>
        <translation>Costante di Planck</translation>
    </message>
    <message>
        <source>Proton rest mass</source>
        <translation>Massa a riposo del protone</translation>
    </message>
    <message>
        <source>Radius of moon</source>
        <translation>Raggio della Luna</translation>
    </message>
    <message>
        <source>Radius of earth</source>
        <translation>Raggio della Terra</translation>
    </message>
    <message>
        <source>Speed of light  (in vacuum)</source>
        <translation>Velocità della luce  (nel vuoto)</translation>
    </message>
    <message>
        <source>Enter, Space or Ctrl+C copies %1 to the clipboard</source>
        <translation>Invio, Spazio o Ctrl+C copia %1 negli appunti</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation>Tab o le frecce passano da un valore all&apos;altro; Invio, Spazio o Ctrl+C ne copia uno</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSetOpt</name>
    <message>
        <source>Set Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Preload which tables on startup?</source>
        <translation>Quali tabelle precaricare all&apos;avvio?</translation>
    </message>
    <message>
        <source>Load &amp;Metric Prefix Table</source>
        <translation>Carica prefissi &amp;metrici</translation>
    </message>
    <message>
        <source>Load &amp;Physical Constant Table</source>
        <translation>Carica costanti &amp;fisiche</translation>
    </message>
    <message>
        <source>Not preloading forms can save memory and resources, but also slows down the display of these Windows.  If you use either table a lot, it would be wise to preload it, for slightly increased speed.</source>
        <translation>Non precaricare le finestre risparmia memoria e risorse, ma ne rallenta anche la comparsa.  Se usi spesso una delle tabelle, conviene precaricarla: è un po&apos; più veloce.</translation>
    </message>
    <message>
        <source>&amp;Select shell application...</source>
        <translation>&amp;Scegli programma shell...</translation>
    </message>
    <message>
        <source>Current shell program is...</source>
        <translation>Il programma shell attuale è...</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation>Quanti decimali al massimo deve avere il risultato convertito?  (0-3)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Change &amp;units available...</source>
        <translation>Cambia le &amp;unità disponibili...</translation>
    </message>
    <message>
        <source>Shell Program</source>
        <translation>Programma shell</translation>
    </message>
    <message>
        <source>Executable Files</source>
        <translation>File eseguibili</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may be at most %1 characters long.</source>
        <translation>Spiacente, il percorso del programma shell può essere lungo al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Pick Again.</source>
        <translation>Scegli di nuovo.</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may not end in a blank, be enclosed in quotes or hold a line break.</source>
        <translation>Spiacente, il percorso del programma shell non può finire con uno spazio, essere tra virgolette né contenere un a capo.</translation>
    </message>
    <message>
        <source>You must enter a value for the number of decimal places wanted!!</source>
        <translation>Devi inserire un valore per il numero di decimali desiderato!!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Riprova.</translation>
    </message>
    <message>
        <source>Please enter a number of decimal places from 0 to 3!</source>
        <translation>Inserisci un numero di decimali da 0 a 3!</translation>
    </message>
    <message>
        <source>Sorry the most decimal places allowed is 3!</source>
        <translation>Spiacente, sono permessi al massimo 3 decimali!</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation>Il programma che «Avvia programma shell» avvia</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Decimali</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSmall</name>
    <message>
        <source>Quantity:-----------------------&gt;</source>
        <translation>Grandezza:----------------------&gt;</translation>
    </message>
    <message>
        <source>Small (press Esc or click below to return)</source>
        <translation>Compatta (Esc o un clic sotto per tornare)</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Grandezza:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation>Esc, Invio o un clic riporta al convertitore</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation>Unità di partenza:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation>Unità di arrivo:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Risultato:</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmUnits</name>
    <message>
        <source>Pick Units Available...</source>
        <translation>Scegli le unità disponibili...</translation>
    </message>
    <message>
        <source>Check off which units you want available...</source>
        <translation>Spunta le unità che vuoi disponibili...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Tutte</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>&amp;Nessuna</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::HelpWindow</name>
    <message>
        <source>Tavolen 3.0 Help</source>
        <translation type="vanished">Guida di Tavolen 3.0</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the help.</source>
        <translation>«%1» non compare nella guida.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation>Digitare una parola e premere Invio per trovarla nelle pagine della guida</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation>La pagina mostrata prima di questa (Alt+Sinistra)</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation>La pagina mostrata dopo questa (Alt+Destra)</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation>La pagina del sommario della guida</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Risultato della ricerca</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
</context>
</TS>
