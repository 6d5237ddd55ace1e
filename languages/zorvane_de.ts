<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Library</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silber</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>gold</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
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
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Tolerance 5%</source>
        <translation>Toleranz 5%</translation>
    </message>
    <message>
        <source>Tolerence 10%</source>
        <translation>Toleranz 10%</translation>
    </message>
    <message>
        <source>Tolerance 10%</source>
        <translation>Toleranz 10%</translation>
    </message>
    <message>
        <source>Tolerance 1%</source>
        <translation>Toleranz 1%</translation>
    </message>
    <message>
        <source>Tolerance 2%</source>
        <translation>Toleranz 2%</translation>
    </message>
    <message>
        <source>Enter Resistor Value</source>
        <translation>Widerstandswert eingeben</translation>
    </message>
    <message>
        <source>Use R K or M
In place of the Decimal point
 EG= 4R7 5K6 1M2 etc</source>
        <translation>R, K oder M
anstelle des Dezimalzeichens
 z. B. 4R7 5K6 1M2 usw.</translation>
    </message>
    <message>
        <source>INVALID VALUE</source>
        <translation>UNGÜLTIGER WERT</translation>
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
        <translation>%1 UNGÜLTIGER WERT
R, K ODER M MUSS ANSTELLE
DES DEZIMALZEICHENS STEHEN.

Z. B. R47 470R 4K7 4M7 USW.

4-RING-WIDERSTÄNDE SIND NUR
ZWISCHEN R01 UND M99 GÜLTIG

