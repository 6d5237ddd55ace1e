<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Library</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Tolerance 5%</source>
        <translation>Tolérance 5%</translation>
    </message>
    <message>
        <source>Tolerence 10%</source>
        <translation>Tolérance 10%</translation>
    </message>
    <message>
        <source>Tolerance 10%</source>
        <translation>Tolérance 10%</translation>
    </message>
    <message>
        <source>Tolerance 1%</source>
        <translation>Tolérance 1%</translation>
    </message>
    <message>
        <source>Tolerance 2%</source>
        <translation>Tolérance 2%</translation>
    </message>
    <message>
        <source>Enter Resistor Value</source>
        <translation>Valeur de la résistance</translation>
    </message>
    <message>
        <source>Use R K or M
In place of the Decimal point
 EG= 4R7 5K6 1M2 etc</source>
        <translation>Utilisez R, K ou M
à la place de la virgule
 ex. 4R7 5K6 1M2 etc.</translation>
    </message>
    <message>
        <source>INVALID VALUE</source>
        <translation>VALEUR INVALIDE</translation>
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
        <translation>%1 VALEUR INVALIDE
DOIT CONTENIR R, K OU M
À LA PLACE DE LA VIRGULE.

EX. R47 470R 4K7 4M7 ETC.

RÉSISTANCES À 4 ANNEAUX VALIDES
DE R01 À M99 SEULEMENT

