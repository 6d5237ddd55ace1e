/*
 * Reads a resistor marking into a value, or lists the markings for a value, as text or as one JSON
 * document. The parser fills a shared SmdArguments, and RunSmd then picks the direction by whether
 * --encode was given. Both directions finish their checks before they print, so a refusal leaves
 * no partial output. Wrong usage and unreadable input are thrown as different exception types.
 */
#include "smd_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "code_json.h"
#include "json_output.h"
#include "letter_notation.h"
#include "option_checks.h"
#include "refused_input.h"
#include "smd_code.h"
#include "usage_error.h"
#include "value_argument.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli smd CODE [--json] | smd --encode VALUE [--form 3|4|eia96] [--json]";

constexpr std::string_view kDetails =
    R"(Reads the marking of a surface-mount resistor and prints its value in the
letter notation, or with --encode gives the markings of a value.

Markings: three characters, two digits and a power of ten ("472") or two digits
with R as the point ("4R7", "R47"); four characters, three digits and a power
of ten ("4701") or three digits with R ("0R10"); "000" and "0000" are zero
ohm; EIA-96, the index 01 to 96 of an E96 value and a letter: Z x0.001,
Y or R x0.01, X or S x0.1, A x1, B or H x10, C x100, D x1000, E x10^4, F x10^5.
Two digits and R read two ways: "47R" is 3.01 ohm in EIA-96, printed first,
and 47 ohm in the letter notation, printed after "also".

With --encode and no --form every form is listed, "-" where a form cannot show
the value exactly. A marking that cannot be read, or a value that the asked
form (or no form) can show, is refused with exit status 2.
)";

// This is the order of the printed lines. It has no effect on the JSON, because QJsonObject sorts
// its keys.
constexpr std::array<SmdForm, 3> kForms = {SmdForm::ThreeDigit, SmdForm::FourDigit, SmdForm::Eia96};

// CODE is kept as a list so that RunRead can count the words itself and name the number in its
// error.
struct SmdArguments {
    std::vector<std::string> codes;
    std::vector<std::string> encode;
    std::optional<std::string> form;
    bool json = false;
};

// The length is passed along because a string_view need not end in a zero byte.
[[nodiscard]] QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void RunRead(const SmdArguments& arguments, const CliContext& context) {
    // A bare "smd" also ends here, with 0 in the message, since no --encode leads to this
    // function.
    if (arguments.codes.size() != 1) {
        throw UsageError("smd takes one CODE, not " + std::to_string(arguments.codes.size()));
    }
    if (arguments.form) {
        throw UsageError("--form goes with --encode");
    }
    const std::string& code = arguments.codes.front();
    const SmdReading reading = ReadSmdCode(code);
    if (arguments.json) {
        // The array is present even when the marking reads one way. For "47R" the main reading is
        // 3.01 ohm and this array holds 47 ohm.
        QJsonArray alternatives;
        for (const SmdAlternative& alternative : reading.alternatives) {
            alternatives.append(QJsonObject{{"ohms", JsonOhms(alternative.value)},
                                            {"value", Text(LetterNotation(alternative.value))},
                                            {"form", Text(SmdFormName(alternative.form))}});
        }
        PrintJson(context.out, QJsonObject{
                                   {"code", Text(code)},
                                   {"ohms", JsonOhms(reading.value)},
                                   {"value", Text(LetterNotation(reading.value))},
                                   {"form", Text(SmdFormName(reading.form))},
                                   {"alternatives", alternatives},
                               });
        return;
    }
    context.out << LetterNotation(reading.value) << '\n';
    for (const SmdAlternative& alternative : reading.alternatives) {
        context.out << "also " << AlternativeReadingText(alternative) << '\n';
    }
}

void RunEncode(const SmdArguments& arguments, const CliContext& context) {
    if (!arguments.codes.empty()) {
        throw UsageError("smd --encode takes a VALUE, not a CODE as well");
    }
    const Milliohms value = ReadValueArgument(arguments.encode, "--encode");
    // An empty `asked` means every form is listed. The parser has already limited --form to the
    // three known names.
    const std::optional<SmdForm> asked =
        arguments.form ? SmdFormNamed(*arguments.form) : std::nullopt;
    QJsonObject codes;
    std::string lines;
    bool any = false;
    // Every form is tried even when one was asked for, because the JSON "codes" object lists them
    // all.
    for (const SmdForm form : kForms) {
        const auto marking = SmdMarking(value, form);
        any = any || marking.has_value();
        // A default-made QJsonValue is null, so a form that cannot show the value keeps its key.
        codes.insert(Text(SmdFormName(form)), marking ? QJsonValue(Text(*marking)) : QJsonValue());
        // With --form the line is the bare marking, so 4700 ohm with form 3 gives "472"; without
        // it each line starts with the form's name and a colon.
        if (!asked || *asked == form) {
            lines +=
                (asked ? "" : std::string(SmdFormName(form)) + ": ") + marking.value_or("-") + "\n";
        }
    }
    // This check comes before the general one so that the message names the form asked for. It
    // also means that "-" is printed just in the full list.
    if (asked && !SmdMarking(value, *asked)) {
        throw RefusedInput("The " + std::string(SmdFormName(*asked)) + " form cannot show " +
                           LetterNotation(value) + " exactly.");
    }
    // Reached without a marking only when no form was asked for, since an asked form that fails
    // has thrown above.
    if (!any) {
        throw RefusedInput("No SMD marking shows " + LetterNotation(value) + " exactly.");
    }
    if (arguments.json) {
        PrintJson(context.out, QJsonObject{{"ohms", JsonOhms(value)},
                                           {"value", Text(LetterNotation(value))},
                                           {"codes", codes}});
        return;
    }
    context.out << lines;
}

void RunSmd(const SmdArguments& arguments, const CliContext& context) {
    // --encode decides even when a CODE is there too; RunEncode then refuses the pair.
    if (arguments.encode.empty()) {
        RunRead(arguments, context);
    } else {
        RunEncode(arguments, context);
    }
}

}  // namespace

CommandInfo AddSmdCommand(CLI::App& program, const CliContext& context) {
    // Parsing and the callback happen after this function has returned. The callback's copy of the
    // pointer keeps the arguments alive until then, while the context is held by reference and
    // must outlive the program object's parsing.
    auto arguments = std::make_shared<SmdArguments>();
    CLI::App* command =
        program.add_subcommand("smd", "read a surface-mount marking, or give a value's markings");
    command->add_option("CODE", arguments->codes, "the marking, e.g. 472, 4R7, 4701 or 01C")
        ->type_name("");
    // expected(1) stops the list option from taking the words that follow VALUE as further values.
    command->add_option("--encode", arguments->encode, "give the markings of this value instead")
        ->type_name("VALUE")
        ->expected(1);
    KeepLastOccurrence(command->add_option("--form", arguments->form, "3, 4 or eia96")
                           ->type_name("FORM")
                           ->check(OneOf({"3", "4", "eia96"}, "3, 4 or eia96", true)));
    command->add_flag("--json", arguments->json,
                      "print one JSON document: code, ohms, value, form; with --encode: ohms, "
                      "value, codes");
    command->callback([arguments, &context] { RunSmd(*arguments, context); });
    return {command, kUsage, kDetails};
}

}  // namespace zorvane