5-RING-WIDERSTÄNDE SIND NUR
ZWISCHEN 1R UND 999000M GÜLTIG.</translation>
    </message>
    <message>
        <source>no bands</source>
        <translation>keine Ringe</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Click First Colour</source>
        <translation>Erste Farbe klicken</translation>
    </message>
    <message>
        <source>Click Second Colour</source>
        <translation>Zweite Farbe klicken</translation>
    </message>
    <message>
        <source>Click Third Colour</source>
        <translation>Dritte Farbe klicken</translation>
    </message>
    <message>
        <source>Click Forth Colour</source>
        <translation>Vierte Farbe klicken</translation>
    </message>
    <message>
        <source>Click Last Colour</source>
        <translation>Letzte Farbe klicken</translation>
    </message>
    <message>
        <source>3 Band + Tol</source>
        <translation>3 Ringe + Tol</translation>
    </message>
    <message>
        <source>4 Band + Tol</source>
        <translation>4 Ringe + Tol</translation>
    </message>
    <message>
        <source>1 band</source>
        <translation>1 Ring</translation>
    </message>
    <message>
        <source>%1 bands</source>
        <translation>%1 Ringe</translation>
    </message>
    <message>
        <source>3 bands have no tolerance band and stand for 20%, not %1.</source>
        <translation>3 Ringe haben keinen Toleranzring und stehen für 20%, nicht für %1.</translation>
    </message>
    <message>
        <source>20% is shown by leaving the tolerance band out, that is by 3 bands.</source>
        <translation>20% zeigt man durch Weglassen des Toleranzrings, also mit 3 Ringen.</translation>
    </message>
    <message>
        <source>No band colour stands for a tolerance of %1; the tolerances are %2.</source>
        <translation>Keine Ringfarbe steht für eine Toleranz von %1; die Toleranzen sind %2.</translation>
    </message>
    <message>
        <source>A resistor has 1, 3, 4, 5 or 6 bands, not %1.</source>
        <translation>Ein Widerstand hat 1, 3, 4, 5 oder 6 Ringe, nicht %1.</translation>
    </message>
    <message>
        <source>A resistance cannot be negative.</source>
        <translation>Ein Widerstand kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>1 band is the zero-ohm link; %1 needs 3 bands or more.</source>
        <translation>1 Ring ist die Nullohm-Brücke; %1 braucht 3 Ringe oder mehr.</translation>
    </message>
    <message>
        <source>Zero ohm is shown by 1 black band, not by %1.</source>
        <translation>Null Ohm zeigt 1 schwarzer Ring, nicht %1.</translation>
    </message>
    <message>
        <source>The zero-ohm link has no tolerance band.</source>
        <translation>Die Nullohm-Brücke hat keinen Toleranzring.</translation>
    </message>
    <message>
        <source>A temperature coefficient needs 6 bands, not %1.</source>
        <translation>Ein Temperaturkoeffizient braucht 6 Ringe, nicht %1.</translation>
    </message>
    <message>
        <source>6 bands need a temperature coefficient.</source>
        <translation>6 Ringe brauchen einen Temperaturkoeffizienten.</translation>
    </message>
    <message>
        <source>No band colour stands for %1 ppm/K; the coefficients are %2.</source>
        <translation>Keine Ringfarbe steht für %1 ppm/K; die Koeffizienten sind %2.</translation>
    </message>
    <message>
        <source>%1 show nothing below %2, so not %3.</source>
        <translation>%1 zeigen nichts unter %2, also nicht %3.</translation>
    </message>
    <message>
        <source>%1 show nothing above %2, so not %3.</source>
        <translation>%1 zeigen nichts über %2, also nicht %3.</translation>
    </message>
    <message>
        <source>%1 show %2 significant figures, so not %3; the nearest values they show are %4 and %5.</source>
        <translation>%1 zeigen %2 geltende Ziffern, also nicht %3; die nächsten Werte, die sie zeigen, sind %4 und %5.</translation>
    </message>
    <message>
        <source>Band %1 is %2, which stands for no digit.</source>
        <translation>Ring %1 ist %2 und steht für keine Ziffer.</translation>
    </message>
    <message>
        <source>Band %1 is %2, but the first digit is never 0 (one black band alone is the zero-ohm link).</source>
        <translation>Ring %1 ist %2, aber die erste Ziffer ist nie 0 (ein schwarzer Ring allein ist die Nullohm-Brücke).</translation>
    </message>
    <message>
        <source>Band 1 is %1, but a single band is the zero-ohm link, which is black.</source>
        <translation>Ring 1 ist %1, aber ein einzelner Ring ist die Nullohm-Brücke, und die ist schwarz.</translation>
    </message>
    <message>
        <source>Band %1 is %2, which stands for no tolerance.</source>
        <translation>Ring %1 ist %2 und steht für keine Toleranz.</translation>
    </message>
    <message>
        <source>Band %1 is %2, which stands for no temperature coefficient.</source>
        <translation>Ring %1 ist %2 und steht für keinen Temperaturkoeffizienten.</translation>
    </message>
    <message>
        <source>A nearest standard value needs a resistance above zero.</source>
        <translation>Ein nächster Normwert braucht einen Widerstand über null.</translation>
    </message>
    <message>
        <source>%1 could be mega or milli: write %2M for megohm or %2 mΩ for milliohm.</source>
        <translation>%1 kann Mega oder Milli sein: %2M für Megaohm oder %2 mΩ für Milliohm schreiben.</translation>
    </message>
    <message>
        <source>%1 is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm.</source>
        <translation>%1 ist kein Widerstandswert; als 4K7, R47, 4.7k oder 4700 Ohm schreiben.</translation>
    </message>
    <message>
        <source>%1 is not a whole number of milliohms from 0 to 999 gigaohm.</source>
        <translation>%1 ist keine ganze Zahl von Milliohm zwischen 0 und 999 Gigaohm.</translation>
    </message>
    <message>
        <source>The EIA-96 code %1 has the index %2, but the indices run from 01 to 96.</source>
        <translation>Der EIA-96-Code %1 hat den Index %2, aber die Indizes reichen von 01 bis 96.</translation>
    </message>
    <message>
        <source>The EIA-96 code %1 ends in %2, which is no multiplier letter (Z, Y or R, X or S, A, B or H, C, D, E, F).</source>
        <translation>Der EIA-96-Code %1 endet auf %2, und das ist kein Multiplikatorbuchstabe (Z, Y oder R, X oder S, A, B oder H, C, D, E, F).</translation>
    </message>
    <message>
        <source>The SMD code %1 holds %2; codes of %3 characters hold digits and at most one R.</source>
        <translation>Der SMD-Code %1 enthält %2; Codes mit %3 Zeichen enthalten Ziffern und höchstens ein R.</translation>
    </message>
    <message>
        <source>The SMD code %1 holds more than one R, but R stands for the one decimal point.</source>
        <translation>Der SMD-Code %1 enthält mehr als ein R, aber R steht für das eine Dezimalzeichen.</translation>
    </message>
    <message>
        <source>The SMD code is empty; a code has 3 or 4 characters.</source>
        <translation>Der SMD-Code ist leer; ein Code hat 3 oder 4 Zeichen.</translation>
    </message>
    <message>
        <source>The SMD code %1 has %2 characters; a code has 3 or 4.</source>
        <translation>Der SMD-Code %1 hat %2 Zeichen; ein Code hat 3 oder 4.</translation>
    </message>
    <message>
        <source>1 part</source>
        <translation>1 Widerstand</translation>
    </message>
    <message>
        <source>%1 parts</source>
        <translation>%1 Widerstände</translation>
    </message>
    <message>
        <source>(no band code)</source>
        <translation>(kein Farbcode)</translation>
    </message>
    <message>
        <source>The target must be above 0 ohm.</source>
        <translation>Der Zielwert muss über 0 Ohm liegen.</translation>
    </message>
    <message>
        <source>A divider&apos;s ratio lies between 0 and 1, not at %1.</source>
        <translation>Das Teilerverhältnis liegt zwischen 0 und 1, nicht bei %1.</translation>
    </message>
    <message>
        <source>The input voltage must be above 0 V, not %1 V.</source>
        <translation>Die Eingangsspannung muss über 0 V liegen, nicht bei %1 V.</translation>
    </message>
    <message>
        <source>The output voltage must lie between 0 V and the input&apos;s %1 V, not at %2 V.</source>
        <translation>Die Ausgangsspannung muss zwischen 0 V und den %1 V am Eingang liegen, nicht bei %2 V.</translation>
    </message>
    <message>
        <source>The output voltage, %1 V, is too small a part of the input&apos;s %2 V for a divider.</source>
        <translation>Die Ausgangsspannung von %1 V ist ein zu kleiner Teil der %2 V am Eingang für einen Spannungsteiler.</translation>
    </message>
    <message>
        <source>within a factor of %1 of %2</source>
        <translation>innerhalb eines Faktors %1 um %2</translation>
    </message>
    <message>
        <source>No divider of %1 values keeps R1 + R2 %2.</source>
        <translation>Kein Spannungsteiler aus %1-Werten hält R1 + R2 %2.</translation>
    </message>
    <message>
        <source>Warning: a part dissipates %1, more than the usual %2 resistor carries with a margin of two.</source>
        <translation>Warnung: Ein Widerstand setzt %1 um, mehr als ein üblicher %2-Widerstand mit doppelter Reserve verträgt.</translation>
    </message>
    <message>
        <source>%1 (needs %2)</source>
        <translation>%1 (braucht %2)</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>Line %1 of the stock list, %2, is not a resistance above zero.</source>
        <translation>Zeile %1 der Bestandsliste, %2, ist kein Widerstand über null.</translation>
    </message>
    <message>
        <source>The stock list names no resistor.</source>
        <translation>Die Bestandsliste nennt keinen Widerstand.</translation>
    </message>
    <message>
        <source>The stock list names more than %1 different values.</source>
        <translation>Die Bestandsliste nennt mehr als %1 verschiedene Werte.</translation>
    </message>
    <message>
        <source>No value to label between %1 and %2.</source>
        <translation>Zwischen %1 und %2 ist kein Wert zu beschriften.</translation>
    </message>
    <message>
        <source>Values list</source>
        <translation>Werteliste</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>No resistor was found in the photo.</source>
        <translation>Im Foto wurde kein Widerstand gefunden.</translation>
    </message>
    <message>
        <source>The resistor&apos;s bands could not be told apart.</source>
        <translation>Die Ringe des Widerstands ließen sich nicht unterscheiden.</translation>
    </message>
    <message>
        <source>The reading was stopped.</source>
        <translation>Das Lesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Not a JPEG, PNG, BMP, WebP or TIFF picture.</source>
        <translation>Kein JPEG-, PNG-, BMP-, WebP- oder TIFF-Bild.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its picture does.</source>
        <translation>Die Datei ist abgeschnitten: Sie endet vor ihrem Bild.</translation>
    </message>
    <message>
        <source>The picture is damaged and cannot be decoded.</source>
        <translation>Das Bild ist beschädigt und lässt sich nicht dekodieren.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The picture is %1 by %2 pixels, more than the %3 megapixels a photo may have.</source>
        <translation>Das Bild hat %1 mal %2 Pixel, mehr als die %3 Megapixel, die ein Foto haben darf.</translation>
    </message>
    <message>
        <source>The file is larger than the 1 GiB a photo may take.</source>
        <translation>Die Datei ist größer als das 1 GiB, das ein Foto belegen darf.</translation>
    </message>
