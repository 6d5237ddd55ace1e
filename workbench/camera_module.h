#pragma once

// The system's cameras as the Photo page reaches them: a module of its own, loaded when the page
// first shows. Qt's multimedia library brings sound and network libraries with it, which the
// program's start-up must not pay for.

#include <memory>

#include "cameras.h"

namespace zorvane::workbench {

// The module's one exported function: `zorvane::workbench::Cameras* ZorvaneCameras()`; the caller
// owns what it returns.
inline constexpr char kCameraModuleEntry[] = "ZorvaneCameras";

// The module's file, from the installed program's folder.
inline constexpr char kCameraModuleFile[] = "modules/zorvane-camera.so";

}  // namespace zorvane::workbench
