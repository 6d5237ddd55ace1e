#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bitmap.h"
#include "cli_process.h"
#include "colour_types.h"
#include "main_window_state.h"
#include "scratch_setup.h"

namespace zorvane {

// The option buttons a picture is drawn with.
struct PictureChoice {
    BandCode code = BandCode::FourBand;
    ToleranceChoice tolerance = ToleranceChoice::First;
    BodyColour body = BodyColour::Neutral;
};

// What the window shows after New Value.
struct WindowDrawing {
    Bitmap picture;
    std::string description;
};

// A scratch folder with the template pictures and an empty working folder for the program.
class CliTest : public testing::Test {
  protected:
    CliTest();

    // Runs the program in the working folder.
    [[nodiscard]] CliResult Run(const std::vector<std::string>& args,
                                const Environment& environment = {}) const;
    // The same with "--templates" and the scratch copy of the pictures after the command.
    [[nodiscard]] CliResult RunWithTemplates(std::vector<std::string> args) const;

    // The window started as a user starts it, these options clicked and New Value answered
    // with `value`.
    [[nodiscard]] WindowDrawing Window(const PictureChoice& choice, const std::string& value) const;

    // The window started as a user starts it, these options clicked and Batch clicked; returns
    // the folder the pictures went to.
    [[nodiscard]] std::filesystem::path WindowBatch(const PictureChoice& choice) const;

    // Names of the files in a folder; WorkFiles() for the working folder.
    [[nodiscard]] static std::set<std::string> FilesIn(const std::filesystem::path& folder);
    [[nodiscard]] std::set<std::string> WorkFiles() const { return FilesIn(mWork); }

    [[nodiscard]] const std::filesystem::path& Work() const { return mWork; }
    [[nodiscard]] std::filesystem::path Templates() const { return mScratch.Templates(); }
    void RemoveTemplate(const std::string& name) const { mScratch.RemoveTemplate(name); }

  private:
    ScratchSetup mScratch;
    std::filesystem::path mWork;
};

}  // namespace zorvane
