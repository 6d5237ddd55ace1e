// The live stream's rules with frames fed by a script, no camera: the newest frame is the next
// one read, readings name a part once it holds still, and a freeze keeps the frame that was read.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "live_stream.h"
#include "photo_file.h"

namespace zorvane::live {
namespace {

using namespace std::chrono_literals;
// This is only a limit that ends a test that is stuck; each wait returns as soon as its condition
// holds.
constexpr auto kLongestWait = 120s;

// Numbered frames read by a script: the value read is the frame's number, and one frame can be
// held at its reading until the test lets it go.
class ScriptedReader {
  public:
    photo::PhotoResult Read(int frame) {
        std::unique_lock lock(mMutex);
        // The frame is noted before the wait, so WaitUntilReading can see a reading that is still
        // being held. The wait gives up the lock meanwhile, which lets Release in.
        mRead.push_back(frame);
        mChanged.notify_all();
        mChanged.wait(lock, [&] { return frame != mHeld; });
        photo::PhotoResult result;
        result.readings.push_back({{}, frame, std::nullopt, 0.9, {}});
        return result;
    }
    // Hold has to come before the frame is offered, or its reading may be over before the hold
    // takes effect.
    void Hold(int frame) {
        const std::lock_guard lock(mMutex);
        mHeld = frame;
    }
    void Release() {
        const std::lock_guard lock(mMutex);
        // No test offers a frame numbered -1, so this value holds none.
        mHeld = -1;
        mChanged.notify_all();
    }
    void WaitUntilReading(int frame) {
        std::unique_lock lock(mMutex);
        // Only the latest frame begun is compared, so this is meant for a frame that is being held
        // and cannot be overtaken.
        ASSERT_TRUE(mChanged.wait_for(lock, kLongestWait,
                                      [&] { return !mRead.empty() && mRead.back() == frame; }));
    }
    [[nodiscard]] std::vector<int> Read() const {
        const std::lock_guard lock(mMutex);
        return mRead;
    }

  private:
    // Mutable, so that the const Read can lock it too.
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<int> mRead;
    int mHeld = -1;
};

// Collects the answers the stream gives to its callback and lets the test wait for them, with one
// mutex guarding the list for both sides.
template <typename Frame>
class Answers {
  public:
    void Add(const LiveAnswer<Frame>& answer) {
        const std::lock_guard lock(mMutex);
        mAnswers.push_back(answer);
        mChanged.notify_all();
    }
    // Waits for the `count`th answer and gives it.
    LiveAnswer<Frame> Wait(std::size_t count) {
        // Counting starts at 1, and an answer that has already come is given at once, so the same
        // one can be asked for again. After a timeout the test is marked as failed and an empty
        // answer is returned.
        std::unique_lock lock(mMutex);
        EXPECT_TRUE(
            mChanged.wait_for(lock, kLongestWait, [&] { return mAnswers.size() >= count; }));
        return mAnswers.size() >= count ? mAnswers[count - 1] : LiveAnswer<Frame>{};
    }
    [[nodiscard]] std::vector<LiveAnswer<Frame>> All() const {
        const std::lock_guard lock(mMutex);
        return mAnswers;
    }

  private:
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<LiveAnswer<Frame>> mAnswers;
};

[[nodiscard]] std::vector<int> FramesOf(const std::vector<LiveAnswer<int>>& answers) {
    std::vector<int> frames;
    for (const auto& answer : answers) {
        frames.push_back(answer.frame);
    }
    return frames;
}

// The stream is declared last and so destroyed first, while the reader and answers its functions
// use still exist. Those functions hold this object's address, so it must stay where it was made.
struct ScriptedStream {
    ScriptedReader reader;
    Answers<int> answers;
    LiveStream<int> stream{[this](int frame, std::stop_token) { return reader.Read(frame); },
                           [this](const LiveAnswer<int>& answer) { answers.Add(answer); }};
};

TEST(LiveStream, FramesOfferedDuringAReadingLeaveOnlyTheNewestToReadNext) {
    ScriptedStream scripted;
    scripted.reader.Hold(1);
    scripted.stream.Offer(1);
    scripted.reader.WaitUntilReading(1);
    // All three arrive while frame 1 is held. Each takes the place of the one waiting before it,
    // so 2 and 3 are never read.
    for (int frame : {2, 3, 4}) {
        scripted.stream.Offer(frame);
    }
    scripted.reader.Release();
    // The second answer is that of frame 4. Waiting for it before offering 5 keeps 5 from taking
    // its place.
    scripted.answers.Wait(2);
    scripted.stream.Offer(5);
    scripted.answers.Wait(3);
    EXPECT_EQ(scripted.reader.Read(), (std::vector{1, 4, 5}));
    EXPECT_EQ(FramesOf(scripted.answers.All()), (std::vector{1, 4, 5}));
}

TEST(LiveStream, FreezeKeepsTheFrameReadAndTakesNoMoreUntilLetGo) {
    ScriptedStream scripted;
    scripted.stream.Offer(1);
    const LiveAnswer<int> first = scripted.answers.Wait(1);
    EXPECT_TRUE(scripted.stream.Current(first));

    // Frame 2 is being read when the user freezes: the picture kept is frame 1, as read.
    scripted.reader.Hold(2);
    scripted.stream.Offer(2);
    scripted.reader.WaitUntilReading(2);
    const auto kept = scripted.stream.Freeze();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->frame, 1);
    EXPECT_EQ(kept->result.readings.front().value, 1);
    // Once frozen, even the answer that was kept no longer counts as current.
    EXPECT_FALSE(scripted.stream.Current(first));
    // Frame 2 finishes its reading only now, after the freeze, and its answer is dropped: it
    // appears among the frames read but not among the answers.
    scripted.reader.Release();
    scripted.stream.Offer(3);
    // Nothing is there to wait for: a frozen stream reads no frame, however long it is given.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(scripted.reader.Read(), (std::vector{1, 2}));

