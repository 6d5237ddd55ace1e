<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Library</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Tolerance 5%</source>
        <translation>Tolerancia 5%</translation>
    </message>
    <message>
        <source>Tolerence 10%</source>
        <translation>Tolerancia 10%</translation>
    </message>
    <message>
        <source>Tolerance 10%</source>
        <translation>Tolerancia 10%</translation>
    </message>
    <message>
        <source>Tolerance 1%</source>
        <translation>Tolerancia 1%</translation>
    </message>
    <message>
        <source>Tolerance 2%</source>
        <translation>Tolerancia 2%</translation>
    </message>
    <message>
        <source>Enter Resistor Value</source>
        <translation>Valor de la resistencia</translation>
    </message>
    <message>
        <source>Use R K or M
In place of the Decimal point
 EG= 4R7 5K6 1M2 etc</source>
        <translation>Use R, K o M
en lugar del punto decimal
 p. ej. 4R7 5K6 1M2 etc.</translation>
    </message>
    <message>
        <source>INVALID VALUE</source>
        <translation>VALOR NO VÁLIDO</translation>
    </message>
    <message>
        <source>%1 INVALID VALUE
MUST CONTAIN R K OR M
IN PLACE OF THE DECIMAL POINT.

E.G. R47 470R 4K7 4M7 ETC.

4 BAND RESISTORS BETWEEN
R01 AND M99 ONLY ARE VALID

5 BAND RESISTORS BETWEEN
1R AND 999000M ONLY ARE VALID.</source>
        <translation>%1 VALOR NO VÁLIDO
DEBE CONTENER R, K O M
EN LUGAR DEL PUNTO DECIMAL.

P. EJ. R47 470R 4K7 4M7 ETC.

RESISTENCIAS DE 4 BANDAS
VÁLIDAS SOLO ENTRE R01 Y M99

