#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#include "photo_reading.h"
#include "steady_reading.h"

namespace zorvane::live {

// A frame and what the reader made of it.
template <typename Frame>
struct LiveAnswer {
    Frame frame;
    photo::PhotoResult result;
    Steadiness steadiness;
    std::uint64_t round = 0;  // which run of the stream it belongs to
};

// Reads the frames of a live picture on a worker thread of its own, one at a time. A frame
// offered while a reading runs waits in the one place there is; a newer frame takes that
// place, so nothing queues up and every answer is at most one reading behind the picture.
// Freezing keeps the latest answer and lets no frame in until the stream is let go again.
template <typename Frame>
class LiveStream {
  public:
    using Answer = LiveAnswer<Frame>;
    using Read = std::function<photo::PhotoResult(const Frame&, std::stop_token)>;
    // Called on the worker thread with each answer.
    using Deliver = std::function<void(const Answer&)>;

    LiveStream(Read read, Deliver deliver)
        : mRead(std::move(read)),
          mDeliver(std::move(deliver)),
          mWorker([this](const std::stop_token& stop) { Work(stop); }) {}

    ~LiveStream() {
        mWorker.request_stop();
        {
            const std::lock_guard lock(mMutex);
            EndRound();
        }
        mWaiting.notify_all();
    }
    LiveStream(const LiveStream&) = delete;
    LiveStream& operator=(const LiveStream&) = delete;

    // The newest frame; it replaces a frame still waiting. Frozen streams take none.
    void Offer(Frame frame) {
        {
            const std::lock_guard lock(mMutex);
            if (mFrozen) {
                return;
            }
            mNext = std::move(frame);
        }
        mWaiting.notify_one();
    }

    // Stops taking frames and gives the latest answer, whose frame is the picture to keep.
    std::optional<Answer> Freeze() {
        const std::lock_guard lock(mMutex);
        mFrozen = true;
        EndRound();
        return mLatest;
    }

    // Takes frames again, as from a new part: nothing counts as steady yet.
    void Unfreeze() {
        const std::lock_guard lock(mMutex);
        mFrozen = false;
        EndRound();
        mLatest.reset();
        mSteady.Forget();
    }

    // Whether an answer still belongs to the stream as it is: answers of a round that a freeze
    // or an unfreeze ended are stale.
    [[nodiscard]] bool Current(const Answer& answer) const {
        const std::lock_guard lock(mMutex);
        return !mFrozen && answer.round == mRound;
    }

  private:
    // Called with the mutex held: the reading running now answers to nobody.
    void EndRound() {
        ++mRound;
        mNext.reset();
        mReading.request_stop();
    }

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mMutex);
        while (true) {
            mWaiting.wait(lock, stop, [this] { return mNext.has_value(); });
            if (stop.stop_requested()) {
                return;
            }
            Frame frame = std::move(*mNext);
            mNext.reset();
            mReading = std::stop_source();
            const std::uint64_t round = mRound;
            const std::stop_token readingStop = mReading.get_token();
            lock.unlock();
            photo::PhotoResult result = mRead(frame, readingStop);
            lock.lock();
            if (round != mRound || readingStop.stop_requested()) {
                continue;
            }
            mLatest = Answer{std::move(frame), std::move(result), {}, round};
            mLatest->steadiness = mSteady.Follow(mLatest->result);
            const Answer answer = *mLatest;
            lock.unlock();
            mDeliver(answer);
            lock.lock();
        }
    }

    Read mRead;
    Deliver mDeliver;
    mutable std::mutex mMutex;
    std::condition_variable_any mWaiting;
    std::optional<Frame> mNext;
    std::optional<Answer> mLatest;
    SteadyReading mSteady;
    std::stop_source mReading;
    std::uint64_t mRound = 0;
    bool mFrozen = false;
    // Last, so that it starts once everything it reads is in place, and stops first.
    std::jthread mWorker;
};

}  // namespace zorvane::live
