/*
 * Plays a video through whichever decoder is provided and passes its events on to listeners. Once
 * per update the player asks the open video what has happened and raises each answer in order. The
 * local decoder shows no picture and only imitates the course of events.
 */
#include "platform/services/video_player.h"

#include "platform/base/files.h"
#include "platform/base/guard.h"
#include "platform/services/provider.h"
#include "platform/services/stand_ins.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

using enum VideoEvent;

class LocalVideo : public Video {
 public:
  explicit LocalVideo(bool playable) : playable_(playable) {}

  // Moves on by at most one stage per call, and the starting call adds no time. With steps of 0.4
  // s while playing, call 1 gives the ready events, call 2 the start, calls 3 and 4 reach 0.8 and
  // give nothing, and call 5 reaches 1.2 and finishes. Later calls give nothing.
  std::vector<VideoEvent> Advance(float seconds, bool playing) override {
    constexpr float kLength = 1;
    if (!std::exchange(opened_, true)) {
      return playable_ ? std::vector{kMetaDataReady, kReadyToPlay} : std::vector{kError};
    }
    if (!playable_ || !playing || played_ >= kLength) return {};
    if (!std::exchange(started_, true)) return {kStarted, kFirstFrameReady};
    played_ += seconds;
    if (played_ < kLength) return {};
    return {kFinishedPlaying};
  }

 private:
  bool playable_;
  bool opened_ = false;
  bool started_ = false;
  float played_ = 0;
};

class LocalVideoDecoder : public VideoDecoder {
 public:
  std::unique_ptr<Video> Open(const std::string& path) override {
    // Any outcome but success, cancelling included, opens a video whose first Advance gives
    // kError.
    return std::make_unique<LocalVideo>(StandIns::Ask("video decoder") == Outcome::kSucceed &&
                                        Files::IsFile(path));
  }
};

}  // namespace

VideoDecoder& VideoDecoder::Get() { return Provided<VideoDecoder, LocalVideoDecoder>(); }

void VideoPlayer::Open(const std::string& path) {
  // Also resets the playing flag, so Play has to come after Open to have an effect.
  Close();
  video_ = VideoDecoder::Get().Open(path);
}

void VideoPlayer::Close() {
  playing_ = false;
  // The member is already null when kClosing is raised, and closing with nothing open raises no
  // event.
  if (std::exchange(video_, nullptr)) events.Raise(*this, kClosing, 0);
}

void VideoPlayer::OnUpdate() {
  // This copy keeps the video alive through the loop even if a listener closes it.
  const std::shared_ptr<Video> video = video_;
  if (!video) return;
  // Paused videos are advanced too, since the ready events must arrive before anyone calls Play.
  // Unscaled time keeps the video independent of the game's time scale.
  for (const VideoEvent event : video->Advance(Time::unscaled_delta_time(), playing_)) {
    // A listener may have opened another video.
    if (video == video_) Guard([&] { events.Raise(*this, event, event == kError ? 1 : 0); });
  }
}

void VideoPlayer::Declare(Class<VideoPlayer>& c) {
  c.Name("Engine.VideoPlayer").Base<ScriptComponent>();
  c.Method<&VideoPlayer::Open>("Open");
  c.Method<&VideoPlayer::Close>("Close");
  c.Method<&VideoPlayer::Play>("Play");
  c.Method<&VideoPlayer::Pause>("Pause");
}

}  // namespace Engine