RESISTENCIAS DE 5 BANDAS
VÁLIDAS SOLO ENTRE 1R Y 999000M.</translation>
    </message>
    <message>
        <source>no bands</source>
        <translation>sin bandas</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <translation>COMPLETO</translation>
    </message>
    <message>
        <source>Click First Colour</source>
        <translation>Pulse el primer color</translation>
    </message>
    <message>
        <source>Click Second Colour</source>
        <translation>Pulse el segundo color</translation>
    </message>
    <message>
        <source>Click Third Colour</source>
        <translation>Pulse el tercer color</translation>
    </message>
    <message>
        <source>Click Forth Colour</source>
        <translation>Pulse el cuarto color</translation>
    </message>
    <message>
        <source>Click Last Colour</source>
        <translation>Pulse el último color</translation>
    </message>
    <message>
        <source>3 Band + Tol</source>
        <translation>3 bandas + tol</translation>
    </message>
    <message>
        <source>4 Band + Tol</source>
        <translation>4 bandas + tol</translation>
    </message>
    <message>
        <source>1 band</source>
        <translation>1 banda</translation>
    </message>
    <message>
        <source>%1 bands</source>
        <translation>%1 bandas</translation>
    </message>
    <message>
        <source>3 bands have no tolerance band and stand for 20%, not %1.</source>
        <translation>3 bandas no tienen banda de tolerancia y valen 20%, no %1.</translation>
    </message>
    <message>
        <source>20% is shown by leaving the tolerance band out, that is by 3 bands.</source>
        <translation>El 20% se indica omitiendo la banda de tolerancia, es decir, con 3 bandas.</translation>
    </message>
    <message>
        <source>No band colour stands for a tolerance of %1; the tolerances are %2.</source>
        <translation>Ningún color de banda vale una tolerancia de %1; las tolerancias son %2.</translation>
    </message>
    <message>
        <source>A resistor has 1, 3, 4, 5 or 6 bands, not %1.</source>
        <translation>Una resistencia tiene 1, 3, 4, 5 o 6 bandas, no %1.</translation>
    </message>
    <message>
        <source>A resistance cannot be negative.</source>
        <translation>Una resistencia no puede ser negativa.</translation>
    </message>
    <message>
        <source>1 band is the zero-ohm link; %1 needs 3 bands or more.</source>
        <translation>1 banda es el puente de cero ohmios; %1 necesita 3 bandas o más.</translation>
    </message>
    <message>
        <source>Zero ohm is shown by 1 black band, not by %1.</source>
        <translation>Cero ohmios se indica con 1 banda negra, no con %1.</translation>
    </message>
    <message>
        <source>The zero-ohm link has no tolerance band.</source>
        <translation>El puente de cero ohmios no tiene banda de tolerancia.</translation>
    </message>
    <message>
        <source>A temperature coefficient needs 6 bands, not %1.</source>
        <translation>Un coeficiente de temperatura necesita 6 bandas, no %1.</translation>
    </message>
    <message>
        <source>6 bands need a temperature coefficient.</source>
        <translation>6 bandas necesitan un coeficiente de temperatura.</translation>
    </message>
    <message>
        <source>No band colour stands for %1 ppm/K; the coefficients are %2.</source>
        <translation>Ningún color de banda vale %1 ppm/K; los coeficientes son %2.</translation>
    </message>
    <message>
        <source>%1 show nothing below %2, so not %3.</source>
        <translation>%1 no muestran nada por debajo de %2, así que no %3.</translation>
    </message>
    <message>
        <source>%1 show nothing above %2, so not %3.</source>
        <translation>%1 no muestran nada por encima de %2, así que no %3.</translation>
    </message>
    <message>
        <source>%1 show %2 significant figures, so not %3; the nearest values they show are %4 and %5.</source>
        <translation>%1 muestran %2 cifras significativas, así que no %3; los valores más cercanos que muestran son %4 y %5.</translation>
    </message>
    <message>
        <source>Band %1 is %2, which stands for no digit.</source>
        <translation>La banda %1 es de color %2, que no vale ninguna cifra.</translation>
    </message>
    <message>
        <source>Band %1 is %2, but the first digit is never 0 (one black band alone is the zero-ohm link).</source>
        <translation>La banda %1 es de color %2, pero la primera cifra nunca es 0 (una sola banda negra es el puente de cero ohmios).</translation>
    </message>
    <message>
        <source>Band 1 is %1, but a single band is the zero-ohm link, which is black.</source>
        <translation>La banda 1 es de color %1, pero una sola banda es el puente de cero ohmios, que es negro.</translation>
    </message>
    <message>
        <source>Band %1 is %2, which stands for no tolerance.</source>
        <translation>La banda %1 es de color %2, que no vale ninguna tolerancia.</translation>
    </message>
    <message>
        <source>Band %1 is %2, which stands for no temperature coefficient.</source>
        <translation>La banda %1 es de color %2, que no vale ningún coeficiente de temperatura.</translation>
    </message>
    <message>
        <source>A nearest standard value needs a resistance above zero.</source>
        <translation>Un valor normalizado más cercano necesita una resistencia mayor que cero.</translation>
    </message>
    <message>
        <source>%1 could be mega or milli: write %2M for megohm or %2 mΩ for milliohm.</source>
        <translation>%1 podría ser mega o mili: escriba %2M para megaohmios o %2 mΩ para miliohmios.</translation>
    </message>
    <message>
        <source>%1 is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm.</source>
        <translation>%1 no es una resistencia; escríbala como 4K7, R47, 4.7k o 4700 ohmios.</translation>
    </message>
    <message>
        <source>%1 is not a whole number of milliohms from 0 to 999 gigaohm.</source>
        <translation>%1 no es un número entero de miliohmios de 0 a 999 gigaohmios.</translation>
    </message>
    <message>
        <source>The EIA-96 code %1 has the index %2, but the indices run from 01 to 96.</source>
        <translation>El código EIA-96 %1 tiene el índice %2, pero los índices van de 01 a 96.</translation>
    </message>
    <message>
        <source>The EIA-96 code %1 ends in %2, which is no multiplier letter (Z, Y or R, X or S, A, B or H, C, D, E, F).</source>
        <translation>El código EIA-96 %1 termina en %2, que no es una letra de multiplicador (Z, Y o R, X o S, A, B o H, C, D, E, F).</translation>
    </message>
    <message>
        <source>The SMD code %1 holds %2; codes of %3 characters hold digits and at most one R.</source>
        <translation>El código SMD %1 contiene %2; los códigos de %3 caracteres contienen cifras y como mucho una R.</translation>
    </message>
    <message>
        <source>The SMD code %1 holds more than one R, but R stands for the one decimal point.</source>
        <translation>El código SMD %1 contiene más de una R, pero la R indica la única coma decimal.</translation>
    </message>
    <message>
        <source>The SMD code is empty; a code has 3 or 4 characters.</source>
        <translation>El código SMD está vacío; un código tiene 3 o 4 caracteres.</translation>
    </message>
    <message>
        <source>The SMD code %1 has %2 characters; a code has 3 or 4.</source>
        <translation>El código SMD %1 tiene %2 caracteres; un código tiene 3 o 4.</translation>
    </message>
    <message>
        <source>1 part</source>
        <translation>1 resistencia</translation>
    </message>
    <message>
        <source>%1 parts</source>
        <translation>%1 resistencias</translation>
    </message>
    <message>
        <source>(no band code)</source>
        <translation>(sin código de colores)</translation>
    </message>
    <message>
        <source>The target must be above 0 ohm.</source>
        <translation>El objetivo debe ser mayor que 0 ohmios.</translation>
    </message>
    <message>
        <source>A divider&apos;s ratio lies between 0 and 1, not at %1.</source>
        <translation>La relación de un divisor está entre 0 y 1, no en %1.</translation>
    </message>
    <message>
        <source>The input voltage must be above 0 V, not %1 V.</source>
        <translation>La tensión de entrada debe ser mayor que 0 V, no %1 V.</translation>
    </message>
    <message>
        <source>The output voltage must lie between 0 V and the input&apos;s %1 V, not at %2 V.</source>
        <translation>La tensión de salida debe estar entre 0 V y los %1 V de la entrada, no en %2 V.</translation>
    </message>
    <message>
        <source>The output voltage, %1 V, is too small a part of the input&apos;s %2 V for a divider.</source>
        <translation>La tensión de salida, %1 V, es una parte demasiado pequeña de los %2 V de la entrada para un divisor.</translation>
    </message>
    <message>
        <source>within a factor of %1 of %2</source>
        <translation>dentro de un factor de %1 en torno a %2</translation>
    </message>
    <message>
        <source>No divider of %1 values keeps R1 + R2 %2.</source>
        <translation>Ningún divisor de valores %1 mantiene R1 + R2 %2.</translation>
    </message>
    <message>
        <source>Warning: a part dissipates %1, more than the usual %2 resistor carries with a margin of two.</source>
        <translation>Aviso: una resistencia disipa %1, más de lo que una resistencia habitual de %2 soporta con un margen de dos.</translation>
    </message>
    <message>
        <source>%1 (needs %2)</source>
        <translation>%1 (necesita %2)</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>Line %1 of the stock list, %2, is not a resistance above zero.</source>
        <translation>La línea %1 de la lista de existencias, %2, no es una resistencia mayor que cero.</translation>
    </message>
    <message>
        <source>The stock list names no resistor.</source>
        <translation>La lista de existencias no nombra ninguna resistencia.</translation>
    </message>
    <message>
        <source>The stock list names more than %1 different values.</source>
        <translation>La lista de existencias nombra más de %1 valores distintos.</translation>
    </message>
    <message>
        <source>No value to label between %1 and %2.</source>
        <translation>Ningún valor que etiquetar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Values list</source>
        <translation>Lista de valores</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>No resistor was found in the photo.</source>
        <translation>No se encontró ninguna resistencia en la foto.</translation>
    </message>
    <message>
        <source>The resistor&apos;s bands could not be told apart.</source>
        <translation>No se pudieron distinguir las bandas de la resistencia.</translation>
    </message>
    <message>
        <source>The reading was stopped.</source>
        <translation>La lectura se detuvo.</translation>
    </message>
    <message>
        <source>Not a JPEG, PNG, BMP, WebP or TIFF picture.</source>
        <translation>No es una imagen JPEG, PNG, BMP, WebP o TIFF.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its picture does.</source>
        <translation>El archivo está cortado: termina antes que su imagen.</translation>
    </message>
    <message>
        <source>The picture is damaged and cannot be decoded.</source>
        <translation>La imagen está dañada y no se puede decodificar.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>The picture is %1 by %2 pixels, more than the %3 megapixels a photo may have.</source>
        <translation>La imagen mide %1 por %2 píxeles, más que los %3 megapíxeles que puede tener una foto.</translation>
    </message>
    <message>
        <source>The file is larger than the 1 GiB a photo may take.</source>
        <translation>El archivo supera el 1 GiB que puede ocupar una foto.</translation>
    </message>