RÉSISTANCES À 5 ANNEAUX VALIDES
DE 1R À 999000M SEULEMENT.</translation>
    </message>
    <message>
        <source>no bands</source>
        <translation>aucun anneau</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Click First Colour</source>
        <translation>Cliquez la 1re couleur</translation>
    </message>
    <message>
        <source>Click Second Colour</source>
        <translation>Cliquez la 2e couleur</translation>
    </message>
    <message>
        <source>Click Third Colour</source>
        <translation>Cliquez la 3e couleur</translation>
    </message>
    <message>
        <source>Click Forth Colour</source>
        <translation>Cliquez la 4e couleur</translation>
    </message>
    <message>
        <source>Click Last Colour</source>
        <translation>Cliquez la dernière</translation>
    </message>
    <message>
        <source>3 Band + Tol</source>
        <translation>3 anneaux + tol</translation>
    </message>
    <message>
        <source>4 Band + Tol</source>
        <translation>4 anneaux + tol</translation>
    </message>
    <message>
        <source>1 band</source>
        <translation>1 anneau</translation>
    </message>
    <message>
        <source>%1 bands</source>
        <translation>%1 anneaux</translation>
    </message>
    <message>
        <source>3 bands have no tolerance band and stand for 20%, not %1.</source>
        <translation>3 anneaux n&apos;ont pas d&apos;anneau de tolérance et valent 20%, pas %1.</translation>
    </message>
    <message>
        <source>20% is shown by leaving the tolerance band out, that is by 3 bands.</source>
        <translation>20% se marque en omettant l&apos;anneau de tolérance, donc avec 3 anneaux.</translation>
    </message>
    <message>
        <source>No band colour stands for a tolerance of %1; the tolerances are %2.</source>
        <translation>Aucune couleur d&apos;anneau ne vaut une tolérance de %1&#xa0;; les tolérances sont %2.</translation>
    </message>
    <message>
        <source>A resistor has 1, 3, 4, 5 or 6 bands, not %1.</source>
        <translation>Une résistance a 1, 3, 4, 5 ou 6 anneaux, pas %1.</translation>
    </message>
    <message>
        <source>A resistance cannot be negative.</source>
        <translation>Une résistance ne peut pas être négative.</translation>
    </message>
    <message>
        <source>1 band is the zero-ohm link; %1 needs 3 bands or more.</source>
        <translation>1 anneau est la résistance zéro ohm&#xa0;; %1 demande 3 anneaux ou plus.</translation>
    </message>
    <message>
        <source>Zero ohm is shown by 1 black band, not by %1.</source>
        <translation>Zéro ohm se marque par 1 anneau noir, pas par %1.</translation>
    </message>
    <message>
        <source>The zero-ohm link has no tolerance band.</source>
        <translation>La résistance zéro ohm n&apos;a pas d&apos;anneau de tolérance.</translation>
    </message>
    <message>
        <source>A temperature coefficient needs 6 bands, not %1.</source>
        <translation>Un coefficient de température demande 6 anneaux, pas %1.</translation>
    </message>
    <message>
        <source>6 bands need a temperature coefficient.</source>
        <translation>6 anneaux demandent un coefficient de température.</translation>
    </message>
    <message>
        <source>No band colour stands for %1 ppm/K; the coefficients are %2.</source>
        <translation>Aucune couleur d&apos;anneau ne vaut %1 ppm/K&#xa0;; les coefficients sont %2.</translation>
    </message>
    <message>
        <source>%1 show nothing below %2, so not %3.</source>
        <translation>%1 ne montrent rien en dessous de %2, donc pas %3.</translation>
    </message>
    <message>
        <source>%1 show nothing above %2, so not %3.</source>
        <translation>%1 ne montrent rien au-dessus de %2, donc pas %3.</translation>
    </message>
    <message>
        <source>%1 show %2 significant figures, so not %3; the nearest values they show are %4 and %5.</source>
        <translation>%1 montrent %2 chiffres significatifs, donc pas %3&#xa0;; les valeurs les plus proches qu&apos;ils montrent sont %4 et %5.</translation>
    </message>
    <message>
        <source>Band %1 is %2, which stands for no digit.</source>
        <translation>L&apos;anneau %1 est %2, qui ne vaut aucun chiffre.</translation>
    </message>
    <message>
        <source>Band %1 is %2, but the first digit is never 0 (one black band alone is the zero-ohm link).</source>
        <translation>L&apos;anneau %1 est %2, mais le premier chiffre n&apos;est jamais 0 (un anneau noir seul est la résistance zéro ohm).</translation>
    </message>
    <message>
        <source>Band 1 is %1, but a single band is the zero-ohm link, which is black.</source>
        <translation>L&apos;anneau 1 est %1, mais un anneau seul est la résistance zéro ohm, qui est noire.</translation>
    </message>
    <message>
        <source>Band %1 is %2, which stands for no tolerance.</source>
        <translation>L&apos;anneau %1 est %2, qui ne vaut aucune tolérance.</translation>
    </message>
    <message>
        <source>Band %1 is %2, which stands for no temperature coefficient.</source>
        <translation>L&apos;anneau %1 est %2, qui ne vaut aucun coefficient de température.</translation>
    </message>
    <message>
        <source>A nearest standard value needs a resistance above zero.</source>
        <translation>Une valeur normalisée la plus proche demande une résistance supérieure à zéro.</translation>
    </message>
    <message>
        <source>%1 could be mega or milli: write %2M for megohm or %2 mΩ for milliohm.</source>
        <translation>%1 peut être méga ou milli&#xa0;: écrivez %2M pour des mégohms ou %2 mΩ pour des milliohms.</translation>
    </message>
    <message>
        <source>%1 is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm.</source>
        <translation>%1 n&apos;est pas une résistance&#xa0;; écrivez-la 4K7, R47, 4.7k ou 4700 ohm.</translation>
    </message>
    <message>
        <source>%1 is not a whole number of milliohms from 0 to 999 gigaohm.</source>
        <translation>%1 n&apos;est pas un nombre entier de milliohms de 0 à 999 gigohms.</translation>
    </message>
    <message>
        <source>The EIA-96 code %1 has the index %2, but the indices run from 01 to 96.</source>
        <translation>Le code EIA-96 %1 a l&apos;indice %2, mais les indices vont de 01 à 96.</translation>
    </message>
    <message>
        <source>The EIA-96 code %1 ends in %2, which is no multiplier letter (Z, Y or R, X or S, A, B or H, C, D, E, F).</source>
        <translation>Le code EIA-96 %1 finit par %2, qui n&apos;est pas une lettre de multiplicateur (Z, Y ou R, X ou S, A, B ou H, C, D, E, F).</translation>
    </message>
    <message>
        <source>The SMD code %1 holds %2; codes of %3 characters hold digits and at most one R.</source>
        <translation>Le code CMS %1 contient %2&#xa0;; les codes de %3 caractères contiennent des chiffres et au plus un R.</translation>
    </message>
    <message>
        <source>The SMD code %1 holds more than one R, but R stands for the one decimal point.</source>
        <translation>Le code CMS %1 contient plus d&apos;un R, mais R tient lieu de l&apos;unique virgule.</translation>
    </message>
    <message>
        <source>The SMD code is empty; a code has 3 or 4 characters.</source>
        <translation>Le code CMS est vide&#xa0;; un code a 3 ou 4 caractères.</translation>
    </message>
    <message>
        <source>The SMD code %1 has %2 characters; a code has 3 or 4.</source>
        <translation>Le code CMS %1 a %2 caractères&#xa0;; un code en a 3 ou 4.</translation>
    </message>
    <message>
        <source>1 part</source>
        <translation>1 résistance</translation>
    </message>
    <message>
        <source>%1 parts</source>
        <translation>%1 résistances</translation>
    </message>
    <message>
        <source>(no band code)</source>
        <translation>(pas de code couleur)</translation>
    </message>
    <message>
        <source>The target must be above 0 ohm.</source>
        <translation>La cible doit dépasser 0 ohm.</translation>
    </message>
    <message>
        <source>A divider&apos;s ratio lies between 0 and 1, not at %1.</source>
        <translation>Le rapport d&apos;un diviseur est compris entre 0 et 1, pas %1.</translation>
    </message>
    <message>
        <source>The input voltage must be above 0 V, not %1 V.</source>
        <translation>La tension d&apos;entrée doit dépasser 0 V, pas %1 V.</translation>
    </message>
    <message>
        <source>The output voltage must lie between 0 V and the input&apos;s %1 V, not at %2 V.</source>
        <translation>La tension de sortie doit être comprise entre 0 V et les %1 V d&apos;entrée, pas %2 V.</translation>
    </message>
    <message>
        <source>The output voltage, %1 V, is too small a part of the input&apos;s %2 V for a divider.</source>
        <translation>La tension de sortie, %1 V, est une trop petite part des %2 V d&apos;entrée pour un diviseur.</translation>
    </message>
    <message>
        <source>within a factor of %1 of %2</source>
        <translation>à un facteur %1 près de %2</translation>
    </message>
    <message>
        <source>No divider of %1 values keeps R1 + R2 %2.</source>
        <translation>Aucun diviseur en valeurs %1 ne garde R1 + R2 %2.</translation>
    </message>
    <message>
        <source>Warning: a part dissipates %1, more than the usual %2 resistor carries with a margin of two.</source>
        <translation>Attention&#xa0;: une résistance dissipe %1, plus que ce qu&apos;une résistance usuelle de %2 supporte avec une marge de deux.</translation>
    </message>
    <message>
        <source>%1 (needs %2)</source>
        <translation>%1 (demande %2)</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>Line %1 of the stock list, %2, is not a resistance above zero.</source>
        <translation>La ligne %1 de la liste du stock, %2, n&apos;est pas une résistance supérieure à zéro.</translation>
    </message>
    <message>
        <source>The stock list names no resistor.</source>
        <translation>La liste du stock ne nomme aucune résistance.</translation>
    </message>
    <message>
        <source>The stock list names more than %1 different values.</source>
        <translation>La liste du stock nomme plus de %1 valeurs différentes.</translation>
    </message>
    <message>
        <source>No value to label between %1 and %2.</source>
        <translation>Aucune valeur à étiqueter entre %1 et %2.</translation>
    </message>
    <message>
        <source>Values list</source>
        <translation>Liste de valeurs</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>No resistor was found in the photo.</source>
        <translation>Aucune résistance n&apos;a été trouvée sur la photo.</translation>
    </message>
    <message>
        <source>The resistor&apos;s bands could not be told apart.</source>
        <translation>Les anneaux de la résistance n&apos;ont pas pu être distingués.</translation>
    </message>
    <message>
        <source>The reading was stopped.</source>
        <translation>La lecture a été arrêtée.</translation>
    </message>
    <message>
        <source>Not a JPEG, PNG, BMP, WebP or TIFF picture.</source>
        <translation>Ce n&apos;est pas une image JPEG, PNG, BMP, WebP ou TIFF.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its picture does.</source>
        <translation>Le fichier est tronqué&#xa0;: il se termine avant son image.</translation>
    </message>
    <message>
        <source>The picture is damaged and cannot be decoded.</source>
        <translation>L&apos;image est endommagée et ne peut pas être décodée.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The picture is %1 by %2 pixels, more than the %3 megapixels a photo may have.</source>
        <translation>L&apos;image fait %1 sur %2 pixels, plus que les %3 mégapixels permis pour une photo.</translation>
    </message>
    <message>
        <source>The file is larger than the 1 GiB a photo may take.</source>
        <translation>Le fichier dépasse le 1 Gio permis pour une photo.</translation>
    </message>
