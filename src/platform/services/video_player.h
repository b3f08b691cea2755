#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/event.h"
#include "platform/scene/component.h"

namespace Engine {

enum class VideoEvent {
  kMetaDataReady,
  kReadyToPlay,
  kStarted,
  kFirstFrameReady,
  kFinishedPlaying,
  kClosing,
  kError,
};

/// One opened video.
class Video {
 public:
  virtual ~Video() = default;

  /// Called once per frame; gives what has happened since the last call.
  virtual std::vector<VideoEvent> Advance(float seconds, bool playing) = 0;
};

class VideoDecoder {
 public:
  /// The stand-in, unless a real one has been provided. It decodes nothing: any file that exists
  /// plays for one second without a picture.
  static VideoDecoder& Get();

  virtual ~VideoDecoder() = default;

  /// What goes wrong is reported as an event.
  virtual std::unique_ptr<Video> Open(const std::string& path) = 0;
};

/// Plays one video at a time, and tells how it goes.
class VideoPlayer : public ScriptComponent {
 public:
  /// With the player, and an error code that is 0 unless the event is an error.
  Event<VideoPlayer&, VideoEvent, int> events;

  /// Opens the video file at the path inside the data folder; `events` tells when it is ready,
  /// or an error.
  void Open(const std::string& path);
  /// Closes the video and lets go of its frames.
  void Close();
  /// A video that is not ready yet starts when it is.
  void Play() { playing_ = true; }
  /// Stops the video where it is; `Play` goes on from there.
  void Pause() { playing_ = false; }

  static void Declare(Class<VideoPlayer>& c);

 private:
  void OnUpdate() override;

  std::shared_ptr<Video> video_;
  bool playing_ = false;
};

}  // namespace Engine
