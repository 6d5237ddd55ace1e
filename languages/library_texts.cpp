/*
 * Gathers the English words, fragments and whole sentences that the libraries build into one
 * constant table, so that Qt's translation tools can pick them up under the context "Library" and
 * a finished text can be traced back to its entry. Nothing is translated here: QT_TRANSLATE_NOOP
 * only marks a literal for extraction and leaves the English literal in the array. Texts with
 * changing parts are kept as patterns with %1 up to %5, and the words and phrases that fill such
 * places have entries too. LibraryTexts hands out the whole table as a read-only view, with no
 * state and no set-up call before it.
 */
#include "library_texts.h"

#include <QtGlobal>
#include <array>

namespace zorvane {

namespace {

// An entry has to agree character for character with what the building code puts together, line
// breaks and the closing full stop included, so a change of wording there needs the same change
// here. Patterns nest: PartPowerText gives "6K8 7.45 W (needs more than 5 W)", which fits "%1
// (needs %2)" with %2 as "more than 5 W", and that in turn fits "more than %1" with %1 as "5 W".
// Singular and plural are entries of their own, because PartCountText writes "1 part" but "2
// parts". A percent sign without a digit after it, as in "Tolerance 5%", is plain text.
constexpr std::array kTexts = {
    // Colour words as decode reads them, and as names.
    QT_TRANSLATE_NOOP("Library", "black"),
    QT_TRANSLATE_NOOP("Library", "brown"),
    QT_TRANSLATE_NOOP("Library", "red"),
    QT_TRANSLATE_NOOP("Library", "orange"),
    QT_TRANSLATE_NOOP("Library", "yellow"),
    QT_TRANSLATE_NOOP("Library", "green"),
    QT_TRANSLATE_NOOP("Library", "blue"),
    QT_TRANSLATE_NOOP("Library", "violet"),
    QT_TRANSLATE_NOOP("Library", "grey"),
    QT_TRANSLATE_NOOP("Library", "white"),
    QT_TRANSLATE_NOOP("Library", "silver"),
    QT_TRANSLATE_NOOP("Library", "gold"),
    QT_TRANSLATE_NOOP("Library", "pink"),
    QT_TRANSLATE_NOOP("Library", "Black"),
    QT_TRANSLATE_NOOP("Library", "Brown"),
    QT_TRANSLATE_NOOP("Library", "Red"),
    QT_TRANSLATE_NOOP("Library", "Orange"),
    QT_TRANSLATE_NOOP("Library", "Yellow"),
    QT_TRANSLATE_NOOP("Library", "Green"),
    QT_TRANSLATE_NOOP("Library", "Blue"),
    QT_TRANSLATE_NOOP("Library", "Violet"),
    QT_TRANSLATE_NOOP("Library", "Grey"),
    QT_TRANSLATE_NOOP("Library", "White"),
    QT_TRANSLATE_NOOP("Library", "Silver"),
    QT_TRANSLATE_NOOP("Library", "Gold"),
    QT_TRANSLATE_NOOP("Library", "Pink"),

    // Lists, joined as the libraries join them.
    QT_TRANSLATE_NOOP("Library", "%1-%2"),
    QT_TRANSLATE_NOOP("Library", "%1, %2"),
    QT_TRANSLATE_NOOP("Library", "%1: %2"),
    QT_TRANSLATE_NOOP("Library", "%1 to %2"),
    QT_TRANSLATE_NOOP("Library", "%1 or %2"),

    // The main window and its decoder.
    QT_TRANSLATE_NOOP("Library", "Tolerance 5%"),
    QT_TRANSLATE_NOOP("Library", "Tolerence 10%"),
    QT_TRANSLATE_NOOP("Library", "Tolerance 10%"),
    QT_TRANSLATE_NOOP("Library", "Tolerance 1%"),
    QT_TRANSLATE_NOOP("Library", "Tolerance 2%"),
    QT_TRANSLATE_NOOP("Library", "Enter Resistor Value"),
    QT_TRANSLATE_NOOP("Library",
                      "Use R K or M\nIn place of the Decimal point\n EG= 4R7 5K6 1M2 etc"),
    QT_TRANSLATE_NOOP("Library", "INVALID VALUE"),
    QT_TRANSLATE_NOOP(
        "Library",
        "%1 INVALID VALUE\nMUST CONTAIN R K OR M\nIN PLACE OF THE DECIMAL POINT.\n\n"
        "E.G. R47 470R 4K7 4M7 ETC.\n\n4 BAND RESISTORS BETWEEN\nR01 AND M99 ONLY ARE "
        "VALID\n\n5 BAND RESISTORS BETWEEN\n1R AND 999000M ONLY ARE VALID."),
    QT_TRANSLATE_NOOP("Library", "no bands"),
    QT_TRANSLATE_NOOP("Library", "COMPLETE"),
    QT_TRANSLATE_NOOP("Library", "Click First Colour"),
    QT_TRANSLATE_NOOP("Library", "Click Second Colour"),
    QT_TRANSLATE_NOOP("Library", "Click Third Colour"),
    QT_TRANSLATE_NOOP("Library", "Click Forth Colour"),
    QT_TRANSLATE_NOOP("Library", "Click Last Colour"),
    QT_TRANSLATE_NOOP("Library", "3 Band + Tol"),
    QT_TRANSLATE_NOOP("Library", "4 Band + Tol"),

    // Refusals of values and band codes.
    QT_TRANSLATE_NOOP("Library", "1 band"),
    QT_TRANSLATE_NOOP("Library", "%1 bands"),
    QT_TRANSLATE_NOOP("Library", "3 bands have no tolerance band and stand for 20%, not %1."),
    QT_TRANSLATE_NOOP("Library",
                      "20% is shown by leaving the tolerance band out, that is by 3 bands."),
    QT_TRANSLATE_NOOP("Library",
                      "No band colour stands for a tolerance of %1; the tolerances are %2."),
    QT_TRANSLATE_NOOP("Library", "A resistor has 1, 3, 4, 5 or 6 bands, not %1."),
    QT_TRANSLATE_NOOP("Library", "A resistance cannot be negative."),
    QT_TRANSLATE_NOOP("Library", "1 band is the zero-ohm link; %1 needs 3 bands or more."),
    QT_TRANSLATE_NOOP("Library", "Zero ohm is shown by 1 black band, not by %1."),
    QT_TRANSLATE_NOOP("Library", "The zero-ohm link has no tolerance band."),
    QT_TRANSLATE_NOOP("Library", "A temperature coefficient needs 6 bands, not %1."),
    QT_TRANSLATE_NOOP("Library", "6 bands need a temperature coefficient."),
    QT_TRANSLATE_NOOP("Library", "No band colour stands for %1 ppm/K; the coefficients are %2."),
    QT_TRANSLATE_NOOP("Library", "%1 show nothing below %2, so not %3."),
    QT_TRANSLATE_NOOP("Library", "%1 show nothing above %2, so not %3."),
    QT_TRANSLATE_NOOP(
        "Library",
        "%1 show %2 significant figures, so not %3; the nearest values they show are %4 "
        "and %5."),
    QT_TRANSLATE_NOOP("Library", "Band %1 is %2, which stands for no digit."),
    QT_TRANSLATE_NOOP("Library",
                      "Band %1 is %2, but the first digit is never 0 (one black band alone is the "
                      "zero-ohm link)."),
    QT_TRANSLATE_NOOP("Library",
                      "Band 1 is %1, but a single band is the zero-ohm link, which is black."),
    QT_TRANSLATE_NOOP("Library", "Band %1 is %2, which stands for no tolerance."),
    QT_TRANSLATE_NOOP("Library", "Band %1 is %2, which stands for no temperature coefficient."),
    QT_TRANSLATE_NOOP("Library", "A nearest standard value needs a resistance above zero."),
    QT_TRANSLATE_NOOP("Library",
                      "%1 could be mega or milli: write %2M for megohm or %2 mΩ for milliohm."),
    QT_TRANSLATE_NOOP("Library", "%1 is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm."),
    QT_TRANSLATE_NOOP("Library", "%1 is not a whole number of milliohms from 0 to 999 gigaohm."),
    QT_TRANSLATE_NOOP("Library",
                      "The EIA-96 code %1 has the index %2, but the indices run from 01 to 96."),
    QT_TRANSLATE_NOOP(
        "Library",
        "The EIA-96 code %1 ends in %2, which is no multiplier letter (Z, Y or R, X or S, "
        "A, B or H, C, D, E, F)."),
    QT_TRANSLATE_NOOP(
        "Library",
        "The SMD code %1 holds %2; codes of %3 characters hold digits and at most one R."),
    QT_TRANSLATE_NOOP(
        "Library",
        "The SMD code %1 holds more than one R, but R stands for the one decimal point."),
    QT_TRANSLATE_NOOP("Library", "The SMD code is empty; a code has 3 or 4 characters."),
    QT_TRANSLATE_NOOP("Library", "The SMD code %1 has %2 characters; a code has 3 or 4."),

    // Networks, dividers, stock and label lists.
    QT_TRANSLATE_NOOP("Library", "1 part"),
    QT_TRANSLATE_NOOP("Library", "%1 parts"),
    QT_TRANSLATE_NOOP("Library", "(no band code)"),
    QT_TRANSLATE_NOOP("Library", "The target must be above 0 ohm."),
    QT_TRANSLATE_NOOP("Library", "A divider's ratio lies between 0 and 1, not at %1."),
    QT_TRANSLATE_NOOP("Library", "The input voltage must be above 0 V, not %1 V."),
    QT_TRANSLATE_NOOP("Library",
                      "The output voltage must lie between 0 V and the input's %1 V, not at %2 V."),
    QT_TRANSLATE_NOOP(
        "Library",
        "The output voltage, %1 V, is too small a part of the input's %2 V for a divider."),
    QT_TRANSLATE_NOOP("Library", "within a factor of %1 of %2"),
    QT_TRANSLATE_NOOP("Library", "No divider of %1 values keeps R1 + R2 %2."),
    QT_TRANSLATE_NOOP(
        "Library",
        "Warning: a part dissipates %1, more than the usual %2 resistor carries with a "
        "margin of two."),
    QT_TRANSLATE_NOOP("Library", "%1 (needs %2)"),
    QT_TRANSLATE_NOOP("Library", "more than %1"),
    QT_TRANSLATE_NOOP("Library", "Line %1 of the stock list, %2, is not a resistance above zero."),
    QT_TRANSLATE_NOOP("Library", "The stock list names no resistor."),
    QT_TRANSLATE_NOOP("Library", "The stock list names more than %1 different values."),
    QT_TRANSLATE_NOOP("Library", "No value to label between %1 and %2."),
    QT_TRANSLATE_NOOP("Library", "Values list"),
    QT_TRANSLATE_NOOP("Library", "%1, line %2"),

    // Photos.
    QT_TRANSLATE_NOOP("Library", "No resistor was found in the photo."),
    QT_TRANSLATE_NOOP("Library", "The resistor's bands could not be told apart."),
    QT_TRANSLATE_NOOP("Library", "The reading was stopped."),
    QT_TRANSLATE_NOOP("Library", "Not a JPEG, PNG, BMP, WebP or TIFF picture."),
    QT_TRANSLATE_NOOP("Library", "The file is cut short: it ends before its picture does."),
    QT_TRANSLATE_NOOP("Library", "The picture is damaged and cannot be decoded."),
    QT_TRANSLATE_NOOP("Library", "Cannot open %1: %2."),
    QT_TRANSLATE_NOOP(
        "Library", "The picture is %1 by %2 pixels, more than the %3 megapixels a photo may have."),
    QT_TRANSLATE_NOOP("Library", "The file is larger than the 1 GiB a photo may take."),
};

}  // namespace

// The span looks into an array that lives as long as the program, and its elements point at string
// literals, so a caller may keep the span or single pointers for any time and must free neither.
// The array is a compile-time constant: it is ready before other static objects are built and can
// be read from several threads without a lock. The texts are not pure ASCII, since the question
// about mega or milli contains an Ω, so they have to be decoded in the encoding of the source
// literals and not byte by byte.
std::span<const char* const> LibraryTexts() {
    return kTexts;
}

}  // namespace zorvane