</context>
<context>
    <name>zorvane::AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Zorvane, by the Zorvane developers, is offered free of charge to members and prospective members of the electronics club.</source>
        <translation>Zorvane est offert gratuitement par ses développeurs aux membres et futurs membres du club d&apos;électronique.</translation>
    </message>
</context>
<context>
    <name>zorvane::ColourTableWindow</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multipl.</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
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
Le code des couleurs à 4 anneaux
compte 4 anneaux. Les anneaux 1-2 sont
les chiffres significatifs.  L&apos;anneau 3
est le multiplicateur.  L&apos;anneau 4 est
la tolérance. Le code à 4 anneaux
couvre les résistances
de 0,1 ohm à 99 Mohms.

Le code des couleurs à 5 anneaux
compte 5 anneaux. Les anneaux 1-3 sont
les chiffres significatifs.  L&apos;anneau 4
est le multiplicateur.  L&apos;anneau 5 est
la tolérance. Le code à 5 anneaux
couvre les résistances
de 1 ohm à 999000 Mohms.


</translation>
    </message>
    <message>
        <source>EN 60062:2005 Colour Table</source>
        <translation>Code des couleurs EN 60062:2005</translation>
    </message>
</context>
<context>
    <name>zorvane::ParallelWindow</name>
    <message>
        <source>RESISTORS IN PARALLEL</source>
        <translation>RÉSISTANCES EN PARALLÈLE</translation>
    </message>
    <message>
        <source>RX = 1 / (1/R1 + 1/R2 + 1/R3 etc.)</source>
        <translation>RX = 1 / (1/R1 + 1/R2 + 1/R3 …)</translation>
    </message>
    <message>
        <source>FOR MULTIPLE RESISTORS</source>
        <translation>PLUSIEURS RÉSISTANCES</translation>
    </message>
    <message>
        <source>RX = (R1 x R2) / (R1 + R2)</source>
        <translation>RX = (R1 x R2) / (R1 + R2)</translation>
    </message>
    <message>
        <source>FOR TWO RESISTORS ONLY</source>
        <translation>DEUX RÉSISTANCES</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zorvane::SideWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>zorvane::TForm1</name>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Créer l&apos;image</translation>
    </message>
    <message>
        <source>Decode Unknown</source>
        <translation>Décoder une inconnue</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Afficher le tableau</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Resistors in &amp;Parallel...</source>
        <translation>Résistances en &amp;parallèle...</translation>
    </message>
    <message>
        <source>Body Colour</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Val. actuelle</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Resistor picture</source>
        <translation>Image de la résistance</translation>
    </message>
    <message>
        <source>New Value</source>
        <translation>Nouvelle valeur</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>4 Band ( 3+Tol )</source>
        <translation>4 ann. (3+Tol)</translation>
    </message>
    <message>
        <source>5 Band ( 4+Tol )</source>
        <translation>5 ann. (4+Tol)</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;FERMER</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::BandRows</name>
    <message>
        <source>Band &amp;%1</source>
        <translation>Anneau &amp;%1</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::CameraChoice</name>
    <message>
        <source>C&amp;amera</source>
        <translation>Ca&amp;méra</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Éteinte</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::CodePage</name>
    <message>
        <source>4K7, 4.7k, 4700 or 4.7 kΩ</source>
        <translation>4K7, 4.7k, 4700 ou 4.7 kΩ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>&amp;Neutral</source>
        <translation>&amp;Neutre</translation>
    </message>
    <message>
        <source>B&amp;lue</source>
        <translation>B&amp;leu</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Valeur</translation>
    </message>
    <message>
        <source>&amp;Bands</source>
        <translation>&amp;Anneaux</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Tolérance</translation>
    </message>
    <message>
        <source>Temperature co&amp;efficient</source>
        <translation>Coefficient de t&amp;empérature</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Enregistrer l&apos;&amp;image...</translation>
    </message>
    <message>
        <source>Reads as</source>
        <translation>Se lit</translation>
    </message>
    <message>
        <source>Letter notation</source>
        <translation>Notation RKM</translation>
    </message>
    <message>
        <source>Tolerance range</source>
        <translation>Plage de tolérance</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>±20% (no band)</source>
        <translation>±20% (sans anneau)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::CombinationsPage</name>
    <message>
        <source>1K234, 1.234k or 1234</source>
        <translation>1K234, 1.234k ou 1234</translation>
    </message>
    <message>
        <source>My stock</source>
        <translation>Mon stock</translation>
    </message>
    <message>
        <source> parts</source>
        <translation> résistances</translation>
    </message>
    <message>
        <source>&amp;Target</source>
        <translation>&amp;Valeur cible</translation>
    </message>
    <message>
        <source>&amp;Parts from</source>
        <translation>&amp;Résistances de</translation>
    </message>
    <message>
        <source>At &amp;most</source>
        <translation>Au &amp;plus</translation>
    </message>
    <message>
        <source>One value a line: 4K7, 4.7k or 4700 # a comment</source>
        <translation>Une valeur par ligne&#xa0;: 4K7, 4.7k ou 4700 # commentaire</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Stock list</source>
        <translation>Liste du &amp;stock</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Nearest networks for </source>
        <translation>Montages les plus proches de </translation>
    </message>
    <message>
        <source>Load Stock List</source>
        <translation>Ouvrir une liste de stock</translation>
    </message>
    <message>
        <source>Save Stock List</source>
        <translation>Enregistrer la liste de stock</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::DividerPage</name>
    <message>
        <source>One part per leg</source>
        <translation>Une résistance par branche</translation>
    </message>
    <message>
        <source>Up to two parts per leg</source>
        <translation>Jusqu&apos;à deux résistances par branche</translation>
    </message>
    <message>
        <source>A ratio &amp;wanted</source>
        <translation>&amp;Rapport voulu</translation>
    </message>
    <message>
        <source>&amp;Voltages given</source>
        <translation>&amp;Tensions données</translation>
    </message>
    <message>
        <source>&amp;Ratio</source>
        <translation>R&amp;apport</translation>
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
        <translation>&amp;Série</translation>
    </message>
    <message>
        <source>&amp;Impedance</source>
        <translation>Im&amp;pédance</translation>
    </message>
    <message>
        <source>S&amp;pread</source>
        <translation>É&amp;cart</translation>
    </message>
    <message>
        <source>The ratio is a number between 0 and 1, such as 0.66.</source>
        <translation>Le rapport est un nombre entre 0 et 1, par exemple 0.66.</translation>
    </message>
    <message>
        <source>Vin and Vout are voltages, such as 5 and 3.3.</source>
        <translation>Vin et Vout sont des tensions, par exemple 5 et 3.3.</translation>
    </message>
    <message>
        <source>The impedance must be a resistance above 0 ohm.</source>
        <translation>L&apos;impédance doit être une résistance supérieure à 0 ohm.</translation>
    </message>
    <message>
        <source>None keeps R1 + R2 </source>
        <translation>Aucun ne garde R1 + R2 </translation>
    </message>
    <message>
        <source>Vout %1 V</source>
        <translation>Vout %1 V</translation>
    </message>
    <message>
        <source>Ratio %1</source>
        <translation>Rapport %1</translation>
    </message>
    <message>
        <source>Power: R1 %1; R2 %2</source>
        <translation>Puissance&#xa0;: R1 %1&#xa0;; R2 %2</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::DividerSchematic</name>
    <message>
        <source>Divider schematic</source>
        <translation>Schéma du diviseur</translation>
    </message>
    <message>
        <source>Vin at the top, R1, the Vout tap, R2, ground at the bottom</source>
        <translation>Vin en haut, R1, la prise Vout, R2, la masse en bas</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::LabelPreview</name>
    <message>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::LabelsPage</name>
    <message>
        <source>1 label on 1 page</source>
        <translation>1 étiquette sur 1 page</translation>
    </message>
    <message>
        <source>%1 labels on 1 page</source>
        <translation>%1 étiquettes sur 1 page</translation>
    </message>
    <message>
        <source>%1 labels on %2 pages</source>
        <translation>%1 étiquettes sur %2 pages</translation>
    </message>
    <message>
        <source>1 value of the list lies outside From and To, %1 to %2, and is left out.</source>
        <translation>1 valeur de la liste est hors de De et Jusqu’à, %1 à %2, et est omise.</translation>
    </message>
    <message>
        <source>%1 values of the list lie outside From and To, %2 to %3, and are left out.</source>
        <translation>%1 valeurs de la liste sont hors de De et Jusqu’à, %2 à %3, et sont omises.</translation>
    </message>
    <message>
        <source>Values list</source>
        <translation>Liste de valeurs</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Valeurs</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;De</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Jusqu’à</translation>
    </message>
    <message>
        <source>&amp;Bands</source>
        <translation>&amp;Anneaux</translation>
    </message>
    <message>
        <source>S&amp;heet</source>
        <translation>&amp;Feuille</translation>
    </message>
    <message>
        <source>&amp;Offset</source>
        <translation>Déca&amp;lage</translation>
    </message>
    <message>
        <source>One value a line: 4K7, 4.7k or 4700 # a comment</source>
        <translation>Une valeur par ligne&#xa0;: 4K7, 4.7k ou 4700 # commentaire</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Values &amp;list</source>
        <translation>Liste de valeu&amp;rs</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Enre&amp;gistrer le PDF...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Load Values List</source>
        <translation>Ouvrir une liste de valeurs</translation>
    </message>
    <message>
        <source>Save Values List</source>
        <translation>Enregistrer la liste de valeurs</translation>
    </message>
    <message>
        <source>Save Labels</source>
        <translation>Enregistrer les étiquettes</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Print Labels</source>
        <translation>Imprimer les étiquettes</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::ListFiles</name>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::ModuleLibrary</name>
    <message>
        <source>no file was given</source>
        <translation>aucun fichier n&apos;a été donné</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::NearestPage</name>
    <message>
        <source>Nearest</source>
        <translation>La plus proche</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>En dessous</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>4K8, 4.8k or 4800</source>
        <translation>4K8, 4.8k ou 4800</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Valeur</translation>
    </message>
    <message>
        <source>&amp;Series</source>
        <translation>&amp;Série</translation>
    </message>
    <message>
        <source>Standard value</source>
        <translation>Valeur normalisée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Anneaux</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::NetworkPartsView</name>
    <message>
        <source>(no band code)</source>
        <translation>(pas de code couleur)</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoModuleLoader</name>
    <message>
        <source>The photo reader cannot be loaded: %1.</source>
        <translation>Le lecteur de photos ne peut pas être chargé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoPage</name>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.JPG *.JPEG *.PNG *.BMP *.WEBP *.TIF *.TIFF);;All files (*)</source>
        <translation>Photos (*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.JPG *.JPEG *.PNG *.BMP *.WEBP *.TIF *.TIFF);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>Read the bands from the other end</source>
        <translation>Lire les anneaux depuis l&apos;autre bout</translation>
    </message>
    <message>
        <source>Open in &amp;Colour Code</source>
        <translation>Ouvrir dans &amp;Code couleur</translation>
    </message>
    <message>
        <source>Correct the chosen reading&apos;s bands on the Colour Code page</source>
        <translation>Corriger les anneaux de la lecture choisie sur la page Code couleur</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>P&amp;hoto</source>
        <translation>P&amp;hoto</translation>
    </message>
    <message>
        <source>Drag either end of the body to read along another line; in the photo, Space chooses an end and the arrow keys move it.</source>
        <translation>Faites glisser l&apos;un des bouts du corps pour lire le long d&apos;une autre ligne&#xa0;; dans la photo, Espace choisit un bout et les flèches le déplacent.</translation>
    </message>
    <message>
        <source>Open a Photo</source>
        <translation>Ouvrir une photo</translation>
    </message>
    <message>
        <source>The pasted picture</source>
        <translation>L&apos;image collée</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Le presse-papiers ne contient aucune image.</translation>
    </message>
    <message>
        <source>The dropped picture</source>
        <translation>L&apos;image déposée</translation>
    </message>
    <message>
        <source>Hold the part still under the camera.</source>
        <translation>Tenez la pièce immobile sous la caméra.</translation>
    </message>
    <message>
        <source>&amp;Freeze</source>
        <translation>&amp;Figer</translation>
    </message>
    <message>
        <source>Keep this picture and its reading (Space)</source>
        <translation>Garder cette image et sa lecture (Espace)</translation>
    </message>
    <message>
        <source>&amp;Save Photo...</source>
        <translation>&amp;Enregistrer la photo...</translation>
    </message>
    <message>
        <source>Save the frozen picture as a JPEG or PNG file</source>
        <translation>Enregistrer l’image figée dans un fichier JPEG ou PNG</translation>
    </message>
    <message>
        <source>Un&amp;freeze</source>
        <translation>Dé&amp;figer</translation>
    </message>
    <message>
        <source>The camera “%1” cannot be opened.</source>
        <translation>La caméra «&#xa0;%1&#xa0;» ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>Steady: %1</source>
        <translation>Stable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoSaving</name>
    <message>
        <source>JPEG photo (*.jpg *.jpeg)</source>
        <translation>Photo JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The photo cannot be saved as “%1”: %2.</source>
        <translation>La photo ne peut pas être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Save Photo</source>
        <translation>Enregistrer la photo</translation>
    </message>
    <message>
        <source>The photo cannot be saved as “%1”: only JPEG and PNG files are written.</source>
        <translation>La photo ne peut pas être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: seuls des fichiers JPEG et PNG sont écrits.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PhotoView</name>
    <message>
        <source>The first end of the body is chosen.</source>
        <translation>Le premier bout du corps est choisi.</translation>
    </message>
    <message>
        <source>The second end of the body is chosen.</source>
        <translation>Le second bout du corps est choisi.</translation>
    </message>
    <message>
        <source>Space chooses the other end; the arrow keys move it.</source>
        <translation>Espace choisit l&apos;autre bout&#xa0;; les flèches le déplacent.</translation>
    </message>
    <message>
        <source>Open a photo of one resistor, paste one or drop one here.</source>
        <translation>Ouvrez la photo d&apos;une résistance, collez-en une ou déposez-en une ici.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::PictureSaving</name>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::ReadingRows</name>
    <message>
        <source>%1% sure</source>
        <translation>sûr à %1%</translation>
    </message>
    <message>
        <source>Rea&amp;dings</source>
        <translation>Lect&amp;ures</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4</source>
        <translation>%1, %2&#xa0;: %3, %4</translation>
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
        <translation>3 chiffres</translation>
    </message>
    <message>
        <source>4 digits</source>
        <translation>4 chiffres</translation>
    </message>
    <message>
        <source>letter notation</source>
        <translation>notation RKM</translation>
    </message>
    <message>
        <source>Read a marking</source>
        <translation>Lire un marquage</translation>
    </message>
    <message>
        <source>472, 4R7, 4701 or 01C</source>
        <translation>472, 4R7, 4701 ou 01C</translation>
    </message>
    <message>
        <source>&amp;Marking</source>
        <translation>&amp;Marquage</translation>
    </message>
    <message>
        <source>Reads as</source>
        <translation>Se lit</translation>
    </message>
    <message>
        <source>Also reads as</source>
        <translation>Se lit aussi</translation>
    </message>
    <message>
        <source>Mark a value</source>
        <translation>Marquer une valeur</translation>
    </message>
    <message>
        <source>4K7, 4.7k or 4700</source>
        <translation>4K7, 4.7k ou 4700</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Valeur</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::SystemCameras</name>
    <message>
        <source>The camera stopped: %1.</source>
        <translation>La caméra s’est arrêtée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The camera “%1” was unplugged.</source>
        <translation>La caméra «&#xa0;%1&#xa0;» a été débranchée.</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::WorkbenchPages</name>
    <message>
        <source>Colour &amp;Code...</source>
        <translation>&amp;Code des couleurs...</translation>
    </message>
    <message>
        <source>&amp;SMD Marking...</source>
        <translation>&amp;Marquage CMS...</translation>
    </message>
    <message>
        <source>&amp;Nearest Value...</source>
        <translation>Valeur &amp;normalisée proche...</translation>
    </message>
    <message>
        <source>Com&amp;binations...</source>
        <translation>Com&amp;binaisons...</translation>
    </message>
    <message>
        <source>&amp;Divider...</source>
        <translation>Pont &amp;diviseur...</translation>
    </message>
    <message>
        <source>Drawer &amp;Labels...</source>
        <translation>Étiquettes de &amp;tiroir...</translation>
    </message>
    <message>
        <source>&amp;Read a Photo...</source>
        <translation>&amp;Lire une photo...</translation>
    </message>
</context>
<context>
    <name>zorvane::workbench::WorkbenchWindow</name>
    <message>
        <source>Zorvane Tools</source>
        <translation>Outils Zorvane</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
</TS>