</context>
<context>
    <name>zorvane::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Zorvane, by the Zorvane developers, is offered free of charge to members and prospective members of the electronics club.</source>
        <translation>Zorvane, de los desarrolladores de Zorvane, se ofrece gratis a los socios y futuros socios del club de electrónica.</translation>
    </message>
</context>
<context>
    <name>zorvane::ColourTableWindow</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multipl.</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>
The 4 Band resistor colour code 
consists of 4 bands. Bands 1-2 are the
significant digits.  Band 3 is the 
Multiplier.  Band 4 is the tolerance.
The 4 band code caters for resistors
between the values of 0.1 ohms
to 99 Mohms.

The 5 Band resistor colour code 
consists of 5 bands. Bands 1-3 are the
significant digits.  Band 4 is the 
Multiplier.  Band 5 is the tolerance.
The 5 band code caters for resistors
between the values of 1 ohm
to 999000 Mohms.


</source>
        <translation>
El código de colores de 4 bandas
consta de 4 bandas. Las bandas 1-2 son
las cifras significativas.  La banda 3
es el multiplicador.  La banda 4 es la
tolerancia. El código de 4 bandas
sirve para resistencias
de 0,1 ohmios a 99 Mohmios.

El código de colores de 5 bandas
consta de 5 bandas. Las bandas 1-3 son
las cifras significativas.  La banda 4
es el multiplicador.  La banda 5 es la
tolerancia. El código de 5 bandas
sirve para resistencias
de 1 ohmio a 999000 Mohmios.


