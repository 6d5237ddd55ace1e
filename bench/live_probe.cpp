// The Photo page, in the Tools window, on a recorded stream: development photos played as a 1280 x 720 camera at 30
// frames a second, each part held still for a few seconds before the next, as a user sorting
// parts under a microscope does. Frames differ by a pixel's shake, as a live camera's do.
// Prints, per part, the time from its first frame to the steady reading and the value read, and
// for the whole run the frames given and painted per second and the event loop's longest stall.
//   zorvane_live_probe [SECONDS_PER_PART] [SCREENSHOT.png]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "photo_file.h"
#include "photo_page.h"
#include "photo_view.h"
#include "scripted_cameras.h"
#include "workbench_window.h"

namespace {

using zorvane::workbench::CameraDevice;
using zorvane::workbench::PhotoPage;
using zorvane::workbench::ScriptedCameras;

constexpr int kFrameMs = 33;
const QSize kStreamSize(1280, 720);
// Parts of both band counts and several backgrounds.
const std::array kParts = {"5B-3K3-T1-1.jpg", "4B-2K7-T5-8.jpg",  "4B-27R-T5-1.jpg",
                           "5B-4R7-T1-6.jpg", "4B-33K-T5-8.jpg",  "5B-2K2-T1-6.jpg",
                           "4B-120K-T5-1.jpg", "4B-15K-T5-3.jpg"};

// Three frames of a part, shaken by a pixel each way.
[[nodiscard]] std::array<QImage, 3> FramesOf(const char* name) {
    const auto file =
        QDir(QStringLiteral(ZORVANE_BENCH_PHOTOS_DIR)).filePath(QString::fromLatin1(name));
    const zorvane::photo::PhotoLoad load = zorvane::photo::LoadPhoto(file.toStdString());
    if (!load.photo) {
        std::fprintf(stderr, "%s\n", load.message.c_str());
        std::exit(1);
    }
    const auto& photo = *load.photo;
    const QImage still = QImage(photo.pixels.data(), photo.width, photo.height, photo.width * 3,
                                QImage::Format_BGR888)
                             .scaled(kStreamSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::array<QImage, 3> frames;
    for (int shake = 0; shake < 3; ++shake) {
        frames[shake] = still.copy(QRect(QPoint(shake - 1, 1 - shake), kStreamSize));
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int partMs = argc > 1 ? std::max(1, std::stoi(argv[1])) * 1000 : 4000;
    const QString screenshot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings settings(QStringLiteral("zorvane"), QStringLiteral("Zorvane"));
    settings.setValue(QStringLiteral("photo/camera"), QStringLiteral("recorded"));
    settings.sync();

    std::vector<std::array<QImage, 3>> parts;
    for (const char* part : kParts) {
        parts.push_back(FramesOf(part));
    }

    zorvane::workbench::WorkbenchWindow window;
    window.resize(960, 800);
    window.show();
    window.ShowPage(QStringLiteral("photo"));
    auto& page = *window.findChild<PhotoPage*>(QStringLiteral("photo"));
    auto owned = std::make_unique<ScriptedCameras>(QList<CameraDevice>{
        {QStringLiteral("recorded"), QStringLiteral("Recorded stream"), {kStreamSize}}});
    ScriptedCameras& cameras = *owned;
    page.UseCameras(std::move(owned));
    auto* view = page.findChild<zorvane::workbench::PhotoView*>(QStringLiteral("photo"));
    auto* state = page.findChild<QLabel*>(QStringLiteral("liveState"));

    // Paints of the live picture.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    view->installEventFilter(&counter);

    QElapsedTimer clock;
    qint64 lastFrame = 0;
    qint64 worstStall = 0;
    int sent = 0;
    std::size_t part = 0;
    qint64 partStart = 0;
    bool partSteady = false;
    // The line still names the part before until a reading of the new one comes.
    QString lastSteady;
    int readings = 0;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (sent > 0) {
            worstStall = std::max(worstStall, now - lastFrame - kFrameMs);
        }
        lastFrame = now;
        if (now - partStart >= partMs) {
            if (!partSteady) {
                std::printf("part %zu %s: no steady reading in %d ms\n", part + 1, kParts[part],
                            partMs);
            }
            if (++part == parts.size()) {
                frames.stop();
                const double seconds = static_cast<double>(now) / 1000.0;
                std::printf("frames given %.1f/s, painted %.1f/s, readings %.1f/s, longest "
                            "stall %lld ms\n",
                            sent / seconds, counter.paints / seconds, readings / seconds,
                            static_cast<long long>(worstStall));
                if (!screenshot.isEmpty()) {
                    window.grab().save(screenshot);
                }
                application.quit();
                return;
            }
            partStart = now;
            partSteady = false;
        }
        cameras.Send(parts[part][static_cast<std::size_t>(sent % 3)]);
        ++sent;
    });
    QObject::connect(&page, &PhotoPage::readingShown, [&] {
        ++readings;
        const QString line = state->text();
        if (!partSteady && line.startsWith(QStringLiteral("Steady")) && line != lastSteady) {
            partSteady = true;
            lastSteady = line;
            std::printf("part %zu %s: steady after %lld ms: %s\n", part + 1, kParts[part],
                        static_cast<long long>(clock.elapsed() - partStart),
                        state->text().toStdString().c_str());
            std::fflush(stdout);
        }
    });
    // The stream starts once the reader is loaded and the camera runs.
    QTimer start;
    QObject::connect(&start, &QTimer::timeout, [&] {
        if (cameras.Running() != nullptr) {
            start.stop();
            clock.start();
            frames.start(kFrameMs);
        }
    });
    start.start(10);
    return QApplication::exec();
}