</context>
<context>
    <name>zorvane::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Zorvane, by the Zorvane developers, is offered free of charge to members and prospective members of the electronics club.</source>
        <translation>Zorvane von den Zorvane-Entwicklern ist für Mitglieder und künftige Mitglieder des Elektronikclubs kostenlos.</translation>
    </message>
</context>
<context>
    <name>zorvane::ColourTableWindow</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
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
Der Farbcode mit 4 Ringen
besteht aus 4 Ringen. Ringe 1-2 sind die
geltenden Ziffern.  Ring 3 ist der
Multiplikator.  Ring 4 ist die Toleranz.
Der 4-Ring-Code reicht für Widerstände
zwischen 0,1 Ohm
und 99 MOhm.

Der Farbcode mit 5 Ringen
besteht aus 5 Ringen. Ringe 1-3 sind die
geltenden Ziffern.  Ring 4 ist der
Multiplikator.  Ring 5 ist die Toleranz.
Der 5-Ring-Code reicht für Widerstände
zwischen 1 Ohm
und 999000 MOhm.


</translation>
    </message>
    <message>
        <source>EN 60062:2005 Colour Table</source>
        <translation>EN 60062:2005 Farbcode-Tabelle</translation>
    </message>
</context>
<context>
    <name>zorvane::ParallelWindow</name>
    <message>
        <source>RESISTORS IN PARALLEL</source>
        <translation>PARALLELSCHALTUNG VON WIDERSTÄNDEN</translation>
    </message>
    <message>
        <source>RX = 1 / (1/R1 + 1/R2 + 1/R3 etc.)</source>
        <translation>RX = 1 / (1/R1 + 1/R2 + 1/R3 …)</translation>
    </message>
    <message>
        <source>FOR MULTIPLE RESISTORS</source>
        <translation>MEHRERE WIDERSTÄNDE</translation>
    </message>
    <message>
        <source>RX = (R1 x R2) / (R1 + R2)</source>
        <translation>RX = (R1 x R2) / (R1 + R2)</translation>
    </message>
    <message>
        <source>FOR TWO RESISTORS ONLY</source>
        <translation>NUR ZWEI WIDERSTÄNDE</translation>
    </message>
