/*
 * Joins the live stream's two callbacks: the first shrinks a frame where needed and reads it with
 * `module`, the second posts the answer to the GUI thread. `module` is held by reference and must
 * outlive the reader.
 */
#include "live_reader.h"

#include "frame_scale.h"
#include "photo_intake.h"
#include "photo_module.h"
#include "reading_rows.h"

namespace zorvane::workbench {

LiveReader::LiveReader(const PhotoModule& module, Show show)
    : mShow(std::move(show)),
      mStream(
          [&module](const QImage& frame, std::stop_token stop) {
              const double scale = live::ReadScale(frame.width(), frame.height());
              // At scale 2 a 1280 by 720 frame is read at 640 by 360; InFramePixels then takes the
              // readings back to the frame's own pixels.
              const photo::Photo photo = PhotoOfPicture(
                  scale > 1 ? frame.scaled((QSizeF(frame.size()) / scale).toSize(),
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            : frame);
              photo::ReaderOptions options;
              options.maxReadings = ReadingRows::kMostRows;
              options.stop = std::move(stop);
              return live::InFramePixels(module.readResistor(photo.View(), options), scale);
          },
          [this](const Answer& answer) {
              QMetaObject::invokeMethod(
                  &mContext,
                  [this, answer] {
                      // Asked again here because a freeze can come while the call waits in the
                      // queue.
                      if (mStream.Current(answer)) {
                          mShow(answer);
                      }
                  },
                  Qt::QueuedConnection);
          }) {}

}  // namespace zorvane::workbench
