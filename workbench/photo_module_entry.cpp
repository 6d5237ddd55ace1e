// The photo reader's module: its one visible symbol hands the photo library's functions to the
// Photo page that loaded it.

#include "photo_module.h"

extern "C" __attribute__((visibility("default"))) const zorvane::workbench::PhotoModule*
ZorvanePhotoModule() {
    static const zorvane::workbench::PhotoModule module{
        &zorvane::photo::LoadPhoto, &zorvane::photo::DecodePhoto, &zorvane::photo::ReadResistor,
        &zorvane::photo::FailureText};
    return &module;
}