</context>
<context>
    <name>zorvane::QtUserPrompts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zorvane::SideWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Ende</translation>
    </message>
</context>
<context>
    <name>zorvane::TForm1</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Bild erzeugen</translation>
    </message>
    <message>
        <source>Decode Unknown</source>
        <translation>Unbekannten entschlüsseln</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Tabelle zeigen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Resistors in &amp;Parallel...</source>
        <translation>Widerstände &amp;parallel...</translation>
    </message>
    <message>
        <source>Body Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Akt. Wert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Resistor picture</source>
        <translation>Bild des Widerstands</translation>
    </message>
    <message>
        <source>New Value</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>4 Band ( 3+Tol )</source>
        <translation>4 Ringe (3+Tol)</translation>
    </message>
    <message>
        <source>5 Band ( 4+Tol )</source>
        <translation>5 Ringe (4+Tol)</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;ENDE</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::BandRows</name>
    <message>
        <source>Band &amp;%1</source>
        <translation>Ring &amp;%1</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::CameraChoice</name>
    <message>
        <source>C&amp;amera</source>
        <translation>&amp;Kamera</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::CodePage</name>
    <message>
        <source>4K7, 4.7k, 4700 or 4.7 kΩ</source>
        <translation>4K7, 4.7k, 4700 oder 4.7 kΩ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>&amp;Neutral</source>
        <translation>&amp;Neutral</translation>
    </message>
    <message>
        <source>B&amp;lue</source>
        <translation>B&amp;lau</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Wert</translation>
    </message>
    <message>
        <source>&amp;Bands</source>
        <translation>&amp;Ringe</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Toleranz</translation>
    </message>
    <message>
        <source>Temperature co&amp;efficient</source>
        <translation>Temperatur&amp;koeffizient</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>Reads as</source>
        <translation>Gesprochen</translation>
    </message>
    <message>
        <source>Letter notation</source>
        <translation>RKM-Schreibweise</translation>
    </message>
    <message>
        <source>Tolerance range</source>
        <translation>Toleranzbereich</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>±20% (no band)</source>
        <translation>±20% (kein Ring)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::CombinationsPage</name>
    <message>
        <source>1K234, 1.234k or 1234</source>
        <translation>1K234, 1.234k oder 1234</translation>
    </message>
    <message>
        <source>My stock</source>
        <translation>Mein Bestand</translation>
    </message>
    <message>
        <source> parts</source>
        <translation> Widerstände</translation>
    </message>
    <message>
        <source>&amp;Target</source>
        <translation>&amp;Ziel</translation>
    </message>
    <message>
        <source>&amp;Parts from</source>
        <translation>Widerstände &amp;aus</translation>
    </message>
    <message>
        <source>At &amp;most</source>
        <translation>&amp;Höchstens</translation>
    </message>
    <message>
        <source>One value a line: 4K7, 4.7k or 4700 # a comment</source>
        <translation>Ein Wert je Zeile: 4K7, 4.7k oder 4700 # Kommentar</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>Spei&amp;chern...</translation>
    </message>
    <message>
        <source>&amp;Stock list</source>
        <translation>&amp;Bestandsliste</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>Nearest networks for </source>
        <translation>Nächste Schaltungen für </translation>
    </message>
    <message>
        <source>Load Stock List</source>
        <translation>Bestandsliste laden</translation>
    </message>
    <message>
        <source>Save Stock List</source>
        <translation>Bestandsliste speichern</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::DividerPage</name>
    <message>
        <source>One part per leg</source>
        <translation>Ein Widerstand je Zweig</translation>
    </message>
    <message>
        <source>Up to two parts per leg</source>
        <translation>Bis zu zwei Widerstände je Zweig</translation>
    </message>
    <message>
        <source>A ratio &amp;wanted</source>
        <translation>&amp;Verhältnis gesucht</translation>
    </message>
    <message>
        <source>&amp;Voltages given</source>
        <translation>&amp;Spannungen gegeben</translation>
    </message>
    <message>
        <source>&amp;Ratio</source>
        <translation>Ve&amp;rhältnis</translation>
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
        <translation>E-R&amp;eihe</translation>
    </message>
    <message>
        <source>&amp;Impedance</source>
        <translation>Im&amp;pedanz</translation>
    </message>
    <message>
        <source>S&amp;pread</source>
        <translation>Sprei&amp;zung</translation>
    </message>
    <message>
        <source>The ratio is a number between 0 and 1, such as 0.66.</source>
        <translation>Das Verhältnis ist eine Zahl zwischen 0 und 1, etwa 0.66.</translation>
    </message>
    <message>
        <source>Vin and Vout are voltages, such as 5 and 3.3.</source>
        <translation>Vin und Vout sind Spannungen, etwa 5 und 3.3.</translation>
    </message>
    <message>
        <source>The impedance must be a resistance above 0 ohm.</source>
        <translation>Die Impedanz muss ein Widerstand über 0 Ohm sein.</translation>
    </message>
    <message>
        <source>None keeps R1 + R2 </source>
        <translation>Keiner hält R1 + R2 </translation>
    </message>
    <message>
        <source>Vout %1 V</source>
        <translation>Vout %1 V</translation>
    </message>
    <message>
        <source>Ratio %1</source>
        <translation>Verhältnis %1</translation>
    </message>
    <message>
        <source>Power: R1 %1; R2 %2</source>
        <translation>Leistung: R1 %1; R2 %2</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::DividerSchematic</name>
    <message>
        <source>Divider schematic</source>
        <translation>Schaltbild des Spannungsteilers</translation>
    </message>
    <message>
        <source>Vin at the top, R1, the Vout tap, R2, ground at the bottom</source>
        <translation>Vin oben, R1, der Abgriff Vout, R2, Masse unten</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::LabelPreview</name>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::LabelsPage</name>
    <message>
        <source>1 label on 1 page</source>
        <translation>1 Etikett auf 1 Seite</translation>
    </message>
    <message>
        <source>%1 labels on 1 page</source>
        <translation>%1 Etiketten auf 1 Seite</translation>
    </message>
    <message>
        <source>%1 labels on %2 pages</source>
        <translation>%1 Etiketten auf %2 Seiten</translation>
    </message>
    <message>
        <source>1 value of the list lies outside From and To, %1 to %2, and is left out.</source>
        <translation>1 Wert der Liste liegt außerhalb von Von und Bis, %1 bis %2, und wird ausgelassen.</translation>
    </message>
    <message>
        <source>%1 values of the list lie outside From and To, %2 to %3, and are left out.</source>
        <translation>%1 Werte der Liste liegen außerhalb von Von und Bis, %2 bis %3, und werden ausgelassen.</translation>
    </message>
    <message>
        <source>Values list</source>
        <translation>Werteliste</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Werte</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>&amp;Bands</source>
        <translation>&amp;Ringe</translation>
    </message>
    <message>
        <source>S&amp;heet</source>
        <translation>Bo&amp;gen</translation>
    </message>
    <message>
        <source>&amp;Offset</source>
        <translation>Ver&amp;satz</translation>
    </message>
    <message>
        <source>One value a line: 4K7, 4.7k or 4700 # a comment</source>
        <translation>Ein Wert je Zeile: 4K7, 4.7k oder 4700 # Kommentar</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>Spei&amp;chern...</translation>
    </message>
    <message>
        <source>Values &amp;list</source>
        <translation>Wer&amp;teliste</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>&amp;PDF speichern...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Load Values List</source>
        <translation>Werteliste laden</translation>
    </message>
    <message>
        <source>Save Values List</source>
        <translation>Werteliste speichern</translation>
    </message>
    <message>
        <source>Save Labels</source>
        <translation>Etiketten speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Print Labels</source>
        <translation>Etiketten drucken</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::ListFiles</name>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::ModuleLibrary</name>
    <message>
        <source>no file was given</source>
        <translation>keine Datei angegeben</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::NearestPage</name>
    <message>
        <source>Nearest</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Darunter</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Darüber</translation>
    </message>
    <message>
        <source>4K8, 4.8k or 4800</source>
        <translation>4K8, 4.8k oder 4800</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Wert</translation>
    </message>
    <message>
        <source>&amp;Series</source>
        <translation>E-&amp;Reihe</translation>
    </message>
    <message>
        <source>Standard value</source>
        <translation>Normwert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Ringe</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::NetworkPartsView</name>
    <message>
        <source>(no band code)</source>
        <translation>(kein Farbcode)</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoModuleLoader</name>
    <message>
        <source>The photo reader cannot be loaded: %1.</source>
        <translation>Der Fotoleser lässt sich nicht laden: %1.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoPage</name>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.JPG *.JPEG *.PNG *.BMP *.WEBP *.TIF *.TIFF);;All files (*)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.JPG *.JPEG *.PNG *.BMP *.WEBP *.TIF *.TIFF);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>Um&amp;drehen</translation>
    </message>
    <message>
        <source>Read the bands from the other end</source>
        <translation>Die Ringe vom anderen Ende her lesen</translation>
    </message>
    <message>
        <source>Open in &amp;Colour Code</source>
        <translation>In Farb&amp;code öffnen</translation>
    </message>
    <message>
        <source>Correct the chosen reading&apos;s bands on the Colour Code page</source>
        <translation>Die Ringe der gewählten Lesung auf der Seite Farbcode korrigieren</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Wird gelesen</translation>
    </message>
    <message>
        <source>P&amp;hoto</source>
        <translation>Fo&amp;to</translation>
    </message>
    <message>
        <source>Drag either end of the body to read along another line; in the photo, Space chooses an end and the arrow keys move it.</source>
        <translation>Ziehen Sie ein Ende des Körpers, um entlang einer anderen Linie zu lesen; im Foto wählt die Leertaste ein Ende, und die Pfeiltasten verschieben es.</translation>
    </message>
    <message>
        <source>Open a Photo</source>
        <translation>Foto öffnen</translation>
    </message>
    <message>
        <source>The pasted picture</source>
        <translation>Das eingefügte Bild</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>The dropped picture</source>
        <translation>Das abgelegte Bild</translation>
    </message>
    <message>
        <source>Hold the part still under the camera.</source>
        <translation>Halten Sie das Bauteil ruhig unter die Kamera.</translation>
    </message>
    <message>
        <source>&amp;Freeze</source>
        <translation>Stand&amp;bild</translation>
    </message>
    <message>
        <source>Keep this picture and its reading (Space)</source>
        <translation>Dieses Bild und seine Lesung festhalten (Leertaste)</translation>
    </message>
    <message>
        <source>&amp;Save Photo...</source>
        <translation>Foto &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the frozen picture as a JPEG or PNG file</source>
        <translation>Das Standbild als JPEG- oder PNG-Datei speichern</translation>
    </message>
    <message>
        <source>Un&amp;freeze</source>
        <translation>Live-&amp;Bild</translation>
    </message>
    <message>
        <source>The camera “%1” cannot be opened.</source>
        <translation>Die Kamera „%1“ lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Steady: %1</source>
        <translation>Stabil: %1</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoSaving</name>
    <message>
        <source>JPEG photo (*.jpg *.jpeg)</source>
        <translation>JPEG-Foto (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The photo cannot be saved as “%1”: %2.</source>
        <translation>Das Foto kann nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Save Photo</source>
        <translation>Foto speichern</translation>
    </message>
    <message>
        <source>The photo cannot be saved as “%1”: only JPEG and PNG files are written.</source>
        <translation>Das Foto kann nicht als „%1“ gespeichert werden: Nur JPEG- und PNG-Dateien werden geschrieben.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoView</name>
    <message>
        <source>The first end of the body is chosen.</source>
        <translation>Das erste Ende des Körpers ist gewählt.</translation>
    </message>
    <message>
        <source>The second end of the body is chosen.</source>
        <translation>Das zweite Ende des Körpers ist gewählt.</translation>
    </message>
    <message>
        <source>Space chooses the other end; the arrow keys move it.</source>
        <translation>Die Leertaste wählt das andere Ende, die Pfeiltasten verschieben es.</translation>
    </message>
    <message>
        <source>Open a photo of one resistor, paste one or drop one here.</source>
        <translation>Öffnen Sie ein Foto eines einzelnen Widerstands, fügen Sie eines ein oder legen Sie eines hier ab.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PictureSaving</name>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::ReadingRows</name>
    <message>
        <source>%1% sure</source>
        <translation>%1% sicher</translation>
    </message>
    <message>
        <source>Rea&amp;dings</source>
        <translation>Les&amp;ungen</translation>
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
        <translation>3 Ziffern</translation>
    </message>
    <message>
        <source>4 digits</source>
        <translation>4 Ziffern</translation>
    </message>
    <message>
        <source>letter notation</source>
        <translation>RKM-Schreibweise</translation>
    </message>
    <message>
        <source>Read a marking</source>
        <translation>Aufdruck lesen</translation>
    </message>
    <message>
        <source>472, 4R7, 4701 or 01C</source>
        <translation>472, 4R7, 4701 oder 01C</translation>
    </message>
    <message>
        <source>&amp;Marking</source>
        <translation>&amp;Aufdruck</translation>
    </message>
    <message>
        <source>Reads as</source>
        <translation>Bedeutet</translation>
    </message>
    <message>
        <source>Also reads as</source>
        <translation>Auch lesbar als</translation>
    </message>
    <message>
        <source>Mark a value</source>
        <translation>Wert kennzeichnen</translation>
    </message>
    <message>
        <source>4K7, 4.7k or 4700</source>
        <translation>4K7, 4.7k oder 4700</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Wert</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::SystemCameras</name>
    <message>
        <source>The camera stopped: %1.</source>
        <translation>Die Kamera ist ausgefallen: %1.</translation>
    </message>
    <message>
        <source>The camera “%1” was unplugged.</source>
        <translation>Die Kamera „%1“ wurde abgezogen.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::WorkbenchPages</name>
    <message>
        <source>Colour &amp;Code...</source>
        <translation>&amp;Farbcode...</translation>
    </message>
    <message>
        <source>&amp;SMD Marking...</source>
        <translation>&amp;SMD-Aufdruck...</translation>
    </message>
    <message>
        <source>&amp;Nearest Value...</source>
        <translation>&amp;Nächster Normwert...</translation>
    </message>
    <message>
        <source>Com&amp;binations...</source>
        <translation>&amp;Kombinationen...</translation>
    </message>
    <message>
        <source>&amp;Divider...</source>
        <translation>Spannungs&amp;teiler...</translation>
    </message>
    <message>
        <source>Drawer &amp;Labels...</source>
        <translation>Schubladen&amp;etiketten...</translation>
    </message>
    <message>
        <source>&amp;Read a Photo...</source>
        <translation>Foto &amp;lesen...</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::WorkbenchWindow</name>
    <message>
        <source>Zorvane Tools</source>
        <translation>Zorvane-Werkzeuge</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
</TS>
