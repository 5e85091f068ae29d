<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Select quantity:</source>
        <translation type="vanished">Selecione a grandeza:</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation type="vanished">A grandeza física a converter</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation type="vanished">Unidade de origem:</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation type="vanished">A unidade do valor digitado</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation type="vanished">Unidade de destino:</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation type="vanished">A unidade do resultado</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation type="vanished">Digite o valor:</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation type="vanished">O valor a converter, no máximo 20 caracteres</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="vanished">Resultado:</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation type="vanished">O valor convertido; um clique duplo o copia</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation type="vanished">Hora do dia</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation type="vanished">O relógio; um clique duplo no ícone o liga ou desliga</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation type="vanished">Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation type="vanished">Um clique duplo liga ou desliga o relógio</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation type="vanished">Quantas casas decimais no máximo o resultado convertido deve ter?  (0-3)</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation type="vanished">Casas decimais</translation>
    </message>
    <message>
        <source>Current shell program</source>
        <translation type="vanished">Programa shell atual</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation type="vanished">O programa que “Executar programa shell” inicia</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation type="vanished">Grandeza:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation type="vanished">Esc, Enter ou um clique volta ao conversor</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation type="vanished">Unidade de origem:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="vanished">Valor:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation type="vanished">Unidade de destino:</translation>
    </message>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation type="vanished">A imagem do programa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">Concluído</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="vanished">Fecha esta janela</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation type="vanished">Pesquisar na ajuda</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation type="vanished">Digite uma palavra e pressione Enter para encontrá-la nas páginas de ajuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="vanished">Voltar</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation type="vanished">A página mostrada antes desta (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="vanished">Avançar</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation type="vanished">A página mostrada depois desta (Alt+Direita)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="vanished">Conteúdo</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation type="vanished">A página de conteúdo da ajuda</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="vanished">Página de ajuda</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation type="vanished">Resultado da pesquisa</translation>
    </message>
    <message>
        <source>Important Physical Constants</source>
        <translation type="vanished">Constantes físicas importantes</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation type="vanished">Tab ou as setas passam de um valor a outro; Enter, Espaço ou Ctrl+C copia um</translation>
    </message>
    <message>
        <source>Scroll the table</source>
        <translation>Rolar a tabela</translation>
    </message>
    <message>
        <source>Also the arrow, page, Home and End keys</source>
        <translation>Também com as setas, Page Up, Page Down, Home e End</translation>
    </message>
    <message>
        <source>Metric prefix table</source>
        <translation type="vanished">Tabela de prefixos métricos</translation>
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
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Angle</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Velocidade angular</translation>
    </message>
    <message>
        <source>Area</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Área</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Capacitância</translation>
    </message>
    <message>
        <source>Charge</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Carga elétrica</translation>
    </message>
    <message>
        <source>Conductance</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Condutância</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Massa específica</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Viscosidade dinâmica</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Campo elétrico</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Flow</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Vazão</translation>
    </message>
    <message>
        <source>Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Força</translation>
    </message>
    <message>
        <source>Illumination</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Iluminância</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Viscosidade cinemática</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Luminância</translation>
    </message>
    <message>
        <source>Magnetic Field Strength</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Campo magnético</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Fluxo magnético</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Densidade de fluxo magnético</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Força magnetomotriz</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Power Density</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Densidade de potência</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Pressão e tensão</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Condutividade térmica</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volume (secos)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <extracomment>The name of a physical quantity</extracomment>
        <translation>Volume (líquidos)</translation>
    </message>
    <message>
        <source>metres per second squared (m/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>metro por segundo ao quadrado (m/s²)</translation>
    </message>
    <message>
        <source>miles per hour-second (mi/h·s)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>milha por hora por segundo (mi/h·s)</translation>
    </message>
    <message>
        <source>foot per second squared (ft/s²)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>pé por segundo ao quadrado (ft/s²)</translation>
    </message>
    <message>
        <source>Galileo (Gal)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>gal (Gal)</translation>
    </message>
    <message>
        <source>g (g)</source>
        <extracomment>A unit of Acceleration; keep the symbol in parentheses</extracomment>
        <translation>gravidade padrão (g)</translation>
    </message>
    <message>
        <source>revolution (r)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>volta (r)</translation>
    </message>
    <message>
        <source>right angle (L)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>ângulo reto (L)</translation>
    </message>
    <message>
        <source>radian (rad)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>radiano (rad)</translation>
    </message>
    <message>
        <source>degree (°)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>grau (°)</translation>
    </message>
    <message>
        <source>grad (g)</source>
        <extracomment>A unit of Angle; keep the symbol in parentheses</extracomment>
        <translation>grado (g)</translation>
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
        <translation>volta por segundo (r/s)</translation>
    </message>
    <message>
        <source>radian per second (rad/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>radiano por segundo (rad/s)</translation>
    </message>
    <message>
        <source>revolution per minute (r/min)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>volta por minuto (r/min)</translation>
    </message>
    <message>
        <source>degree per second (°/s)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>grau por segundo (°/s)</translation>
    </message>
    <message>
        <source>grad per second</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>grado por segundo</translation>
    </message>
    <message>
        <source>revolution per hour (r/h)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>volta por hora (r/h)</translation>
    </message>
    <message>
        <source>revolution per day (r/d)</source>
        <extracomment>A unit of Angular Velocity; keep the symbol in parentheses</extracomment>
        <translation>volta por dia (r/d)</translation>
    </message>
    <message>
        <source>square mile (mi²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>milha quadrada (mi²)</translation>
    </message>
    <message>
        <source>square kilometre (km²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>quilômetro quadrado (km²)</translation>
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
        <translation>metro quadrado (m²)</translation>
    </message>
    <message>
        <source>square yard (yd²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>jarda quadrada (yd²)</translation>
    </message>
    <message>
        <source>square foot (ft²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>pé quadrado (ft²)</translation>
    </message>
    <message>
        <source>square inch (in²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>polegada quadrada (in²)</translation>
    </message>
    <message>
        <source>square centimetre (cm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>centímetro quadrado (cm²)</translation>
    </message>
    <message>
        <source>square millimetre (mm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>milímetro quadrado (mm²)</translation>
    </message>
    <message>
        <source>square nanometre (nm²)</source>
        <extracomment>A unit of Area; keep the symbol in parentheses</extracomment>
        <translation>nanômetro quadrado (nm²)</translation>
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
        <translation>ampère-hora (A·h)</translation>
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
        <translation>carga elementar (e)</translation>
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
        <translation>libra por polegada cúbica (lb/in³)</translation>
    </message>
    <message>
        <source>ton per cubic yard (tn/yd³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>tonelada curta por jarda cúbica (tn/yd³)</translation>
    </message>
    <message>
        <source>gram per cubic centimetre (g/cm³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>grama por centímetro cúbico (g/cm³)</translation>
    </message>
    <message>
        <source>pound per cubic foot (lb/ft³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>libra por pé cúbico (lb/ft³)</translation>
    </message>
    <message>
        <source>ounce per gallon (CAN,UK)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>onça por galão (CAN,UK)</translation>
    </message>
    <message>
        <source>kilogram per cubic metre (kg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>quilograma por metro cúbico (kg/m³)</translation>
    </message>
    <message>
        <source>gram per cubic metre (g/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>grama por metro cúbico (g/m³)</translation>
    </message>
    <message>
        <source>milligram per cubic metre (mg/m³)</source>
        <extracomment>A unit of Density; keep the symbol in parentheses</extracomment>
        <translation>miligrama por metro cúbico (mg/m³)</translation>
    </message>
    <message>
        <source>reyn</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>reyn</translation>
    </message>
    <message>
        <source>pound force-second/square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>libra-força-segundo/pé quadrado</translation>
    </message>
    <message>
        <source>poundal-second per square foot</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>poundal-segundo por pé quadrado</translation>
    </message>
    <message>
        <source>newton-second/m² (N·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>newton-segundo/m² (N·s/m²)</translation>
    </message>
    <message>
        <source>poise (P) (g/cm·s) (1/rhe)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>poise (P) (g/cm·s) (1/rhe)</translation>
    </message>
    <message>
        <source>millinewton-second/m² (mN·s/m²)</source>
        <extracomment>A unit of Dynamic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>milinewton-segundo/m² (mN·s/m²)</translation>
    </message>
    <message>
        <source>volt per mil (V/mil)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>volt por mil (V/mil)</translation>
    </message>
    <message>
        <source>kilovolt per inch (kV/in)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>quilovolt por polegada (kV/in)</translation>
    </message>
    <message>
        <source>kilovolt per metre (kV/m)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>quilovolt por metro (kV/m)</translation>
    </message>
    <message>
        <source>volt per metre (V/m) (kg·m/A·s³)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>volt por metro (V/m) (kg·m/A·s³)</translation>
    </message>
    <message>
        <source>newton per coulomb (N/C)</source>
        <extracomment>A unit of Electric Field Strength; keep the symbol in parentheses</extracomment>
        <translation>newton por coulomb (N/C)</translation>
    </message>
    <message>
        <source>megaton TNT</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>megatonelada de TNT</translation>
    </message>
    <message>
        <source>gigawatt-hour (GWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>gigawatt-hora (GWh)</translation>
    </message>
    <message>
        <source>gigajoule (GJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>gigajoule (GJ)</translation>
    </message>
    <message>
        <source>kilowatt-hour (kWh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>quilowatt-hora (kWh)</translation>
    </message>
    <message>
        <source>horsepower-hour (hp·h)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>cavalo-vapor-hora (hp·h)</translation>
    </message>
    <message>
        <source>megajoule (MJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>megajoule (MJ)</translation>
    </message>
    <message>
        <source>kilocalorie (kcal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>quilocaloria (kcal)</translation>
    </message>
    <message>
        <source>watt-hour (Wh)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>watt-hora (Wh)</translation>
    </message>
    <message>
        <source>British thermal unit (Btu)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>unidade térmica britânica (Btu)</translation>
    </message>
    <message>
        <source>kilojoule (kJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>quilojoule (kJ)</translation>
    </message>
    <message>
        <source>calorie (cal)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>caloria (cal)</translation>
    </message>
    <message>
        <source>foot-pound force (ft·lbf)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>pé-libra-força (ft·lbf)</translation>
    </message>
    <message>
        <source>joule (W·s)  (newton-metre)  (J)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>joule (W·s)  (newton-metro)  (J)</translation>
    </message>
    <message>
        <source>millijoule (mJ)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>milijoule (mJ)</translation>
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
        <translation>elétron-volt (eV)</translation>
    </message>
    <message>
        <source>megaelectron volt (MeV)</source>
        <extracomment>A unit of Energy; keep the symbol in parentheses</extracomment>
        <translation>megaelétron-volt (MeV)</translation>
    </message>
    <message>
        <source>cubic metre per second (m³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>metro cúbico por segundo (m³/s)</translation>
    </message>
    <message>
        <source>cubic yard per second (yd³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>jarda cúbica por segundo (yd³/s)</translation>
    </message>
    <message>
        <source>cubic foot per second (ft³/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>pé cúbico por segundo (ft³/s)</translation>
    </message>
    <message>
        <source>gallon/second (UK,CAN) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galão/segundo (UK,CAN) (gal/s)</translation>
    </message>
    <message>
        <source>gallon/second (U.S.) (gal/s)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galão/segundo (US) (gal/s)</translation>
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
        <translation>pé cúbico por minuto (ft³/min)</translation>
    </message>
    <message>
        <source>gallon/minute (UK,CAN) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galão/minuto (UK,CAN) (gal/min)</translation>
    </message>
    <message>
        <source>fluid ounce per second (UK,CAN)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>onça líquida por segundo (UK,CAN)</translation>
    </message>
    <message>
        <source>fluid ounce per second (U.S.)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>onça líquida por segundo (US)</translation>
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
        <translation>galão por dia (UK,CAN) (gal/d)</translation>
    </message>
    <message>
        <source>gallon per day (U.S.) (gal/d)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galão por dia (US) (gal/d)</translation>
    </message>
    <message>
        <source>gallon/minute (U.S.) (gal/min)</source>
        <extracomment>A unit of Flow; keep the symbol in parentheses</extracomment>
        <translation>galão/minuto (US) (gal/min)</translation>
    </message>
    <message>
        <source>kip</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>kip</translation>
    </message>
    <message>
        <source>kilonewton (kN)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>quilonewton (kN)</translation>
    </message>
    <message>
        <source>pound force (avoirdupois)  (lbf)</source>
        <extracomment>A unit of Force; keep the symbol in parentheses</extracomment>
        <translation>libra-força (avoirdupois)  (lbf)</translation>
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
        <translation>quilograma-força (kgf)</translation>
    </message>
    <message>
        <source>phot (ph)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>fot (ph)</translation>
    </message>
    <message>
        <source>lumen/square centimetre (lm/cm²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lúmen/centímetro quadrado (lm/cm²)</translation>
    </message>
    <message>
        <source>foot candle (fc)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>pé-vela (fc)</translation>
    </message>
    <message>
        <source>lumen per square foot (lm/ft²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lúmen por pé quadrado (lm/ft²)</translation>
    </message>
    <message>
        <source>lux (lx) (cd·sr/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lux (lx) (cd·sr/m²)</translation>
    </message>
    <message>
        <source>lumen per square metre (lm/m²)</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>lúmen por metro quadrado (lm/m²)</translation>
    </message>
    <message>
        <source>candela steradian per square metre</source>
        <extracomment>A unit of Illumination; keep the symbol in parentheses</extracomment>
        <translation>candela-esterradiano por metro quadrado</translation>
    </message>
    <message>
        <source>square metre per second (m²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>metro quadrado por segundo (m²/s)</translation>
    </message>
    <message>
        <source>square foot per second (ft²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>pé quadrado por segundo (ft²/s)</translation>
    </message>
    <message>
        <source>square centimetre/s (cm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>centímetro quadrado/s (cm²/s)</translation>
    </message>
    <message>
        <source>square millimetre per second (mm²/s)</source>
        <extracomment>A unit of Kinematic Viscosity; keep the symbol in parentheses</extracomment>
        <translation>milímetro quadrado por segundo (mm²/s)</translation>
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
        <translation>ano-luz</translation>
    </message>
    <message>
        <source>astronomical unit (AU)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>unidade astronômica (AU)</translation>
    </message>
    <message>
        <source>US nautical mile (nmi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>milha náutica dos EUA (nmi)</translation>
    </message>
    <message>
        <source>US statute mile (mi)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>milha terrestre dos EUA (mi)</translation>
    </message>
    <message>
        <source>kilometre (km)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>quilômetro (km)</translation>
    </message>
    <message>
        <source>cable (US)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>amarra (US)</translation>
    </message>
    <message>
        <source>furlong</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>furlong</translation>
    </message>
    <message>
        <source>cable (UK)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>amarra (UK)</translation>
    </message>
    <message>
        <source>fathom</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>braça</translation>
    </message>
    <message>
        <source>metre (m)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>metro (m)</translation>
    </message>
    <message>
        <source>yard (yd)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>jarda (yd)</translation>
    </message>
    <message>
        <source>foot (ft)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>pé (ft)</translation>
    </message>
    <message>
        <source>inch (in)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>polegada (in)</translation>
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
        <translation>micrômetro (mícron)  (µm)</translation>
    </message>
    <message>
        <source>picometre (pm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>picômetro (pm)</translation>
    </message>
    <message>
        <source>femtometre (fermi)  (fm)</source>
        <extracomment>A unit of Length; keep the symbol in parentheses</extracomment>
        <translation>femtômetro (fermi)  (fm)</translation>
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
        <translation>candela/centímetro quadrado (cd/cm²)</translation>
    </message>
    <message>
        <source>lambert (L)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>lambert (L)</translation>
    </message>
    <message>
        <source>candela per square inch (cd/in²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela por polegada quadrada (cd/in²)</translation>
    </message>
    <message>
        <source>kilocandela/square metre (kcd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>quilocandela/metro quadrado (kcd/m²)</translation>
    </message>
    <message>
        <source>candela per square foot (cd/ft²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela por pé quadrado (cd/ft²)</translation>
    </message>
    <message>
        <source>foot-lambert (fL)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>pé-lambert (fL)</translation>
    </message>
    <message>
        <source>candela per square metre (cd/m²)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>candela por metro quadrado (cd/m²)</translation>
    </message>
    <message>
        <source>apostilb (asb)</source>
        <extracomment>A unit of Light; keep the symbol in parentheses</extracomment>
        <translation>apostilb (asb)</translation>
    </message>
    <message>
        <source>kiloampere per metre (kA/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>quiloampère por metro (kA/m)</translation>
    </message>
    <message>
        <source>oersted (Oe)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>oersted (Oe)</translation>
    </message>
    <message>
        <source>ampere-turn per inch (At/in)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>ampère-espira por polegada (At/in)</translation>
    </message>
    <message>
        <source>ampere per metre (A/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>ampère por metro (A/m)</translation>
    </message>
    <message>
        <source>ampere-turn per metre (At/m)</source>
        <extracomment>A unit of Magnetic Field Strength; keep the symbol in parentheses</extracomment>
        <translation>ampère-espira por metro (At/m)</translation>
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
        <translation>polo unitário (emu)</translation>
    </message>
    <message>
        <source>maxwell (Mx)</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>maxwell (Mx)</translation>
    </message>
    <message>
        <source>line of force</source>
        <extracomment>A unit of Magnetic Flux; keep the symbol in parentheses</extracomment>
        <translation>linha de força</translation>
    </message>
    <message>
        <source>tesla (T) (kg/A·s²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>tesla (T) (kg/A·s²)</translation>
    </message>
    <message>
        <source>weber per square metre (Wb/m²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>weber por metro quadrado (Wb/m²)</translation>
    </message>
    <message>
        <source>gauss (G)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>gauss (G)</translation>
    </message>
    <message>
        <source>maxwell/square centimetre (Mx/cm²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>maxwell/centímetro quadrado (Mx/cm²)</translation>
    </message>
    <message>
        <source>maxwell/square inch (Mx/in²)</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>maxwell/polegada quadrada (Mx/in²)</translation>
    </message>
    <message>
        <source>line per square inch</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>linha por polegada quadrada</translation>
    </message>
    <message>
        <source>gamma</source>
        <extracomment>A unit of Magnetic Flux Density; keep the symbol in parentheses</extracomment>
        <translation>gama</translation>
    </message>
    <message>
        <source>kiloampere (kA)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>quiloampère (kA)</translation>
    </message>
    <message>
        <source>ampere-turn (At)</source>
        <extracomment>A unit of Magnetomotive Force; keep the symbol in parentheses</extracomment>
        <translation>ampère-espira (At)</translation>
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
        <translation>oersted-centímetro</translation>
    </message>
    <message>
        <source>tonne (metric ton) (t)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>tonelada (tonelada métrica) (t)</translation>
    </message>
    <message>
        <source>ton (tn)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>tonelada curta (tn)</translation>
    </message>
    <message>
        <source>slug</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>slug</translation>
    </message>
    <message>
        <source>kilogram (kg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>quilograma (kg)</translation>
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
        <translation>onça (troy) (ozt)</translation>
    </message>
    <message>
        <source>ounce (oz)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>onça (oz)</translation>
    </message>
    <message>
        <source>gram (g)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>grama (g)</translation>
    </message>
    <message>
        <source>milligram (mg)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>miligrama (mg)</translation>
    </message>
    <message>
        <source>grain (gr)</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>grão (gr)</translation>
    </message>
    <message>
        <source>carat</source>
        <extracomment>A unit of Mass; keep the symbol in parentheses</extracomment>
        <translation>quilate</translation>
    </message>
    <message>
        <source>megawatt (MW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>megawatt (MW)</translation>
    </message>
    <message>
        <source>horsepower (broiler)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>cavalo-vapor (caldeira)</translation>
    </message>
    <message>
        <source>kilocalorie per second (kcal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>quilocaloria por segundo (kcal/s)</translation>
    </message>
    <message>
        <source>Btu per second (Btu/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu por segundo (Btu/s)</translation>
    </message>
    <message>
        <source>kilowatt (kW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>quilowatt (kW)</translation>
    </message>
    <message>
        <source>horsepower (electric) (hp)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>cavalo-vapor (elétrico) (hp)</translation>
    </message>
    <message>
        <source>horsepower (metric)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>cavalo-vapor (métrico)</translation>
    </message>
    <message>
        <source>Btu per minute (Btu/min)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu por minuto (Btu/min)</translation>
    </message>
    <message>
        <source>calorie per second (cal/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>caloria por segundo (cal/s)</translation>
    </message>
    <message>
        <source>foot-pound force/second (ft·lbf/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>pé-libra-força/segundo (ft·lbf/s)</translation>
    </message>
    <message>
        <source>watt (kg·m²/s³) (J/s) (N·m/s) (W)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>watt (kg·m²/s³) (J/s) (N·m/s) (W)</translation>
    </message>
    <message>
        <source>Btu per hour (Btu/h)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>Btu por hora (Btu/h)</translation>
    </message>
    <message>
        <source>milliwatt (mW)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>miliwatt (mW)</translation>
    </message>
    <message>
        <source>erg per second (erg/s)</source>
        <extracomment>A unit of Power; keep the symbol in parentheses</extracomment>
        <translation>erg por segundo (erg/s)</translation>
    </message>
    <message>
        <source>Btu per square inch-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu por polegada quadrada por segundo</translation>
    </message>
    <message>
        <source>megawatt/square metre (MW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>megawatt/metro quadrado (MW/m²)</translation>
    </message>
    <message>
        <source>langley per second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>langley por segundo</translation>
    </message>
    <message>
        <source>calorie/cm²-second (cal/cm²·s)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>caloria/cm² por segundo (cal/cm²·s)</translation>
    </message>
    <message>
        <source>Btu per square foot-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu por pé quadrado por segundo</translation>
    </message>
    <message>
        <source>horsepower per square foot</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>cavalo-vapor por pé quadrado</translation>
    </message>
    <message>
        <source>watt per square inch (W/in²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>watt por polegada quadrada (W/in²)</translation>
    </message>
    <message>
        <source>kilowatt per square metre (kW/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>quilowatt por metro quadrado (kW/m²)</translation>
    </message>
    <message>
        <source>watt per square foot (W/ft²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>watt por pé quadrado (W/ft²)</translation>
    </message>
    <message>
        <source>Btu/square foot-hour (Btu/ft²·h)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>Btu/pé quadrado por hora (Btu/ft²·h)</translation>
    </message>
    <message>
        <source>watt per square metre (W/m²)</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>watt por metro quadrado (W/m²)</translation>
    </message>
    <message>
        <source>horsepower per square mile</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>cavalo-vapor por milha quadrada</translation>
    </message>
    <message>
        <source>erg per square centimetre-second</source>
        <extracomment>A unit of Power Density; keep the symbol in parentheses</extracomment>
        <translation>erg por centímetro quadrado por segundo</translation>
    </message>
    <message>
        <source>kilopascals (kPa)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>quilopascal (kPa)</translation>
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
        <translation>polegada de mercúrio (0°C) (inHg)</translation>
    </message>
    <message>
        <source>inch of water (4°C) (inH2O)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>polegada de água (4°C) (inH2O)</translation>
    </message>
    <message>
        <source>torr (0°C) (mmHg)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>torr (0°C) (mmHg)</translation>
    </message>
    <message>
        <source>pound force/square foot (lbf/ft²)</source>
        <extracomment>A unit of Pressure and Stress; keep the symbol in parentheses</extracomment>
        <translation>libra-força/pé quadrado (lbf/ft²)</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>grau Celsius (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>grau Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Réaumur (°Re)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>grau Réaumur (°Re)</translation>
    </message>
    <message>
        <source>Kelvin (K)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>kelvin (K)</translation>
    </message>
    <message>
        <source>Rankine (°R)</source>
        <extracomment>A unit of Temperature; keep the symbol in parentheses</extracomment>
        <translation>grau Rankine (°R)</translation>
    </message>
    <message>
        <source>kilowatt per metre-kelvin (kW/m·K)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>quilowatt por metro-kelvin (kW/m·K)</translation>
    </message>
    <message>
        <source>calorie/second·cm·°C (cal/s·cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>caloria/segundo·cm·°C (cal/s·cm·°C)</translation>
    </message>
    <message>
        <source>watt/cm·°C (W/cm·°C)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>watt/cm·°C (W/cm·°C)</translation>
    </message>
    <message>
        <source>Btu/hour foot-deg F (Btu/h·ft·°F)</source>
        <extracomment>A unit of Thermal Conductivity; keep the symbol in parentheses</extracomment>
        <translation>Btu/hora·pé·°F (Btu/h·ft·°F)</translation>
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
        <translation>milênio</translation>
    </message>
    <message>
        <source>century</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>século</translation>
    </message>
    <message>
        <source>decade</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>década</translation>
    </message>
    <message>
        <source>year (a)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>ano (a)</translation>
    </message>
    <message>
        <source>month</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>mês</translation>
    </message>
    <message>
        <source>week</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>semana</translation>
    </message>
    <message>
        <source>day (d)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>dia (d)</translation>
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
        <translation>milissegundo (ms)</translation>
    </message>
    <message>
        <source>microsecond (µs)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>microssegundo (µs)</translation>
    </message>
    <message>
        <source>nanosecond (ns)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>nanossegundo (ns)</translation>
    </message>
    <message>
        <source>picosecond (ps)</source>
        <extracomment>A unit of Time; keep the symbol in parentheses</extracomment>
        <translation>picossegundo (ps)</translation>
    </message>
    <message>
        <source>kilogram force-metre (kgf·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>quilograma-força-metro (kgf·m)</translation>
    </message>
    <message>
        <source>pound force-foot (lbf·ft)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>libra-força-pé (lbf·ft)</translation>
    </message>
    <message>
        <source>newton-metre (N·m) (kg·m²/s²)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>newton-metro (N·m) (kg·m²/s²)</translation>
    </message>
    <message>
        <source>pound force-inch (lbf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>libra-força-polegada (lbf·in)</translation>
    </message>
    <message>
        <source>ounce force-inch (ozf·in)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>onça-força-polegada (ozf·in)</translation>
    </message>
    <message>
        <source>millinewton-metre (mN·m)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>milinewton-metro (mN·m)</translation>
    </message>
    <message>
        <source>gram force-centimetre</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>grama-força-centímetro</translation>
    </message>
    <message>
        <source>dyne-centimetre (dyn·cm)</source>
        <extracomment>A unit of Torque; keep the symbol in parentheses</extracomment>
        <translation>dina-centímetro (dyn·cm)</translation>
    </message>
    <message>
        <source>speed of light (c)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>velocidade da luz (c)</translation>
    </message>
    <message>
        <source>miles per second (mi/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>milha por segundo (mi/s)</translation>
    </message>
    <message>
        <source>kilometres per second (km/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>quilômetro por segundo (km/s)</translation>
    </message>
    <message>
        <source>metres per second (m/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>metro por segundo (m/s)</translation>
    </message>
    <message>
        <source>miles per hour (mi/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>milha por hora (mi/h)</translation>
    </message>
    <message>
        <source>knots</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>nó</translation>
    </message>
    <message>
        <source>foot per second (ft/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>pé por segundo (ft/s)</translation>
    </message>
    <message>
        <source>kilometres per hour (km/h)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>quilômetro por hora (km/h)</translation>
    </message>
    <message>
        <source>inches per second (in/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>polegada por segundo (in/s)</translation>
    </message>
    <message>
        <source>centimetres per second (cm/s)</source>
        <extracomment>A unit of Velocity; keep the symbol in parentheses</extracomment>
        <translation>centímetro por segundo (cm/s)</translation>
    </message>
    <message>
        <source>cord</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>corda</translation>
    </message>
    <message>
        <source>cubic metre (m³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>metro cúbico (m³)</translation>
    </message>
    <message>
        <source>cubic yard (yd³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>jarda cúbica (yd³)</translation>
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
        <translation>pé cúbico (ft³)</translation>
    </message>
    <message>
        <source>gallon (U.S. dry) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>galão (US, secos) (gal)</translation>
    </message>
    <message>
        <source>gallon (CAN) (gal)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>galão (CAN) (gal)</translation>
    </message>
    <message>
        <source>quart (U.S. dry) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>quarto (US, secos) (qt)</translation>
    </message>
    <message>
        <source>quart (CAN) (qt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>quarto (CAN) (qt)</translation>
    </message>
    <message>
        <source>cubic decimetre (dm³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>decímetro cúbico (dm³)</translation>
    </message>
    <message>
        <source>pint (U.S. dry) (pt)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>pinta (US, secos) (pt)</translation>
    </message>
    <message>
        <source>cubic inch (in³)</source>
        <extracomment>A unit of Volume (Dry); keep the symbol in parentheses</extracomment>
        <translation>polegada cúbica (in³)</translation>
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
        <translation>galão (UK,CAN) (gal)</translation>
    </message>
    <message>
        <source>gallon (U.S.) (gal)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>galão (US) (gal)</translation>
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
        <translation>xícara (UK)</translation>
    </message>
    <message>
        <source>cup (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>xícara (CAN)</translation>
    </message>
    <message>
        <source>cup (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>xícara (US)</translation>
    </message>
    <message>
        <source>fluid ounce (UK,CAN) (fl oz)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>onça líquida (UK,CAN) (fl oz)</translation>
    </message>
    <message>
        <source>fluid ounce (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>onça líquida (US)</translation>
    </message>
    <message>
        <source>tablespoon (UK)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>colher de sopa (UK)</translation>
    </message>
    <message>
        <source>tablespoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>colher de sopa (CAN)</translation>
    </message>
    <message>
        <source>tablespoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>colher de sopa (US)</translation>
    </message>
    <message>
        <source>teaspoon (U.S.)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>colher de chá (US)</translation>
    </message>
    <message>
        <source>teaspoon (CAN)</source>
        <extracomment>A unit of Volume (Liquid); keep the symbol in parentheses</extracomment>
        <translation>colher de chá (CAN)</translation>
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
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Velocidade angular</translation>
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
        <translation>Capacitância</translation>
    </message>
    <message>
        <source>Charge</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Carga elétrica</translation>
    </message>
    <message>
        <source>Conductance</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Condutância</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Massa específica</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Viscosidade dinâmica</translation>
    </message>
    <message>
        <source>Electric Field Strength</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Campo elétrico</translation>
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
        <translation>Vazão</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Força</translation>
    </message>
    <message>
        <source>Illumination</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Iluminância</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Viscosidade cinemática</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Luminância</translation>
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
        <translation>Fluxo magnético</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Dens. de fluxo magnético</translation>
    </message>
    <message>
        <source>Magnetomotive Force</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Força magnetomotriz</translation>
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
        <translation>Potência</translation>
    </message>
    <message>
        <source>Power Density</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Densidade de potência</translation>
    </message>
    <message>
        <source>Pressure and Stress</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Pressão e tensão</translation>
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
        <translation>Condutividade térmica</translation>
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
        <translation>Torque</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Volume (Dry)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volume (secos)</translation>
    </message>
    <message>
        <source>Volume (Liquid)</source>
        <comment>quantities dialog</comment>
        <extracomment>The name of a physical quantity on a narrow check box: shorten it here only if it does not fit</extracomment>
        <translation>Volume (líquidos)</translation>
    </message>
</context>
<context>
    <name>ShellProgram</name>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Desculpe, o programa indicado  - %1 - não foi encontrado.  Verifique se você colocou o caminho e o nome de arquivo corretos na caixa de diálogo de opções.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Erro.</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation>Ocorreu o erro nº %1. %2</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation>Desculpe, você não indicou um programa shell para executar.  Verifique se você colocou o caminho e o nome de arquivo corretos na caixa de diálogo de opções.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/arquivo</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>%1 can be reached by other users (mode %2)</source>
        <translation>%1 pode ser acessado por outros usuários (modo %2)</translation>
    </message>
    <message>
        <source>%1 is not what it should be</source>
        <translation>%1 não é o que deveria ser</translation>
    </message>
    <message>
        <source>no folder for the lock</source>
        <translation>nenhuma pasta para a trava</translation>
    </message>
    <message>
        <source>cannot open the lock %1: %2</source>
        <translation>não é possível abrir a trava %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>não é possível travar %1: %2</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>não é possível escutar em %1: %2</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>%1; starting without the one-instance rule</source>
        <translation>%1; iniciando sem a regra de instância única</translation>
    </message>
    <message>
        <source>another instance runs on this display but cannot be reached (%1); not starting a second one</source>
        <translation>outra instância está em execução nesta tela, mas não pode ser alcançada (%1); uma segunda não será iniciada</translation>
    </message>
    <message>
        <source>the running instance is not the user&apos;s own</source>
        <translation>a instância em execução não é do usuário</translation>
    </message>
    <message>
        <source>the name %1 is too long for a socket</source>
        <translation>o nome %1 é longo demais para um socket</translation>
    </message>
    <message>
        <source>%1 is served by another user</source>
        <translation>%1 é atendido por outro usuário</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>nenhuma resposta em %1 ms</translation>
    </message>
    <message>
        <source>it closed the connection without an answer</source>
        <translation>ela fechou a conexão sem responder</translation>
    </message>
    <message>
        <source>it answered something else</source>
        <translation>ela respondeu outra coisa</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Voltar...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamanho</translation>
    </message>
    <message>
        <source>&amp;Full Table</source>
        <translation>Tabela &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Reduzida</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>&amp;Primeiro plano</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Ligado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desligado</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::Application</name>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation>Tem certeza de que deseja sair do Tavolen 2.0?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation>Até mais!</translation>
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
        <translation>Grandeza:</translation>
    </message>
    <message>
        <source>Select initial unit:</source>
        <translation>Unidade inicial:</translation>
    </message>
    <message>
        <source>Select final unit:</source>
        <translation>Unidade final:</translation>
    </message>
    <message>
        <source>Enter inital value:</source>
        <translation>Digite o valor:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Relógio</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Ligado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <source>&amp;Set Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy converted result</source>
        <translation>Copiar o &amp;resultado</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Physical Constants...</source>
        <translation>Constantes &amp;físicas...</translation>
    </message>
    <message>
        <source>&amp;Metric Prefix Table...</source>
        <translation>Prefixos &amp;métricos...</translation>
    </message>
    <message>
        <source>&amp;Run Shell Program...</source>
        <translation>E&amp;xecutar programa shell...</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>&amp;Primeiro plano</translation>
    </message>
    <message>
        <source>&amp;Small...</source>
        <translation>&amp;Compacto...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Help &amp;with Help</source>
        <translation>A&amp;juda sobre a ajuda</translation>
    </message>
    <message>
        <source>&amp;About Tavolen 3.0...</source>
        <translation type="vanished">&amp;Sobre o Tavolen 3.0...</translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>The error #7 occurred - Out of memory</source>
        <translation>Ocorreu o erro nº 7 - Memória insuficiente</translation>
    </message>
    <message>
        <source>The error #51 occurred - Internal error: %1</source>
        <translation>Ocorreu o erro nº 51 - Erro interno: %1</translation>
    </message>
    <message>
        <source>You have entered a number that is too big to calculate! Please re=enter your value!</source>
        <translation>Você digitou um número grande demais para ser calculado! Digite seu valor novamente!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <source>Please select a quantity and units.</source>
        <translation>Selecione uma grandeza e as unidades.</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to copy!</source>
        <translation>Desculpe, não há dados para copiar!</translation>
    </message>
    <message>
        <source>Sorry, there is no data available to be pasted!</source>
        <translation>Desculpe, não há dados para colar!</translation>
    </message>
    <message>
        <source>I&apos;m sorry, the program specified to run  - %1 - could not be found.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Desculpe, o programa indicado  - %1 - não foi encontrado.  Verifique se você colocou o caminho e o nome de arquivo corretos na caixa de diálogo de opções.</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation type="vanished">Erro.</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you have not specified a shell program to run.  Please check that you&apos;ve put the right path and filename in the options dialog box.</source>
        <translation type="vanished">Desculpe, você não indicou um programa shell para executar.  Verifique se você colocou o caminho e o nome de arquivo corretos na caixa de diálogo de opções.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="vanished">Permissão negada</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="vanished">Erro de acesso ao caminho/arquivo</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Tavolen 2.0?</source>
        <translation type="vanished">Tem certeza de que deseja sair do Tavolen 2.0?</translation>
    </message>
    <message>
        <source>See Ya!</source>
        <translation type="vanished">Até mais!</translation>
    </message>
    <message>
        <source>View2</source>
        <translation>Exibição2</translation>
    </message>
    <message>
        <source>Error #%1 occurred. %2</source>
        <translation type="vanished">Ocorreu o erro nº %1. %2</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>&amp;Sobre o %1...</translation>
    </message>
    <message>
        <source>The physical quantity to convert</source>
        <translation>A grandeza física a converter</translation>
    </message>
    <message>
        <source>The unit of the value you type</source>
        <translation>A unidade do valor digitado</translation>
    </message>
    <message>
        <source>The unit of the result</source>
        <translation>A unidade do resultado</translation>
    </message>
    <message>
        <source>The value to convert, at most 20 characters</source>
        <translation>O valor a converter, no máximo 20 caracteres</translation>
    </message>
    <message>
        <source>The converted value; a double click copies it</source>
        <translation>O valor convertido; um clique duplo o copia</translation>
    </message>
    <message>
        <source>Tavolen</source>
        <translation>Tavolen</translation>
    </message>
    <message>
        <source>Double-click to turn the clock on or off</source>
        <translation>Um clique duplo liga ou desliga o relógio</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Hora do dia</translation>
    </message>
    <message>
        <source>The clock; double-click the icon to turn it on or off</source>
        <translation>O relógio; um clique duplo no ícone o liga ou desliga</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMe</name>
    <message>
        <source>About Tavolen v3.0...</source>
        <translation type="vanished">Sobre o Tavolen v3.0...</translation>
    </message>
    <message>
        <source>Tavolen 3.0</source>
        <translation type="vanished">Tavolen 3.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Converts values between the units of 32 physical quantities.</source>
        <translation>Converte valores entre as unidades de 32 grandezas físicas.</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Executado com Qt %1</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Concluído</translation>
    </message>
    <message>
        <source>About Tavolen v%1...</source>
        <translation>Sobre o Tavolen v%1...</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>A imagem do programa</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Fecha esta janela</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmMetricTable</name>
    <message>
        <source>Metric Prefixes</source>
        <translation>Prefixos métricos</translation>
    </message>
    <message>
        <source>Multiplication Factor</source>
        <translation>Fator</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefixo</translation>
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
        <translation>quilo</translation>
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
        <translation>ato</translation>
    </message>
    <message>
        <source>Metric prefix table</source>
        <translation>Tabela de prefixos métricos</translation>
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
        <translation>Grandeza</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Atomic mass unit</source>
        <translation>Unidade de massa atômica</translation>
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
        <translation>Massa de repouso do elétron</translation>
    </message>
    <message>
        <source>Electronic charge</source>
        <translation>Carga elementar</translation>
    </message>
    <message>
        <source>Faraday&apos;s constant</source>
        <translation>Constante de Faraday</translation>
    </message>
    <message>
        <source>Gas constant ( I )</source>
        <translation>Constante dos gases ( I )</translation>
    </message>
    <message>
        <source>Gas constant ( II )</source>
        <translation>Constante dos gases ( II )</translation>
    </message>
    <message>
        <source>Gravitational constant</source>
        <translation>Constante gravitacional</translation>
    </message>
    <message>
        <source>Magnetic constant</source>
        <translation>Constante magnética</translation>
    </message>
    <message>
        <source>Neutron rest mass</source>
        <translation>Massa de repouso do nêutron</translation>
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
        <translation>Massa de repouso do próton</translation>
    </message>
    <message>
        <source>Radius of moon</source>
        <translation>Raio da Lua</translation>
    </message>
    <message>
        <source>Radius of earth</source>
        <translation>Raio da Terra</translation>
    </message>
    <message>
        <source>Speed of light  (in vacuum)</source>
        <translation>Velocidade da luz  (no vácuo)</translation>
    </message>
    <message>
        <source>Enter, Space or Ctrl+C copies %1 to the clipboard</source>
        <translation>Enter, Espaço ou Ctrl+C copia %1 para a área de transferência</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one</source>
        <translation>Tab ou as setas passam de um valor a outro; Enter, Espaço ou Ctrl+C copia um</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSetOpt</name>
    <message>
        <source>Set Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Preload which tables on startup?</source>
        <translation>Quais tabelas pré-carregar ao iniciar?</translation>
    </message>
    <message>
        <source>Load &amp;Metric Prefix Table</source>
        <translation>Carregar prefixos &amp;métricos</translation>
    </message>
    <message>
        <source>Load &amp;Physical Constant Table</source>
        <translation>Carregar constantes &amp;físicas</translation>
    </message>
    <message>
        <source>Not preloading forms can save memory and resources, but also slows down the display of these Windows.  If you use either table a lot, it would be wise to preload it, for slightly increased speed.</source>
        <translation>Não pré-carregar as janelas economiza memória e recursos, mas também torna sua exibição mais lenta.  Se você usa muito uma das tabelas, é melhor pré-carregá-la: fica um pouco mais rápido.</translation>
    </message>
    <message>
        <source>&amp;Select shell application...</source>
        <translation>&amp;Selecionar programa shell...</translation>
    </message>
    <message>
        <source>Current shell program is...</source>
        <translation>O programa shell atual é...</translation>
    </message>
    <message>
        <source>What is the maximum number of decimal places that you would like the converted result to have?  (0-3)</source>
        <translation>Quantas casas decimais no máximo o resultado convertido deve ter?  (0-3)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Change &amp;units available...</source>
        <translation>&amp;Unidades disponíveis...</translation>
    </message>
    <message>
        <source>Shell Program</source>
        <translation>Programa shell</translation>
    </message>
    <message>
        <source>Executable Files</source>
        <translation>Arquivos executáveis</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may be at most %1 characters long.</source>
        <translation>Desculpe, o caminho do programa shell pode ter no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Pick Again.</source>
        <translation>Escolha novamente.</translation>
    </message>
    <message>
        <source>Sorry, the path of the shell program may not end in a blank, be enclosed in quotes or hold a line break.</source>
        <translation>Desculpe, o caminho do programa shell não pode terminar em espaço, estar entre aspas nem conter uma quebra de linha.</translation>
    </message>
    <message>
        <source>You must enter a value for the number of decimal places wanted!!</source>
        <translation>Você precisa digitar um valor para o número de casas decimais desejado!!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <source>Please enter a number of decimal places from 0 to 3!</source>
        <translation>Digite um número de casas decimais de 0 a 3!</translation>
    </message>
    <message>
        <source>Sorry the most decimal places allowed is 3!</source>
        <translation>Desculpe, são permitidas no máximo 3 casas decimais!</translation>
    </message>
    <message>
        <source>The program that Run Shell Program starts</source>
        <translation>O programa que “Executar programa shell” inicia</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Casas decimais</translation>
    </message>
</context>
<context>
    <name>tavolen::ui::FrmSmall</name>
    <message>
        <source>Quantity:-----------------------&gt;</source>
        <translation>Grandeza:-----------------------&gt;</translation>
    </message>
    <message>
        <source>Small (press Esc or click below to return)</source>
        <translation>Compacto (Esc ou um clique abaixo para voltar)</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Grandeza:</translation>
    </message>
    <message>
        <source>Esc, Enter or a click returns to the converter</source>
        <translation>Esc, Enter ou um clique volta ao conversor</translation>
    </message>
    <message>
        <source>Initial unit:</source>
        <translation>Unidade de origem:</translation>
    </message>
    <message>
        <source>Final unit:</source>
        <translation>Unidade de destino:</translation>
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
        <translation>Escolher as unidades disponíveis...</translation>
    </message>
    <message>
        <source>Check off which units you want available...</source>
        <translation>Marque as unidades que deseja disponíveis...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Todas</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>&amp;Nenhuma</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation type="vanished">Ajuda do Tavolen 3.0</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Pesquisar:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the help.</source>
        <translation>“%1” não aparece na ajuda.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>Type a word and press Enter to find it in the help pages</source>
        <translation>Digite uma palavra e pressione Enter para encontrá-la nas páginas de ajuda</translation>
    </message>
    <message>
        <source>The page shown before this one (Alt+Left)</source>
        <translation>A página mostrada antes desta (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>The page shown after this one (Alt+Right)</source>
        <translation>A página mostrada depois desta (Alt+Direita)</translation>
    </message>
    <message>
        <source>The help&apos;s contents page</source>
        <translation>A página de conteúdo da ajuda</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado da pesquisa</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
</context>
</TS>
