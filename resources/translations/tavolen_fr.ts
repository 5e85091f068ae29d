<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Select quantity:</source>
        <translation type="vanished">Choisir la grandeur&#xa0;:</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation type="vanished">La grandeur physique à convertir</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation type="vanished">Unité de départ&#xa0;:</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation type="vanished">L&apos;unité de la valeur saisie</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation type="vanished">Unité d&apos;arrivée&#xa0;:</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation type="vanished">L&apos;unité du résultat</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation type="vanished">Saisir la valeur&#xa0;:</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation type="vanished">La valeur à convertir, 20 caractères au plus</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="vanished">Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation type="vanished">La valeur convertie&#xa0;; un double-clic la copie</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation type="vanished">Heure</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation type="vanished">L&apos;horloge&#xa0;; un double-clic sur l&apos;icône l&apos;active ou la désactive</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation type="vanished">Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation type="vanished">Un double-clic active ou désactive l&apos;horloge</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation type="vanished">Combien de décimales au plus le résultat converti doit-il avoir&#xa0;?  (0-3)</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation type="vanished">Décimales</translation>
    </message>
    <message>
        <source>Current shell program</source>
        <translation type="vanished">Programme shell actuel</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation type="vanished">Le programme que lance «&#xa0;Lancer le programme shell&#xa0;»</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation type="vanished">Grandeur&#xa0;:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation type="vanished">Échap, Entrée ou un clic ramène au convertisseur</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation type="vanished">Unité de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="vanished">Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation type="vanished">Unité d&apos;arrivée&#xa0;:</translation>
    </message>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation type="vanished">L&apos;image du programme</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">Terminé</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="vanished">Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation type="vanished">Rechercher dans l&apos;aide</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation type="vanished">Tapez un mot et appuyez sur Entrée pour le trouver dans les pages d&apos;aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="vanished">Précédent</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation type="vanished">La page affichée avant celle-ci (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="vanished">Suivant</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation type="vanished">La page affichée après celle-ci (Alt+Droite)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="vanished">Sommaire</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation type="vanished">Le sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="vanished">Page d&apos;aide</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation type="vanished">Résultat de la recherche</translation>
    </message>
    <message>
        <source>Important Physical Constants</source>
        <translation type="vanished">Constantes physiques importantes</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation type="vanished">Tab ou les flèches passent d&apos;une valeur à l&apos;autre&#xa0;; Entrée, Espace ou Ctrl+C en copie une</translation>
    </message>
    <message>
        <source>Scroll the table</source>
        <translation>Faire défiler le tableau</translation>
    </message>
    <message>
        <source>Also the arrow, page, Home and End keys</source>
        <translation>Aussi avec les flèches, Page préc., Page suiv., Début et Fin</translation>
    </message>
    <message>
        <source>Metric prefix table</source>
        <translation type="vanished">Tableau des préfixes métriques</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation type="vanished">Résultat&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Acceleration</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Angle</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Vitesse angulaire</translation>
    </message>
    <message>
        <source>Area</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Capacité électrique</translation>
    </message>
    <message>
        <source>Charge</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Charge électrique</translation>
    </message>
    <message>
        <source>Conductance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Conductance</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Viscosité dynamique</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Champ électrique</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Flow</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Force</translation>
    </message>
    <message>
        <source>Illumination</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Éclairement lumineux</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Viscosité cinématique</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Magnetic Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Champ magnétique</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Flux magnétique</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Induction magnétique</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Force magnétomotrice</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Power Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Densité de puissance</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Pression et contrainte</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volume (matières sèches)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volume (liquides)</translation>
    </message>
    <message>
        <source>metres per second squared (m/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>mètre par seconde carrée (m/s²)</translation>
    </message>
    <message>
        <source>miles per hour-second (mi/h·s)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>mille par heure et par seconde (mi/h·s)</translation>
    </message>
    <message>
        <source>foot per second squared (ft/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>pied par seconde carrée (ft/s²)</translation>
    </message>
    <message>
        <source>Galileo (Gal)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>gal (Gal)</translation>
    </message>
    <message>
        <source>g (g)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>pesanteur normale (g)</translation>
    </message>
    <message>
        <source>revolution (r)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>tour (r)</translation>
    </message>
    <message>
        <source>right angle (L)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>angle droit (L)</translation>
    </message>
    <message>
        <source>radian (rad)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>radian (rad)</translation>
    </message>
    <message>
        <source>degree (°)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>degré (°)</translation>
    </message>
    <message>
        <source>grad (g)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>grade (g)</translation>
    </message>
    <message>
        <source>minute (&apos;)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>minute d&apos;angle (&apos;)</translation>
    </message>
    <message>
        <source>second (&apos;&apos;)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>seconde d&apos;angle (&apos;&apos;)</translation>
    </message>
    <message>
        <source>revolution per second (r/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>tour par seconde (r/s)</translation>
    </message>
    <message>
        <source>radian per second (rad/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>radian par seconde (rad/s)</translation>
    </message>
    <message>
        <source>revolution per minute (r/min)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>tour par minute (r/min)</translation>
    </message>
    <message>
        <source>degree per second (°/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>degré par seconde (°/s)</translation>
    </message>
    <message>
        <source>grad per second</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>grade par seconde</translation>
    </message>
    <message>
        <source>revolution per hour (r/h)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>tour par heure (r/h)</translation>
    </message>
    <message>
        <source>revolution per day (r/d)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>tour par jour (r/d)</translation>
    </message>
    <message>
        <source>square mile (mi²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>mille carré (mi²)</translation>
    </message>
    <message>
        <source>square kilometre (km²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>kilomètre carré (km²)</translation>
    </message>
    <message>
        <source>hectare (ha)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>hectare (ha)</translation>
    </message>
    <message>
        <source>acre</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>acre</translation>
    </message>
    <message>
        <source>square metre (m²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>mètre carré (m²)</translation>
    </message>
    <message>
        <source>square yard (yd²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>yard carré (yd²)</translation>
    </message>
    <message>
        <source>square foot (ft²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>pied carré (ft²)</translation>
    </message>
    <message>
        <source>square inch (in²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>pouce carré (in²)</translation>
    </message>
    <message>
        <source>square centimetre (cm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>centimètre carré (cm²)</translation>
    </message>
    <message>
        <source>square millimetre (mm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>millimètre carré (mm²)</translation>
    </message>
    <message>
        <source>square nanometre (nm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>nanomètre carré (nm²)</translation>
    </message>
    <message>
        <source>are (a)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>are (a)</translation>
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
        <translation>ampère-heure (A·h)</translation>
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
        <translation>charge élémentaire (e)</translation>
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
        <translation>livre par pouce cube (lb/in³)</translation>
    </message>
    <message>
        <source>ton per cubic yard (tn/yd³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>tonne courte par yard cube (tn/yd³)</translation>
    </message>
    <message>
        <source>gram per cubic centimetre (g/cm³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>gramme par centimètre cube (g/cm³)</translation>
    </message>
    <message>
        <source>pound per cubic foot (lb/ft³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>livre par pied cube (lb/ft³)</translation>
    </message>
    <message>
        <source>ounce per gallon (CAN,UK)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>once par gallon (CAN,UK)</translation>
    </message>
    <message>
        <source>kilogram per cubic metre (kg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>kilogramme par mètre cube (kg/m³)</translation>
    </message>
    <message>
        <source>gram per cubic metre (g/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>gramme par mètre cube (g/m³)</translation>
    </message>
    <message>
        <source>milligram per cubic metre (mg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>milligramme par mètre cube (mg/m³)</translation>
    </message>
    <message>
        <source>reyn</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>reyn</translation>
    </message>
    <message>
        <source>pound force-second/square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>livre-force-seconde/pied carré</translation>
    </message>
    <message>
        <source>poundal-second per square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>poundal-seconde par pied carré</translation>
    </message>
    <message>
        <source>newton-second/m² (N·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>newton-seconde/m² (N·s/m²)</translation>
    </message>
    <message>
        <source>poise (P) (g/cm·s) (1/rhe)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>poise (P) (g/cm·s) (1/rhe)</translation>
    </message>
    <message>
        <source>millinewton-second/m² (mN·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>millinewton-seconde/m² (mN·s/m²)</translation>
    </message>
    <message>
        <source>volt per mil (V/mil)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>volt par mil (V/mil)</translation>
    </message>
    <message>
        <source>kilovolt per inch (kV/in)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>kilovolt par pouce (kV/in)</translation>
    </message>
    <message>
        <source>kilovolt per metre (kV/m)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>kilovolt par mètre (kV/m)</translation>
    </message>
    <message>
        <source>volt per metre (V/m) (kg·m/A·s³)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>volt par mètre (V/m) (kg·m/A·s³)</translation>
    </message>
    <message>
        <source>newton per coulomb (N/C)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>newton par coulomb (N/C)</translation>
    </message>
    <message>
        <source>megaton TNT</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>mégatonne de TNT</translation>
    </message>
    <message>
        <source>gigawatt-hour (GWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>gigawattheure (GWh)</translation>
    </message>
    <message>
        <source>gigajoule (GJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>gigajoule (GJ)</translation>
    </message>
    <message>
        <source>kilowatt-hour (kWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>kilowattheure (kWh)</translation>
    </message>
    <message>
        <source>horsepower-hour (hp·h)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>cheval-vapeur-heure (hp·h)</translation>
    </message>
    <message>
        <source>megajoule (MJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>mégajoule (MJ)</translation>
    </message>
    <message>
        <source>kilocalorie (kcal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>kilocalorie (kcal)</translation>
    </message>
    <message>
        <source>watt-hour (Wh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>wattheure (Wh)</translation>
    </message>
    <message>
        <source>British thermal unit (Btu)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>unité thermique britannique (Btu)</translation>
    </message>
    <message>
        <source>kilojoule (kJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>kilojoule (kJ)</translation>
    </message>
    <message>
        <source>calorie (cal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>calorie (cal)</translation>
    </message>
    <message>
        <source>foot-pound force (ft·lbf)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>pied-livre-force (ft·lbf)</translation>
    </message>
    <message>
        <source>joule (W·s)  (newton-metre)  (J)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>joule (W·s)  (newton-mètre)  (J)</translation>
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
        <translation>électronvolt (eV)</translation>
    </message>
    <message>
        <source>megaelectron volt (MeV)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>mégaélectronvolt (MeV)</translation>
    </message>
    <message>
        <source>cubic metre per second (m³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>mètre cube par seconde (m³/s)</translation>
    </message>
    <message>
        <source>cubic yard per second (yd³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>yard cube par seconde (yd³/s)</translation>
    </message>
    <message>
        <source>cubic foot per second (ft³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>pied cube par seconde (ft³/s)</translation>
    </message>
    <message>
        <source>gallon/second (UK,CAN) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallon/seconde (UK,CAN) (gal/s)</translation>
    </message>
    <message>
        <source>gallon/second (U.S.) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallon/seconde (US) (gal/s)</translation>
    </message>
    <message>
        <source>cubic decimetre/second (dm³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>décimètre cube/seconde (dm³/s)</translation>
    </message>
    <message>
        <source>litre per second (l/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>litre par seconde (l/s)</translation>
    </message>
    <message>
        <source>cubic foot per minute (ft³/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>pied cube par minute (ft³/min)</translation>
    </message>
    <message>
        <source>gallon/minute (UK,CAN) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallon/minute (UK,CAN) (gal/min)</translation>
    </message>
    <message>
        <source>fluid ounce per second (UK,CAN)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>once liquide par seconde (UK,CAN)</translation>
    </message>
    <message>
        <source>fluid ounce per second (U.S.)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>once liquide par seconde (US)</translation>
    </message>
    <message>
        <source>litre per minute (l/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>litre par minute (l/min)</translation>
    </message>
    <message>
        <source>cubic centimetre/second (cm³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>centimètre cube/seconde (cm³/s)</translation>
    </message>
    <message>
        <source>millilitre per second (ml/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>millilitre par seconde (ml/s)</translation>
    </message>
    <message>
        <source>gallon per day (UK,CAN) (gal/d)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallon par jour (UK,CAN) (gal/d)</translation>
    </message>
    <message>
        <source>gallon per day (U.S.) (gal/d)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallon par jour (US) (gal/d)</translation>
    </message>
    <message>
        <source>gallon/minute (U.S.) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>gallon/minute (US) (gal/min)</translation>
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
        <translation>livre-force (avoirdupois)  (lbf)</translation>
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
        <translation>dyne (dyn)</translation>
    </message>
    <message>
        <source>kilogram force (kgf)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>kilogramme-force (kgf)</translation>
    </message>
    <message>
        <source>phot (ph)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>phot (ph)</translation>
    </message>
    <message>
        <source>lumen/square centimetre (lm/cm²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lumen/centimètre carré (lm/cm²)</translation>
    </message>
    <message>
        <source>foot candle (fc)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>pied-bougie (fc)</translation>
    </message>
    <message>
        <source>lumen per square foot (lm/ft²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lumen par pied carré (lm/ft²)</translation>
    </message>
    <message>
        <source>lux (lx) (cd·sr/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lux (lx) (cd·sr/m²)</translation>
    </message>
    <message>
        <source>lumen per square metre (lm/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lumen par mètre carré (lm/m²)</translation>
    </message>
    <message>
        <source>candela steradian per square metre</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>candela-stéradian par mètre carré</translation>
    </message>
    <message>
        <source>square metre per second (m²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>mètre carré par seconde (m²/s)</translation>
    </message>
    <message>
        <source>square foot per second (ft²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>pied carré par seconde (ft²/s)</translation>
    </message>
    <message>
        <source>square centimetre/s (cm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>centimètre carré/s (cm²/s)</translation>
    </message>
    <message>
        <source>square millimetre per second (mm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>millimètre carré par seconde (mm²/s)</translation>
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
        <translation>année-lumière</translation>
    </message>
    <message>
        <source>astronomical unit (AU)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>unité astronomique (AU)</translation>
    </message>
    <message>
        <source>US nautical mile (nmi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>mille marin US (nmi)</translation>
    </message>
    <message>
        <source>US statute mile (mi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>mille terrestre US (mi)</translation>
    </message>
    <message>
        <source>kilometre (km)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>kilomètre (km)</translation>
    </message>
    <message>
        <source>cable (US)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>encablure (US)</translation>
    </message>
    <message>
        <source>furlong</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>furlong</translation>
    </message>
    <message>
        <source>cable (UK)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>encablure (UK)</translation>
    </message>
    <message>
        <source>fathom</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>brasse</translation>
    </message>
    <message>
        <source>metre (m)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>mètre (m)</translation>
    </message>
    <message>
        <source>yard (yd)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>yard (yd)</translation>
    </message>
    <message>
        <source>foot (ft)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>pied (ft)</translation>
    </message>
    <message>
        <source>inch (in)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>pouce (in)</translation>
    </message>
    <message>
        <source>centimetre (cm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>centimètre (cm)</translation>
    </message>
    <message>
        <source>millimetre (mm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>millimètre (mm)</translation>
    </message>
    <message>
        <source>mil (mil)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>mil (mil)</translation>
    </message>
    <message>
        <source>micrometre (micron)  (µm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>micromètre (micron)  (µm)</translation>
    </message>
    <message>
        <source>picometre (pm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>picomètre (pm)</translation>
    </message>
    <message>
        <source>femtometre (fermi)  (fm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>femtomètre (fermi)  (fm)</translation>
    </message>
    <message>
        <source>angstrom (Å)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>ångström (Å)</translation>
    </message>
    <message>
        <source>caliber</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>calibre</translation>
    </message>
    <message>
        <source>candela/square centimetre (cd/cm²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela/centimètre carré (cd/cm²)</translation>
    </message>
    <message>
        <source>lambert (L)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>lambert (L)</translation>
    </message>
    <message>
        <source>candela per square inch (cd/in²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela par pouce carré (cd/in²)</translation>
    </message>
    <message>
        <source>kilocandela/square metre (kcd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>kilocandela/mètre carré (kcd/m²)</translation>
    </message>
    <message>
        <source>candela per square foot (cd/ft²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela par pied carré (cd/ft²)</translation>
    </message>
    <message>
        <source>foot-lambert (fL)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>pied-lambert (fL)</translation>
    </message>
    <message>
        <source>candela per square metre (cd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela par mètre carré (cd/m²)</translation>
    </message>
    <message>
        <source>apostilb (asb)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>apostilb (asb)</translation>
    </message>
    <message>
        <source>kiloampere per metre (kA/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>kiloampère par mètre (kA/m)</translation>
    </message>
    <message>
        <source>oersted (Oe)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>œrsted (Oe)</translation>
    </message>
    <message>
        <source>ampere-turn per inch (At/in)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>ampère-tour par pouce (At/in)</translation>
    </message>
    <message>
        <source>ampere per metre (A/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>ampère par mètre (A/m)</translation>
    </message>
    <message>
        <source>ampere-turn per metre (At/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>ampère-tour par mètre (At/m)</translation>
    </message>
    <message>
        <source>newton per weber</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>newton par weber</translation>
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
        <translation>pôle unité (emu)</translation>
    </message>
    <message>
        <source>maxwell (Mx)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>maxwell (Mx)</translation>
    </message>
    <message>
        <source>line of force</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>ligne de force</translation>
    </message>
    <message>
        <source>tesla (T) (kg/A·s²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>tesla (T) (kg/A·s²)</translation>
    </message>
    <message>
        <source>weber per square metre (Wb/m²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>weber par mètre carré (Wb/m²)</translation>
    </message>
    <message>
        <source>gauss (G)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>gauss (G)</translation>
    </message>
    <message>
        <source>maxwell/square centimetre (Mx/cm²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>maxwell/centimètre carré (Mx/cm²)</translation>
    </message>
    <message>
        <source>maxwell/square inch (Mx/in²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>maxwell/pouce carré (Mx/in²)</translation>
    </message>
    <message>
        <source>line per square inch</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>ligne par pouce carré</translation>
    </message>
    <message>
        <source>gamma</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>gamma</translation>
    </message>
    <message>
        <source>kiloampere (kA)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>kiloampère (kA)</translation>
    </message>
    <message>
        <source>ampere-turn (At)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>ampère-tour (At)</translation>
    </message>
    <message>
        <source>ampere (A)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>ampère (A)</translation>
    </message>
    <message>
        <source>gilbert (Gb)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>gilbert (Gb)</translation>
    </message>
    <message>
        <source>oersted-centimetre</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>œrsted-centimètre</translation>
    </message>
    <message>
        <source>tonne (metric ton) (t)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>tonne (tonne métrique) (t)</translation>
    </message>
    <message>
        <source>ton (tn)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>tonne courte (tn)</translation>
    </message>
    <message>
        <source>slug</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>slug</translation>
    </message>
    <message>
        <source>kilogram (kg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>kilogramme (kg)</translation>
    </message>
    <message>
        <source>stone</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>stone</translation>
    </message>
    <message>
        <source>pound (lb)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>livre (lb)</translation>
    </message>
    <message>
        <source>ounce (troy) (ozt)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>once (troy) (ozt)</translation>
    </message>
    <message>
        <source>ounce (oz)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>once (oz)</translation>
    </message>
    <message>
        <source>gram (g)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>gramme (g)</translation>
    </message>
    <message>
        <source>milligram (mg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>milligramme (mg)</translation>
    </message>
    <message>
        <source>grain (gr)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>grain (gr)</translation>
    </message>
    <message>
        <source>carat</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>carat</translation>
    </message>
    <message>
        <source>megawatt (MW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>mégawatt (MW)</translation>
    </message>
    <message>
        <source>horsepower (broiler)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>cheval-vapeur (chaudière)</translation>
    </message>
    <message>
        <source>kilocalorie per second (kcal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>kilocalorie par seconde (kcal/s)</translation>
    </message>
    <message>
        <source>Btu per second (Btu/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu par seconde (Btu/s)</translation>
    </message>
    <message>
        <source>kilowatt (kW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>kilowatt (kW)</translation>
    </message>
    <message>
        <source>horsepower (electric) (hp)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>cheval-vapeur (électrique) (hp)</translation>
    </message>
    <message>
        <source>horsepower (metric)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>cheval-vapeur (métrique)</translation>
    </message>
    <message>
        <source>Btu per minute (Btu/min)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu par minute (Btu/min)</translation>
    </message>
    <message>
        <source>calorie per second (cal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>calorie par seconde (cal/s)</translation>
    </message>
    <message>
        <source>foot-pound force/second (ft·lbf/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>pied-livre-force/seconde (ft·lbf/s)</translation>
    </message>
    <message>
        <source>watt (kg·m²/s³) (J/s) (N·m/s) (W)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>watt (kg·m²/s³) (J/s) (N·m/s) (W)</translation>
    </message>
    <message>
        <source>Btu per hour (Btu/h)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu par heure (Btu/h)</translation>
    </message>
    <message>
        <source>milliwatt (mW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>milliwatt (mW)</translation>
    </message>
    <message>
        <source>erg per second (erg/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>erg par seconde (erg/s)</translation>
    </message>
    <message>
        <source>Btu per square inch-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu par pouce carré et par seconde</translation>
    </message>
    <message>
        <source>megawatt/square metre (MW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>mégawatt/mètre carré (MW/m²)</translation>
    </message>
    <message>
        <source>langley per second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>langley par seconde</translation>
    </message>
    <message>
        <source>calorie/cm²-second (cal/cm²·s)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>calorie/cm² et par seconde (cal/cm²·s)</translation>
    </message>
    <message>
        <source>Btu per square foot-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu par pied carré et par seconde</translation>
    </message>
    <message>
        <source>horsepower per square foot</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>cheval-vapeur par pied carré</translation>
    </message>
    <message>
        <source>watt per square inch (W/in²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>watt par pouce carré (W/in²)</translation>
    </message>
    <message>
        <source>kilowatt per square metre (kW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>kilowatt par mètre carré (kW/m²)</translation>
    </message>
    <message>
        <source>watt per square foot (W/ft²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>watt par pied carré (W/ft²)</translation>
    </message>
    <message>
        <source>Btu/square foot-hour (Btu/ft²·h)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu/pied carré et par heure (Btu/ft²·h)</translation>
    </message>
    <message>
        <source>watt per square metre (W/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>watt par mètre carré (W/m²)</translation>
    </message>
    <message>
        <source>horsepower per square mile</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>cheval-vapeur par mille carré</translation>
    </message>
    <message>
        <source>erg per square centimetre-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>erg par centimètre carré et par seconde</translation>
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
        <translation>atmosphère (atm)</translation>
    </message>
    <message>
        <source>megapascals (MPa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>mégapascal (MPa)</translation>
    </message>
    <message>
        <source>psi (lbf/in²)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>psi (lbf/in²)</translation>
    </message>
    <message>
        <source>inch of Hg (0°C) (inHg)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>pouce de mercure (0°C) (inHg)</translation>
    </message>
    <message>
        <source>inch of water (4°C) (inH2O)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>pouce d&apos;eau (4°C) (inH2O)</translation>
    </message>
    <message>
        <source>torr (0°C) (mmHg)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>torr (0°C) (mmHg)</translation>
    </message>
    <message>
        <source>pound force/square foot (lbf/ft²)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>livre-force/pied carré (lbf/ft²)</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>degré Celsius (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>degré Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Réaumur (°Re)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>degré Réaumur (°Re)</translation>
    </message>
    <message>
        <source>Kelvin (K)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>kelvin (K)</translation>
    </message>
    <message>
        <source>Rankine (°R)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>degré Rankine (°R)</translation>
    </message>
    <message>
        <source>kilowatt per metre-kelvin (kW/m·K)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>kilowatt par mètre-kelvin (kW/m·K)</translation>
    </message>
    <message>
        <source>calorie/second·cm·°C (cal/s·cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>calorie/seconde·cm·°C (cal/s·cm·°C)</translation>
    </message>
    <message>
        <source>watt/cm·°C (W/cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>watt/cm·°C (W/cm·°C)</translation>
    </message>
    <message>
        <source>Btu/hour foot-deg F (Btu/h·ft·°F)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>Btu/heure·pied·°F (Btu/h·ft·°F)</translation>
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
        <translation>millénaire</translation>
    </message>
    <message>
        <source>century</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>siècle</translation>
    </message>
    <message>
        <source>decade</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>décennie</translation>
    </message>
    <message>
        <source>year (a)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>année (a)</translation>
    </message>
    <message>
        <source>month</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>mois</translation>
    </message>
    <message>
        <source>week</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>semaine</translation>
    </message>
    <message>
        <source>day (d)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>jour (d)</translation>
    </message>
    <message>
        <source>hour (h)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>heure (h)</translation>
    </message>
    <message>
        <source>minute (min)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>minute (min)</translation>
    </message>
    <message>
        <source>second (s)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>seconde (s)</translation>
    </message>
    <message>
        <source>millisecond (ms)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>milliseconde (ms)</translation>
    </message>
    <message>
        <source>microsecond (µs)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>microseconde (µs)</translation>
    </message>
    <message>
        <source>nanosecond (ns)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>nanoseconde (ns)</translation>
    </message>
    <message>
        <source>picosecond (ps)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>picoseconde (ps)</translation>
    </message>
    <message>
        <source>kilogram force-metre (kgf·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>kilogramme-force-mètre (kgf·m)</translation>
    </message>
    <message>
        <source>pound force-foot (lbf·ft)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>livre-force-pied (lbf·ft)</translation>
    </message>
    <message>
        <source>newton-metre (N·m) (kg·m²/s²)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>newton-mètre (N·m) (kg·m²/s²)</translation>
    </message>
    <message>
        <source>pound force-inch (lbf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>livre-force-pouce (lbf·in)</translation>
    </message>
    <message>
        <source>ounce force-inch (ozf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>once-force-pouce (ozf·in)</translation>
    </message>
    <message>
        <source>millinewton-metre (mN·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>millinewton-mètre (mN·m)</translation>
    </message>
    <message>
        <source>gram force-centimetre</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>gramme-force-centimètre</translation>
    </message>
    <message>
        <source>dyne-centimetre (dyn·cm)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>dyne-centimètre (dyn·cm)</translation>
    </message>
    <message>
        <source>speed of light (c)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>vitesse de la lumière (c)</translation>
    </message>
    <message>
        <source>miles per second (mi/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>mille par seconde (mi/s)</translation>
    </message>
    <message>
        <source>kilometres per second (km/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>kilomètre par seconde (km/s)</translation>
    </message>
    <message>
        <source>metres per second (m/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>mètre par seconde (m/s)</translation>
    </message>
    <message>
        <source>miles per hour (mi/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>mille par heure (mi/h)</translation>
    </message>
    <message>
        <source>knots</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>nœud</translation>
    </message>
    <message>
        <source>foot per second (ft/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>pied par seconde (ft/s)</translation>
    </message>
    <message>
        <source>kilometres per hour (km/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>kilomètre par heure (km/h)</translation>
    </message>
    <message>
        <source>inches per second (in/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>pouce par seconde (in/s)</translation>
    </message>
    <message>
        <source>centimetres per second (cm/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>centimètre par seconde (cm/s)</translation>
    </message>
    <message>
        <source>cord</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>corde</translation>
    </message>
    <message>
        <source>cubic metre (m³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>mètre cube (m³)</translation>
    </message>
    <message>
        <source>cubic yard (yd³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>yard cube (yd³)</translation>
    </message>
    <message>
        <source>bushel (UK,CAN) (bu)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>boisseau (UK,CAN) (bu)</translation>
    </message>
    <message>
        <source>bushel (U.S.)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>boisseau (US)</translation>
    </message>
    <message>
        <source>cubic foot (ft³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>pied cube (ft³)</translation>
    </message>
    <message>
        <source>gallon (U.S. dry) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>gallon (US, sec) (gal)</translation>
    </message>
    <message>
        <source>gallon (CAN) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>gallon (CAN) (gal)</translation>
    </message>
    <message>
        <source>quart (U.S. dry) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>quart (US, sec) (qt)</translation>
    </message>
    <message>
        <source>quart (CAN) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>quart (CAN) (qt)</translation>
    </message>
    <message>
        <source>cubic decimetre (dm³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>décimètre cube (dm³)</translation>
    </message>
    <message>
        <source>pint (U.S. dry) (pt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>pinte (US, sec) (pt)</translation>
    </message>
    <message>
        <source>cubic inch (in³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>pouce cube (in³)</translation>
    </message>
    <message>
        <source>litre (l)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>litre (l)</translation>
    </message>
    <message>
        <source>barrel of oil (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>baril de pétrole (US)</translation>
    </message>
    <message>
        <source>gallon (UK,CAN) (gal)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>gallon (UK,CAN) (gal)</translation>
    </message>
    <message>
        <source>gallon (U.S.) (gal)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>gallon (US) (gal)</translation>
    </message>
    <message>
        <source>quart (UK,CAN) (qt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>quart (UK,CAN) (qt)</translation>
    </message>
    <message>
        <source>quart (U.S.) (qt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>quart (US) (qt)</translation>
    </message>
    <message>
        <source>pint (U.S.) (pt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>pinte (US) (pt)</translation>
    </message>
    <message>
        <source>pint (UK,CAN) (pt)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>pinte (UK,CAN) (pt)</translation>
    </message>
    <message>
        <source>cup (UK)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>tasse (UK)</translation>
    </message>
    <message>
        <source>cup (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>tasse (CAN)</translation>
    </message>
    <message>
        <source>cup (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>tasse (US)</translation>
    </message>
    <message>
        <source>fluid ounce (UK,CAN) (fl oz)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>once liquide (UK,CAN) (fl oz)</translation>
    </message>
    <message>
        <source>fluid ounce (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>once liquide (US)</translation>
    </message>
    <message>
        <source>tablespoon (UK)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cuillère à soupe (UK)</translation>
    </message>
    <message>
        <source>tablespoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cuillère à soupe (CAN)</translation>
    </message>
    <message>
        <source>tablespoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cuillère à soupe (US)</translation>
    </message>
    <message>
        <source>teaspoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cuillère à café (US)</translation>
    </message>
    <message>
        <source>teaspoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>cuillère à café (CAN)</translation>
    </message>
    <message>
        <source>cubic centimetre (cm³)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>centimètre cube (cm³)</translation>
    </message>
    <message>
        <source>millilitre (ml)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>millilitre (ml)</translation>
    </message>
    <message>
        <source>drop (approx.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>goutte (env.)</translation>
    </message>
    <message>
        <source>minim (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>minime (US)</translation>
    </message>
    <message>
        <source>minim (UK,CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>minime (UK,CAN)</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Vitesse angulaire</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Capacité électrique</translation>
    </message>
    <message>
        <source>Charge</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Charge électrique</translation>
    </message>
    <message>
        <source>Conductance</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Conductance</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Viscosité dynamique</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Champ électrique</translation>
    </message>
    <message>
        <source>Energy</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Force</translation>
    </message>
    <message>
        <source>Illumination</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Éclairement lumineux</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Viscosité cinématique</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Magnetic Field Strength</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Champ magnétique</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Flux magnétique</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Induction magnétique</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Force magnétomotrice</translation>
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
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Power Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Densité de puissance</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Pression et contrainte</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Torque</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volume (mat. sèches)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volume (liquides)</translation>
    </message>
</context>
<context>
    <name>ShellProgram</name>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Désolé, le programme à lancer  - %1 - est introuvable.  Vérifiez que vous avez indiqué le bon chemin et le bon nom de fichier dans la boîte de dialogue des options.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Erreur.</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation>L&apos;erreur n° %1 s&apos;est produite. %2</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Désolé, vous n&apos;avez indiqué aucun programme shell à lancer.  Vérifiez que vous avez indiqué le bon chemin et le bon nom de fichier dans la boîte de dialogue des options.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin/fichier</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 can be reached by other users (mode %2)</source>
        <translation>%1 est accessible à d&apos;autres utilisateurs (mode %2)</translation>
    </message>
    <message>
        <source>%1 is not what it should be</source>
        <translation>%1 n&apos;est pas ce qu&apos;il devrait être</translation>
    </message>
    <message>
        <source>no folder for the lock</source>
        <translation>pas de dossier pour le verrou</translation>
    </message>
    <message>
        <source>cannot open the lock %1: %2</source>
        <translation>impossible d&apos;ouvrir le verrou %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>impossible de verrouiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>impossible d&apos;écouter sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>%1; starting without the one-instance rule</source>
        <translation>%1&#xa0;; démarrage sans la règle d&apos;instance unique</translation>
    </message>
    <message>
        <source>another instance runs on this display but cannot be reached (%1); not starting a second one</source>
        <translation>une autre instance tourne sur cet écran mais est injoignable (%1)&#xa0;; pas de seconde instance</translation>
    </message>
    <message>
        <source>the running instance is not the user&apos;s own</source>
        <translation>l&apos;instance en cours n&apos;appartient pas à cet utilisateur</translation>
    </message>
    <message>
        <source>the name %1 is too long for a socket</source>
        <translation>le nom %1 est trop long pour un socket</translation>
    </message>
    <message>
        <source>%1 is served by another user</source>
        <translation>%1 est servi par un autre utilisateur</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>pas de réponse en %1 ms</translation>
    </message>
    <message>
        <source>it closed the connection without an answer</source>
        <translation>elle a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>it answered something else</source>
        <translation>elle a répondu autre chose</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Retour...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>&amp;Full Table</source>
        <translation>Table &amp;complète</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Réduite</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Au &amp;premier plan</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Marche</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Arrêt</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::Application</name>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation>Voulez-vous vraiment quitter Tavolen 2.0&#xa0;?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation>À plus&#xa0;!</translation>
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
        <translation>Grandeur&#xa0;:</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation>Unité de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation>Unité d&apos;arrivée&#xa0;:</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation>Saisir la valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Horloge</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Marche</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Arrêt</translation>
    </message>
    <message>
        <source>&amp;Set Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Copy converted result</source>
        <translation>Copier le &amp;résultat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Physical Constants...</source>
        <translation>Constantes &amp;physiques...</translation>
    </message>
    <message>
        <source>&amp;Metric Prefix Table...</source>
        <translation>Préfixes &amp;métriques...</translation>
    </message>
    <message>
        <source>&amp;Run Shell Program...</source>
        <translation>&amp;Lancer le programme shell...</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>&amp;Premier plan</translation>
    </message>
    <message>
        <source>&amp;Small...</source>
        <translation>&amp;Compact...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Help &amp;with Help</source>
        <translation>&amp;Aide sur l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About Tavolen 3.0...</source>
        <translation type="vanished">À &amp;propos de Tavolen 3.0...</translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The error #7 occurred - Out of memory</source>
        <translation>L&apos;erreur n° 7 s&apos;est produite - Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The error #51 occurred - Internal error: %1</source>
        <translation>L&apos;erreur n° 51 s&apos;est produite - Erreur interne&#xa0;: %1</translation>
    </message>
    <message>
        <source>You have entered a number that is too big to calculate! Please re=enter your value!</source>
        <translation>Vous avez saisi un nombre trop grand pour être calculé&#xa0;! Veuillez saisir à nouveau votre valeur&#xa0;!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Réessayez.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Réessayez.</translation>
    </message>
    <message>
        <source>Please select a quantity and units.</source>
        <translation>Veuillez choisir une grandeur et des unités.</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to copy!</source>
        <translation>Désolé, il n&apos;y a aucune donnée à copier&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to be pasted!</source>
        <translation>Désolé, il n&apos;y a aucune donnée à coller&#xa0;!</translation>
    </message>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Désolé, le programme à lancer  - %1 - est introuvable.  Vérifiez que vous avez indiqué le bon chemin et le bon nom de fichier dans la boîte de dialogue des options.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation type="vanished">Erreur.</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Désolé, vous n&apos;avez indiqué aucun programme shell à lancer.  Vérifiez que vous avez indiqué le bon chemin et le bon nom de fichier dans la boîte de dialogue des options.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="vanished">Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="vanished">Erreur d&apos;accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation type="vanished">Voulez-vous vraiment quitter Tavolen 2.0&#xa0;?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation type="vanished">À plus&#xa0;!</translation>
    </message>
    <message>
        <source>View2</source>
        <translation>Affichage2</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation type="vanished">L&apos;erreur n° %1 s&apos;est produite. %2</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>À &amp;propos de %1...</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation>La grandeur physique à convertir</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation>L&apos;unité de la valeur saisie</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation>L&apos;unité du résultat</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation>La valeur à convertir, 20 caractères au plus</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation>La valeur convertie&#xa0;; un double-clic la copie</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation>Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation>Un double-clic active ou désactive l&apos;horloge</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation>L&apos;horloge&#xa0;; un double-clic sur l&apos;icône l&apos;active ou la désactive</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMe</name>
    <message>
        <source>About Tavolen v3.0...</source>
        <translation type="vanished">À propos de Tavolen v3.0...</translation>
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
        <translation>Convertit des valeurs entre les unités de 32 grandeurs physiques.</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Fonctionne avec Qt %1</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>About Tavolen v%1...</source>
        <translation>À propos de Tavolen v%1...</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>L&apos;image du programme</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMetricTable</name>
    <message>
        <source>Metric Prefixes</source>
        <translation>Préfixes métriques</translation>
    </message>
    <message>
        <source>Multiplication Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>exa</source>
        <translation>exa</translation>
    </message>
    <message>
        <source>peta</source>
        <translation>péta</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>téra</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>méga</translation>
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
        <translation>déca</translation>
    </message>
    <message>
        <source>deci</source>
        <translation>déci</translation>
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
        <translation>Tableau des préfixes métriques</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmPhysConst</name>
    <message>
        <source>Important Physical Constants</source>
        <translation>Constantes physiques importantes</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Atomic mass unit</source>
        <translation>Unité de masse atomique</translation>
    </message>
    <message>
        <source>Avogadro&apos;s number</source>
        <translation>Nombre d&apos;Avogadro</translation>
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
        <translation>Masse au repos de l&apos;électron</translation>
    </message>
    <message>
        <source>Electronic charge</source>
        <translation>Charge élémentaire</translation>
    </message>
    <message>
        <source>Faraday&apos;s constant</source>
        <translation>Constante de Faraday</translation>
    </message>
    <message>
        <source>Gas constant ( I )</source>
        <translation>Constante des gaz ( I )</translation>
    </message>
    <message>
        <source>Gas constant ( II )</source>
        <translation>Constante des gaz ( II )</translation>
    </message>
    <message>
        <source>Gravitational constant</source>
        <translation>Constante gravitationnelle</translation>
    </message>
    <message>
        <source>Magnetic constant</source>
        <translation>Constante magnétique</translation>
    </message>
    <message>
        <source>Neutron rest mass</source>
        <translation>Masse au repos du neutron</translation>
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
        <translation>Masse au repos du proton</translation>
    </message>
    <message>
        <source>Radius of moon</source>
        <translation>Rayon de la Lune</translation>
    </message>
    <message>
        <source>Radius of earth</source>
        <translation>Rayon de la Terre</translation>
    </message>
    <message>
        <source>Speed of light  (in vacuum)</source>
        <translation>Vitesse de la lumière  (vide)</translation>
    </message>
    <message>
        <source>Enter, Space or Ctrl+C copies %1 to the clipboard</source>
        <translation>Entrée, Espace ou Ctrl+C copie %1 dans le presse-papiers</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation>Tab ou les flèches passent d&apos;une valeur à l&apos;autre&#xa0;; Entrée, Espace ou Ctrl+C en copie une</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSetOpt</name>
    <message>
        <source>Set Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Preload which tables on startup?</source>
        <translation>Quelles tables précharger au démarrage&#xa0;?</translation>
    </message>
    <message>
        <source>Load &amp;Metric Prefix Table</source>
        <translation>Charger les préfixes &amp;métriques</translation>
    </message>
    <message>
        <source>Load &amp;Physical Constant Table</source>
        <translation>Charger les constantes &amp;physiques</translation>
    </message>
    <message>
        <source>Not preloading forms can save memory and resources, but also slows down the display of these Windows.  If you use either table a lot, it would be wise to preload it, for slightly increased speed.</source>
        <translation>Ne pas précharger les fenêtres économise de la mémoire et des ressources, mais ralentit aussi leur affichage.  Si vous utilisez souvent l&apos;une des tables, mieux vaut la précharger&#xa0;: c&apos;est un peu plus rapide.</translation>
    </message>
    <message>
        <source>&amp;Select shell application...</source>
        <translation>&amp;Choisir le programme shell...</translation>
    </message>
    <message>
        <source>Current shell program is...</source>
        <translation>Le programme shell actuel est...</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation>Combien de décimales au plus le résultat converti doit-il avoir&#xa0;?  (0-3)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Change &amp;units available...</source>
        <translation>&amp;Unités disponibles...</translation>
    </message>
    <message>
        <source>Shell Program</source>
        <translation>Programme shell</translation>
    </message>
    <message>
        <source>Executable Files</source>
        <translation>Fichiers exécutables</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may be at most %1 characters long.</source>
        <translation>Désolé, le chemin du programme shell ne peut dépasser %1 caractères.</translation>
    </message>
    <message>
        <source>Pick Again.</source>
        <translation>Choisissez à nouveau.</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may not end in a blank, be enclosed in quotes or hold a line break.</source>
        <translation>Désolé, le chemin du programme shell ne peut pas finir par une espace, être entre guillemets ni contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>You must enter a value for the number of decimal places wanted!!</source>
        <translation>Vous devez saisir une valeur pour le nombre de décimales souhaité&#xa0;!!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Réessayez.</translation>
    </message>
    <message>
        <source>Please enter a number of decimal places from 0 to 3!</source>
        <translation>Veuillez saisir un nombre de décimales entre 0 et 3&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry the most decimal places allowed is 3!</source>
        <translation>Désolé, 3 décimales au plus sont permises&#xa0;!</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation>Le programme que lance «&#xa0;Lancer le programme shell&#xa0;»</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Décimales</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSmall</name>
    <message>
        <source>Quantity:-----------------------&gt;</source>
        <translation>Grandeur&#xa0;:----------------------&gt;</translation>
    </message>
    <message>
        <source>Small (press Esc or click below to return)</source>
        <translation>Compact (Échap ou un clic en bas pour revenir)</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Grandeur&#xa0;:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation>Échap, Entrée ou un clic ramène au convertisseur</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation>Unité de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation>Unité d&apos;arrivée&#xa0;:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmUnits</name>
    <message>
        <source>Pick Units Available...</source>
        <translation>Choisir les unités disponibles...</translation>
    </message>
    <message>
        <source>Check off which units you want available...</source>
        <translation>Cochez les unités que vous voulez disponibles...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>Au&amp;cune</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::HelpWindow</name>
    <message>
        <source>Tavolen 3.0 Help</source>
        <translation type="vanished">Aide de Tavolen 3.0</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the help.</source>
        <translation>«&#xa0;%1&#xa0;» ne figure pas dans l&apos;aide.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation>Tapez un mot et appuyez sur Entrée pour le trouver dans les pages d&apos;aide</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation>La page affichée avant celle-ci (Alt+Gauche)</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation>La page affichée après celle-ci (Alt+Droite)</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation>Le sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
</TS>
