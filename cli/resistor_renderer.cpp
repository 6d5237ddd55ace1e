/*
 * Drives the window's logic to draw values and to save or encode the pictures. The constructor
 * loads the templates and sets the options, then each draw call ends in ThrowIfRefused, which
 * turns a message box recorded by mPrompts into an exception. Saving and encoding use the picture
 * and the value text the logic holds at that moment, so they belong after a successful draw.
 */
#include "resistor_renderer.h"

#include <filesystem>
#include <utility>

#include "outside_text.h"
#include "refused_input.h"
#include "template_error.h"
#include "value_notation.h"

namespace zorvane {

namespace {

[[nodiscard]] MainWindowSetup SetupFor(const PictureOptions& options, const std::string& imageDir) {
    MainWindowSetup setup;
    setup.templateFolder = options.templates;
    setup.defaultImageDir = imageDir;
    setup.separator = '/';
    setup.showsPicture = false;
    return setup;
}

}  // namespace

ResistorRenderer::ResistorRenderer(const PictureOptions& options, const std::string& imageDir)
    : mLogic(SetupFor(options, imageDir), mPrompts) {
    try {
        mLogic.FormCreate();
        mLogic.LoadOverlays();
        mLogic.SelectBandCode(options.bandCode);
        mLogic.SelectTolerance(options.tolerance);
        mLogic.SelectBody(options.body);
    } catch (const PlatformError& error) {
        throw TemplateError(error, options.templates);
    }
}

void ResistorRenderer::DrawNewValue(const std::string& text) {
    // The answer must be in place before the click, which asks for the value through mPrompts.
    mPrompts.SetAnswer(text);
    mLogic.Button1Click();
    ThrowIfRefused();
}

void ResistorRenderer::DrawSeriesValue(const std::string& text) {
    mLogic.DrawResistor(text);
    ThrowIfRefused();
}

void ResistorRenderer::SaveUnderValueName(PictureFormat format) {
    if (format == PictureFormat::Bmp) {
        mLogic.SaveBtnClick();
        return;
    }
    // The logic's file path is used for its folder and name; the extension is changed on this
    // local copy.
    std::filesystem::path file = mLogic.SaveFilePath();
    WritePicture(Picture(), file.replace_extension(".png"), format);
}

ResistorRenderer::NamedPicture ResistorRenderer::EncodeUnderValueName(PictureFormat format) const {
    std::filesystem::path file = mLogic.SaveFilePath();
    if (format == PictureFormat::Png) {
        file.replace_extension(".png");
    }
    return {EncodePicture(Picture(), format), std::move(file)};
}

void ResistorRenderer::ThrowIfRefused() {
    // Taking the message also clears it, so one refused value is not reported again for the next.
    auto message = mPrompts.TakeMessage();
    if (!message) {
        return;
    }
    // The box's text begins with the value as typed, upper-cased.
    const std::string typed = UpperCase(ValueText());
    // A message that does not begin with the typed value is passed on unchanged.
    if (message->starts_with(typed)) {
        message->replace(0, typed.size(), Unquoted(typed));
    }
    throw RefusedInput(*message);
}

}  // namespace zorvane
