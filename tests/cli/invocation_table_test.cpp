// The command lines recorded in data/invocations.txt, run again: every command, option, refusal
// and usage error keeps its exact output, exit status and files.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "case_name.h"
#include "cli_test_fixture.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

// None runs the program with Run, the other two with RunWithTemplates; WithoutGoldBmp also has
// Gold.bmp removed before the run.
enum class TemplateUse { None, Scratch, WithoutGoldBmp };

// One recorded run. The texts in out and err keep their line ends, because they are compared with
// the program's output character by character.
struct Invocation {
    std::string name;
    std::vector<std::string> args;
    TemplateUse templates = TemplateUse::None;
    int status = 0;
    std::string out;
    std::string err;
    // Paths relative to the working folder, with forward slashes and in sorted order, as
    // WrittenFiles gives them; an unsorted list in the record would fail.
    std::vector<std::string> files;
};

void PrintTo(const Invocation& invocation, std::ostream* out) {
    *out << invocation.name;
}

// Splits at whitespace and knows no quoting, so a recorded argument or file name can be neither
// empty nor hold a blank.
[[nodiscard]] std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Throws on an unknown word, so a misspelt record stops the reading instead of running with the
// wrong templates.
[[nodiscard]] TemplateUse TemplateUseNamed(const std::string& name) {
    if (name == "yes") {
        return TemplateUse::Scratch;
    }
    if (name == "without-gold-bmp") {
        return TemplateUse::WithoutGoldBmp;
    }
    if (name == "no") {
        return TemplateUse::None;
    }
    throw std::runtime_error("unknown template use \"" + name + "\"");
}

// The fields of one case, in their fixed order; the blocks' lines follow their heading after "|".
class InvocationReader {
  public:
    explicit InvocationReader(const fs::path& file) : mIn(file) {
        if (!mIn) {
            throw std::runtime_error("cannot read " + file.string());
        }
    }

    // A field is read from mLine after a NextLine, while Block already leaves the following line
    // there. So no NextLine stands between the three blocks and "end"; one more would swallow a
    // heading.
    [[nodiscard]] std::vector<Invocation> ReadAll() {
        std::vector<Invocation> invocations;
        while (NextLine()) {
            // Blank lines and "#" lines pass only between cases; inside a case they fail the next
            // Field or Expect.
            if (mLine.empty() || mLine.starts_with('#')) {
                continue;
            }
            Invocation invocation;
            invocation.name = Field("case");
            // The result can be ignored: at the end of the file mLine is empty or still the
            // previous line, and the next Field throws on either.
            NextLine();
            invocation.args = Words(Field("args"));
            NextLine();
            invocation.templates = TemplateUseNamed(Field("templates"));
            NextLine();
            invocation.status = std::stoi(Field("status"));
            NextLine();
            invocation.out = Block("stdout");
            invocation.err = Block("stderr");
            const std::string files = Block("files");
            invocation.files = Words(files);
            Expect("end");
            invocations.push_back(invocation);
        }
        return invocations;
    }

  private:
    bool NextLine() { return static_cast<bool>(std::getline(mIn, mLine)); }

    // "args code 4K7" gives "code 4K7", and "args" alone gives an empty text, which stands for no
    // arguments.
    [[nodiscard]] std::string Field(const std::string& key) const {
        if (!mLine.starts_with(key + " ") && mLine != key) {
            throw std::runtime_error("expected \"" + key + "\" but read \"" + mLine + "\"");
        }
        return mLine.size() > key.size() ? mLine.substr(key.size() + 1) : "";
    }

    void Expect(const std::string& line) const {
        if (mLine != line) {
            throw std::runtime_error("expected \"" + line + "\" but read \"" + mLine + "\"");
        }
    }

    // Reads the heading in mLine and the "|" lines after it; leaves the next line in mLine.
    [[nodiscard]] std::string Block(const std::string& heading) {
        Expect(heading);
        std::string text;
        while (NextLine() && mLine.starts_with('|')) {
            // Only the bar is dropped, so "|  x" keeps its two blanks and a lone "|" is an empty
            // line. A heading without such lines gives an empty text.
            text += mLine.substr(1) + "\n";
        }
        return text;
    }

    std::ifstream mIn;
    std::string mLine;
};

// GoogleTest calls this while it registers the tests, so a malformed record throws before the
// first test runs.
[[nodiscard]] std::vector<Invocation> RecordedInvocations() {
    return InvocationReader(ZORVANE_CLI_INVOCATIONS).ReadAll();
}

[[nodiscard]] std::string WithTemplateFolder(std::string text, const std::string& folder) {
    const std::string marker = "{templates}";
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        text.replace(at, marker.size(), folder);
        // Goes on behind the inserted folder, so a folder whose own path held the marker could not
        // keep the loop running forever.
        at += folder.size();
    }
    return text;
}

class InvocationTableTest : public CliTest, public testing::WithParamInterface<Invocation> {
  protected:
    // Sorted because a directory iterator gives no fixed order; folders themselves are left out.
    [[nodiscard]] std::vector<std::string> WrittenFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Work())) {
            if (entry.is_regular_file()) {
                files.push_back(fs::relative(entry.path(), Work()).generic_string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_P(InvocationTableTest, KeepsItsOutputStatusAndFiles) {
    const Invocation& invocation = GetParam();
    // Has to come before the run, which is to meet the folder without this file.
    if (invocation.templates == TemplateUse::WithoutGoldBmp) {
        RemoveTemplate("Gold.bmp");
    }
    const CliResult result = invocation.templates == TemplateUse::None
                                 ? Run(invocation.args)
                                 : RunWithTemplates(invocation.args);

    EXPECT_EQ(result.status, invocation.status);
    EXPECT_EQ(result.out, invocation.out);
    // The record holds "{templates}" where the message names the template folder, whose path is
    // known only at run time; stdout is compared as recorded.
    EXPECT_EQ(result.err, WithTemplateFolder(invocation.err, Templates().string()));
    EXPECT_EQ(WrittenFiles(), invocation.files);
}

INSTANTIATE_TEST_SUITE_P(Recorded, InvocationTableTest, testing::ValuesIn(RecordedInvocations()),
                         CaseName<Invocation>);

}  // namespace
}  // namespace zorvane