    scripted.stream.Unfreeze();
    scripted.stream.Offer(4);
    scripted.answers.Wait(2);
    EXPECT_EQ(scripted.reader.Read(), (std::vector{1, 2, 4}));
    EXPECT_EQ(FramesOf(scripted.answers.All()), (std::vector{1, 4}));
}

TEST(LiveStream, UnfreezingForgetsWhatWasSteady) {
    ScriptedStream scripted;
    // Each answer is awaited before the next offer, so all three frames are read and none is
    // replaced while waiting.
    for (std::size_t count = 1; count <= 3; ++count) {
        scripted.stream.Offer(7);
        scripted.answers.Wait(count);
    }
    EXPECT_TRUE(scripted.answers.Wait(3).steadiness.newlySteady);
    scripted.stream.Unfreeze();
    scripted.stream.Offer(7);
    // A fourth agreeing frame would still be steady, had the count not started afresh.
    EXPECT_FALSE(scripted.answers.Wait(4).steadiness.steady);
}

// Development photos held under the camera, frame after frame, read by the photo reader.
using PhotoFrame = std::shared_ptr<const photo::Photo>;

[[nodiscard]] PhotoFrame FrameOf(const char* file) {
    photo::PhotoLoad load = photo::LoadPhoto(std::filesystem::path(ZORVANE_PHOTOS_DIR) / file);
    if (!load.photo) {
        // ASSERT cannot be used in a function that returns a value, so the failure is noted here
        // and the caller's check for null ends the test.
        ADD_FAILURE() << load.message;
        return nullptr;
    }
    return std::make_shared<const photo::Photo>(std::move(*load.photo));
}

TEST(LiveStream, PartsHeldUnderTheCameraAreNamedOnceEachOnTheirThirdAgreeingFrame) {
    const PhotoFrame fiveBands = FrameOf("5B-3K3-T1-1.jpg");
    const PhotoFrame fourBands = FrameOf("4B-2K7-T5-8.jpg");
    ASSERT_TRUE(fiveBands && fourBands);
    Answers<PhotoFrame> answers;
    LiveStream<PhotoFrame> stream(
        [](const PhotoFrame& frame, std::stop_token stop) {
            photo::ReaderOptions options;
            // The stream's stop token is passed on, so that a reading under way can be told to
            // end.
            options.stop = std::move(stop);
            return photo::ReadResistor(frame->View(), options);
        },
        [&](const LiveAnswer<PhotoFrame>& answer) { answers.Add(answer); });

    std::string steadiness;
    std::vector<Milliohms> named;
    std::size_t count = 0;
    for (const PhotoFrame& frame :
         {fiveBands, fiveBands, fiveBands, fiveBands, fourBands, fourBands, fourBands}) {
        stream.Offer(frame);
        const LiveAnswer<PhotoFrame> answer = answers.Wait(++count);
        ASSERT_EQ(answer.frame, frame);
        // One letter for each frame: "N" when the part has just become steady, "s" while it stays
        // so, "-" before that.
        steadiness += answer.steadiness.newlySteady ? 'N' : answer.steadiness.steady ? 's' : '-';
        if (answer.steadiness.newlySteady) {
            named.push_back(answer.result.readings.front().value);
        }
    }
    // The first part is named on its third frame and not again on its fourth. The other part
    // starts the count anew and is named on its own third frame, the seventh in all.
    EXPECT_EQ(steadiness, "--Ns--N");
    // The values are in thousandths of an ohm: 3.3 kΩ is 3300 ohms, so 3'300'000.
    EXPECT_EQ(named, (std::vector<Milliohms>{3'300'000, 2'700'000}));
}

}  // namespace
}  // namespace zorvane::live