</translation>
    </message>
    <message>
        <source>EN 60062:2005 Colour Table</source>
        <translation>Tabla de colores EN 60062:2005</translation>
    </message>
</context>
<context>
    <name>zorvane::ParallelWindow</name>
    <message>
        <source>RESISTORS IN PARALLEL</source>
        <translation>RESISTENCIAS EN PARALELO</translation>
    </message>
    <message>
        <source>RX = 1 / (1/R1 + 1/R2 + 1/R3 etc.)</source>
        <translation>RX = 1 / (1/R1 + 1/R2 + 1/R3 …)</translation>
    </message>
    <message>
        <source>FOR MULTIPLE RESISTORS</source>
        <translation>VARIAS RESISTENCIAS</translation>
    </message>
    <message>
        <source>RX = (R1 x R2) / (R1 + R2)</source>
        <translation>RX = (R1 x R2) / (R1 + R2)</translation>
    </message>
    <message>
        <source>FOR TWO RESISTORS ONLY</source>
        <translation>SOLO DOS RESISTENCIAS</translation>
    </message>
</context>
<context>
    <name>zorvane::QtUserPrompts</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zorvane::SideWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>zorvane::TForm1</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Crear imagen</translation>
    </message>
    <message>
        <source>Decode Unknown</source>
        <translation>Descifrar desconocida</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Mostrar tabla</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Resistors in &amp;Parallel...</source>
        <translation>Resistencias en &amp;paralelo...</translation>
    </message>
    <message>
        <source>Body Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>Resistor picture</source>
        <translation>Imagen de la resistencia</translation>
    </message>
    <message>
        <source>New Value</source>
        <translation>Nuevo valor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>4 Band ( 3+Tol )</source>
        <translation>4 bandas 3+Tol</translation>
    </message>
    <message>
        <source>5 Band ( 4+Tol )</source>
        <translation>5 bandas 4+Tol</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;CERRAR</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::BandRows</name>
    <message>
        <source>Band &amp;%1</source>
        <translation>Banda &amp;%1</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::CameraChoice</name>
    <message>
        <source>C&amp;amera</source>
        <translation>Cá&amp;mara</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagada</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::CodePage</name>
    <message>
        <source>4K7, 4.7k, 4700 or 4.7 kΩ</source>
        <translation>4K7, 4.7k, 4700 o 4.7 kΩ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Cuerpo</translation>
    </message>
    <message>
        <source>&amp;Neutral</source>
        <translation>&amp;Neutro</translation>
    </message>
    <message>
        <source>B&amp;lue</source>
        <translation>A&amp;zul</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Valor</translation>
    </message>
    <message>
        <source>&amp;Bands</source>
        <translation>&amp;Bandas</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Tolerancia</translation>
    </message>
    <message>
        <source>Temperature co&amp;efficient</source>
        <translation>Coeficiente de t&amp;emperatura</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>Reads as</source>
        <translation>Se lee</translation>
    </message>
    <message>
        <source>Letter notation</source>
        <translation>Notación RKM</translation>
    </message>
    <message>
        <source>Tolerance range</source>
        <translation>Margen de tolerancia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>±20% (no band)</source>
        <translation>±20% (sin banda)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::CombinationsPage</name>
    <message>
        <source>1K234, 1.234k or 1234</source>
        <translation>1K234, 1.234k o 1234</translation>
    </message>
    <message>
        <source>My stock</source>
        <translation>Mis existencias</translation>
    </message>
    <message>
        <source> parts</source>
        <translation> resistencias</translation>
    </message>
    <message>
        <source>&amp;Target</source>
        <translation>&amp;Objetivo</translation>
    </message>
    <message>
        <source>&amp;Parts from</source>
        <translation>&amp;Resistencias de</translation>
    </message>
    <message>
        <source>At &amp;most</source>
        <translation>Como &amp;máximo</translation>
    </message>
    <message>
        <source>One value a line: 4K7, 4.7k or 4700 # a comment</source>
        <translation>Un valor por línea: 4K7, 4.7k o 4700 # comentario</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Stock list</source>
        <translation>Lista de &amp;existencias</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Nearest networks for </source>
        <translation>Redes más cercanas a </translation>
    </message>
    <message>
        <source>Load Stock List</source>
        <translation>Abrir lista de existencias</translation>
    </message>
    <message>
        <source>Save Stock List</source>
        <translation>Guardar lista de existencias</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::DividerPage</name>
    <message>
        <source>One part per leg</source>
        <translation>Una resistencia por rama</translation>
    </message>
    <message>
        <source>Up to two parts per leg</source>
        <translation>Hasta dos resistencias por rama</translation>
    </message>
    <message>
        <source>A ratio &amp;wanted</source>
        <translation>&amp;Relación buscada</translation>
    </message>
    <message>
        <source>&amp;Voltages given</source>
        <translation>&amp;Tensiones dadas</translation>
    </message>
    <message>
        <source>&amp;Ratio</source>
        <translation>Re&amp;lación</translation>
    </message>
    <message>
        <source>V&amp;in</source>
        <translation>V&amp;in</translation>
    </message>
    <message>
        <source>V&amp;out</source>
        <translation>V&amp;out</translation>
    </message>
    <message>
        <source>&amp;Series</source>
        <translation>&amp;Serie</translation>
    </message>
    <message>
        <source>&amp;Impedance</source>
        <translation>Im&amp;pedancia</translation>
    </message>
    <message>
        <source>S&amp;pread</source>
        <translation>&amp;Dispersión</translation>
    </message>
    <message>
        <source>The ratio is a number between 0 and 1, such as 0.66.</source>
        <translation>La relación es un número entre 0 y 1, como 0.66.</translation>
    </message>
    <message>
        <source>Vin and Vout are voltages, such as 5 and 3.3.</source>
        <translation>Vin y Vout son tensiones, como 5 y 3.3.</translation>
    </message>
    <message>
        <source>The impedance must be a resistance above 0 ohm.</source>
        <translation>La impedancia debe ser una resistencia mayor que 0 ohmios.</translation>
    </message>
    <message>
        <source>None keeps R1 + R2 </source>
        <translation>Ninguno mantiene R1 + R2 </translation>
    </message>
    <message>
        <source>Vout %1 V</source>
        <translation>Vout %1 V</translation>
    </message>
    <message>
        <source>Ratio %1</source>
        <translation>Relación %1</translation>
    </message>
    <message>
        <source>Power: R1 %1; R2 %2</source>
        <translation>Potencia: R1 %1; R2 %2</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::DividerSchematic</name>
    <message>
        <source>Divider schematic</source>
        <translation>Esquema del divisor</translation>
    </message>
    <message>
        <source>Vin at the top, R1, the Vout tap, R2, ground at the bottom</source>
        <translation>Vin arriba, R1, la toma Vout, R2, masa abajo</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::LabelPreview</name>
    <message>
        <source>Page preview</source>
        <translation>Vista previa de la página</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::LabelsPage</name>
    <message>
        <source>1 label on 1 page</source>
        <translation>1 etiqueta en 1 página</translation>
    </message>
    <message>
        <source>%1 labels on 1 page</source>
        <translation>%1 etiquetas en 1 página</translation>
    </message>
    <message>
        <source>%1 labels on %2 pages</source>
        <translation>%1 etiquetas en %2 páginas</translation>
    </message>
    <message>
        <source>1 value of the list lies outside From and To, %1 to %2, and is left out.</source>
        <translation>1 valor de la lista queda fuera de Desde y Hasta, %1 a %2, y se omite.</translation>
    </message>
    <message>
        <source>%1 values of the list lie outside From and To, %2 to %3, and are left out.</source>
        <translation>%1 valores de la lista quedan fuera de Desde y Hasta, %2 a %3, y se omiten.</translation>
    </message>
    <message>
        <source>Values list</source>
        <translation>Lista de valores</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Valores</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>&amp;Bands</source>
        <translation>&amp;Bandas</translation>
    </message>
    <message>
        <source>S&amp;heet</source>
        <translation>H&amp;oja</translation>
    </message>
    <message>
        <source>&amp;Offset</source>
        <translation>Des&amp;plazamiento</translation>
    </message>
    <message>
        <source>One value a line: 4K7, 4.7k or 4700 # a comment</source>
        <translation>Un valor por línea: 4K7, 4.7k o 4700 # comentario</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Values &amp;list</source>
        <translation>&amp;Lista de valores</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Guardar &amp;en PDF...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Load Values List</source>
        <translation>Abrir lista de valores</translation>
    </message>
    <message>
        <source>Save Values List</source>
        <translation>Guardar lista de valores</translation>
    </message>
    <message>
        <source>Save Labels</source>
        <translation>Guardar etiquetas</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>Print Labels</source>
        <translation>Imprimir etiquetas</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::ListFiles</name>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 no se puede escribir: %2.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::ModuleLibrary</name>
    <message>
        <source>no file was given</source>
        <translation>no se indicó ningún archivo</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::NearestPage</name>
    <message>
        <source>Nearest</source>
        <translation>Más cercano</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Por debajo</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Por encima</translation>
    </message>
    <message>
        <source>4K8, 4.8k or 4800</source>
        <translation>4K8, 4.8k o 4800</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Valor</translation>
    </message>
    <message>
        <source>&amp;Series</source>
        <translation>&amp;Serie</translation>
    </message>
    <message>
        <source>Standard value</source>
        <translation>Valor normalizado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::NetworkPartsView</name>
    <message>
        <source>(no band code)</source>
        <translation>(sin código de colores)</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoModuleLoader</name>
    <message>
        <source>The photo reader cannot be loaded: %1.</source>
        <translation>No se puede cargar el lector de fotos: %1.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoPage</name>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.JPG *.JPEG *.PNG *.BMP *.WEBP *.TIF *.TIFF);;All files (*)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.JPG *.JPEG *.PNG *.BMP *.WEBP *.TIF *.TIFF);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Invertir</translation>
    </message>
    <message>
        <source>Read the bands from the other end</source>
        <translation>Leer las bandas desde el otro extremo</translation>
    </message>
    <message>
        <source>Open in &amp;Colour Code</source>
        <translation>Abrir en &amp;Código de colores</translation>
    </message>
    <message>
        <source>Correct the chosen reading&apos;s bands on the Colour Code page</source>
        <translation>Corregir las bandas de la lectura elegida en la página Código de colores</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>P&amp;hoto</source>
        <translation>&amp;Foto</translation>
    </message>
    <message>
        <source>Drag either end of the body to read along another line; in the photo, Space chooses an end and the arrow keys move it.</source>
        <translation>Arrastre cualquier extremo del cuerpo para leer a lo largo de otra línea; en la foto, Espacio elige un extremo y las flechas lo mueven.</translation>
    </message>
    <message>
        <source>Open a Photo</source>
        <translation>Abrir una foto</translation>
    </message>
    <message>
        <source>The pasted picture</source>
        <translation>La imagen pegada</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>El portapapeles no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>The dropped picture</source>
        <translation>La imagen soltada</translation>
    </message>
    <message>
        <source>Hold the part still under the camera.</source>
        <translation>Mantenga la pieza quieta bajo la cámara.</translation>
    </message>
    <message>
        <source>&amp;Freeze</source>
        <translation>Co&amp;ngelar</translation>
    </message>
    <message>
        <source>Keep this picture and its reading (Space)</source>
        <translation>Conservar esta imagen y su lectura (Espacio)</translation>
    </message>
    <message>
        <source>&amp;Save Photo...</source>
        <translation>&amp;Guardar foto...</translation>
    </message>
    <message>
        <source>Save the frozen picture as a JPEG or PNG file</source>
        <translation>Guardar la imagen congelada como archivo JPEG o PNG</translation>
    </message>
    <message>
        <source>Un&amp;freeze</source>
        <translation>Desco&amp;ngelar</translation>
    </message>
    <message>
        <source>The camera “%1” cannot be opened.</source>
        <translation>No se puede abrir la cámara «%1».</translation>
    </message>
    <message>
        <source>Steady: %1</source>
        <translation>Estable: %1</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoSaving</name>
    <message>
        <source>JPEG photo (*.jpg *.jpeg)</source>
        <translation>Foto JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>The photo cannot be saved as “%1”: %2.</source>
        <translation>La foto no se puede guardar como «%1»: %2.</translation>
    </message>
    <message>
        <source>Save Photo</source>
        <translation>Guardar foto</translation>
    </message>
    <message>
        <source>The photo cannot be saved as “%1”: only JPEG and PNG files are written.</source>
        <translation>La foto no se puede guardar como «%1»: solo se escriben archivos JPEG y PNG.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoView</name>
    <message>
        <source>The first end of the body is chosen.</source>
        <translation>El primer extremo del cuerpo está elegido.</translation>
    </message>
    <message>
        <source>The second end of the body is chosen.</source>
        <translation>El segundo extremo del cuerpo está elegido.</translation>
    </message>
    <message>
        <source>Space chooses the other end; the arrow keys move it.</source>
        <translation>Espacio elige el otro extremo; las flechas lo mueven.</translation>
    </message>
    <message>
        <source>Open a photo of one resistor, paste one or drop one here.</source>
        <translation>Abra una foto de una resistencia, pegue una o suéltela aquí.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PictureSaving</name>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::ReadingRows</name>
    <message>
        <source>%1% sure</source>
        <translation>%1% seguro</translation>
    </message>
    <message>
        <source>Rea&amp;dings</source>
        <translation>Lect&amp;uras</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4</source>
        <translation>%1, %2: %3, %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::SmdPage</name>
    <message>
        <source>3 digits</source>
        <translation>3 cifras</translation>
    </message>
    <message>
        <source>4 digits</source>
        <translation>4 cifras</translation>
    </message>
    <message>
        <source>letter notation</source>
        <translation>notación RKM</translation>
    </message>
    <message>
        <source>Read a marking</source>
        <translation>Leer un marcado</translation>
    </message>
    <message>
        <source>472, 4R7, 4701 or 01C</source>
        <translation>472, 4R7, 4701 o 01C</translation>
    </message>
    <message>
        <source>&amp;Marking</source>
        <translation>&amp;Marcado</translation>
    </message>
    <message>
        <source>Reads as</source>
        <translation>Se lee</translation>
    </message>
    <message>
        <source>Also reads as</source>
        <translation>También se lee</translation>
    </message>
    <message>
        <source>Mark a value</source>
        <translation>Marcar un valor</translation>
    </message>
    <message>
        <source>4K7, 4.7k or 4700</source>
        <translation>4K7, 4.7k o 4700</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Valor</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::SystemCameras</name>
    <message>
        <source>The camera stopped: %1.</source>
        <translation>La cámara se detuvo: %1.</translation>
    </message>
    <message>
        <source>The camera “%1” was unplugged.</source>
        <translation>La cámara «%1» se desconectó.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::WorkbenchPages</name>
    <message>
        <source>Colour &amp;Code...</source>
        <translation>&amp;Código de colores...</translation>
    </message>
    <message>
        <source>&amp;SMD Marking...</source>
        <translation>Marcado &amp;SMD...</translation>
    </message>
    <message>
        <source>&amp;Nearest Value...</source>
        <translation>Valor &amp;normalizado más cercano...</translation>
    </message>
    <message>
        <source>Com&amp;binations...</source>
        <translation>Com&amp;binaciones...</translation>
    </message>
    <message>
        <source>&amp;Divider...</source>
        <translation>&amp;Divisor de tensión...</translation>
    </message>
    <message>
        <source>Drawer &amp;Labels...</source>
        <translation>Etiquetas de ca&amp;jón...</translation>
    </message>
    <message>
        <source>&amp;Read a Photo...</source>
        <translation>&amp;Leer una foto...</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::WorkbenchWindow</name>
    <message>
        <source>Zorvane Tools</source>
        <translation>Herramientas de Zorvane</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
</TS>
