#include "picture_stream.h"

#include <utility>

namespace zorvane {

namespace {

// Enough to keep the drawing going while a file is written, few enough to hold little memory.
constexpr std::size_t kMostWaiting = 8;

}  // namespace

PictureStream::PictureStream(ResistorRenderer& renderer, std::span<const std::string> values,
                             PictureFormat format)
    : mRenderer(renderer), mValues(values), mFormat(format), mDrawer([this] { Draw(); }) {}

PictureStream::~PictureStream() {
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    mDrawer.join();
}

void PictureStream::Draw() {
    for (const std::string& value : mValues) {
        {
            std::unique_lock lock(mMutex);
            mChanged.wait(lock, [this] { return mStopping || mReady.size() < kMostWaiting; });
            if (mStopping) {
                return;
            }
        }
        Drawn drawn;
        try {
            mRenderer.DrawSeriesValue(value);
            drawn = mRenderer.EncodeUnderValueName(mFormat);
        } catch (...) {
            drawn = std::current_exception();
        }
        const bool failed = std::holds_alternative<std::exception_ptr>(drawn);
        {
            const std::lock_guard lock(mMutex);
            mReady.push_back(std::move(drawn));
        }
        mChanged.notify_all();
        // The renderer may be half way through a drawing: nothing after it would be the batch's.
        if (failed) {
            return;
        }
    }
}

ResistorRenderer::NamedPicture PictureStream::Next() {
    Drawn drawn;
    {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return !mReady.empty(); });
        drawn = std::move(mReady.front());
        mReady.pop_front();
    }
    mChanged.notify_all();
    if (auto* error = std::get_if<std::exception_ptr>(&drawn)) {
        std::rethrow_exception(*error);
    }
    return std::move(std::get<ResistorRenderer::NamedPicture>(drawn));
}

}  // namespace zorvane
