// Any text as a surface-mount marking: a refusal says why, a reading and its alternatives lie in
// range, and every marking of the value it gives reads back as that value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "smd_code.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvane;
    const std::string text(reinterpret_cast<const char*>(data), size);
    SmdReading reading;
    try {
        reading = ReadSmdCode(text);
    } catch (const CodeRefused& refusal) {
        Check(std::string(refusal.what()).size() > 1);
        return 0;
    }
    Check(reading.value >= 0 && reading.value <= kMaxMilliohms);
    Check(reading.form == SmdForm::LetterNotation ||
          SmdMarking(reading.value, reading.form).has_value());
    for (const SmdAlternative& alternative : reading.alternatives) {
        Check(alternative.value >= 0 && alternative.value <= kMaxMilliohms);
        Check(alternative.value != reading.value);
    }
    for (const SmdForm form : {SmdForm::ThreeDigit, SmdForm::FourDigit, SmdForm::Eia96}) {
        if (const auto marking = SmdMarking(reading.value, form)) {
            Check(ReadSmdCode(*marking).value == reading.value);
        }
    }
    return 0;
}
