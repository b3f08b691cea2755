/*
 * Checks audio from the decoding of a clip to the sound that reaches a speaker. One fixture writes
 * a small WAV clip and a mixer asset as files, which the tests load through the engine. The device
 * tests build on it and run their engine in a child process, because the library finds its
 * settings through an environment variable that has to be set before the engine starts. The child
 * reports back through its exit code.
 */
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/base/files.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

/// A mono WAV file: a tenth of a second of a square wave at half the full level.
std::string Beep() {
  std::string file;
  // Puts the low byte first, as WAV requires. A negative sample wraps to unsigned, so -16384 in
  // two bytes becomes 00 C0.
  const auto put = [&file](uint32_t number, int bytes) {
    for (; bytes > 0; --bytes, number >>= 8) file += static_cast<char>(number);
  };
  // The RIFF size counts what follows it: 36 bytes of headers and 1600 of data, which are 800
  // two-byte samples at 8000 a second.
  file += "RIFF", put(36 + 1600, 4);
  file += "WAVEfmt ", put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4);
  put(2, 2), put(16, 2);
  file += "data", put(1600, 4);
  for (int i = 0; i < 800; ++i) put(i % 20 < 10 ? 16384 : -16384, 2);
  return file;
}

class AudioTest : public HostTest {
 protected:
  AudioTest() {
    WriteFile("beep.wav", Beep());
    WriteFile("mixer.json", R"({"type": "Engine.AudioMixer", "groups": [
      {"name": "Master", "exposed_volume": "master", "children": [
        {"name": "Effects", "volume": -20, "children": [{"name": "Steps"}]}]}]})");
  }
};

TEST_F(AudioTest, ClipsAreDecodedAndABrokenOneIsAnErrorThatNamesItsFile) {
  StartEngine();
  const auto clip = Use<Assets>().Load<AudioClip>("beep.wav");
  EXPECT_FLOAT_EQ(clip->length(), 0.1f);
  EXPECT_NEAR(clip->samples().at(10), -16384, 1);
  // An empty file, a header cut off inside its byte rate, and bytes of no audio format.
  for (const std::string& bytes : {std::string(), Beep().substr(0, 30), std::string(99, 'x')}) {
    WriteFile("broken.ogg", bytes);
    EXPECT_THAT([] { Use<Assets>().Load<AudioClip>("broken.ogg"); }, FailsWith("broken.ogg: "));
  }
}

// Group volumes are decibels that add up: -20 is a factor of 0.1, and +20 on the master brings the
// sum to 0, a factor of 1. Distance counts linearly, so 4 units of a range of 10 leave 0.6.
TEST_F(AudioTest, LoudnessFollowsTheMixerAndTheDistance) {
  Lua(R"(local mixer = Engine.Assets.Load("mixer.json")
    same(mixer:FindGroups("Effects").Length, 2)
    same(mixer:FindGroups("Effect").Length, 0)
    local source = add(Engine.AudioSource)
    source.output = mixer:FindGroups("Effects/Steps")[0]
    near(source.heard_volume, 0.1)
    same(mixer:SetFloat("master", 20), true)
    same(mixer:SetFloat("missing", 0), false)
    near(source.heard_volume, 1)
    source.range = 10
    add(Engine.AudioListener).transform.position = Vector3(0, 0, 4)
    near(source.heard_volume, 0.6))");
}

// The library reads its settings once, so each of these tests has a process of its own.
class AudioDeviceTest : public AudioTest {
 protected:
  void ExpectWithDriver(const std::string& settings, const std::function<bool()>& holds) {
    root.Write("sound.conf", settings);
    const auto run = [&] {
      setenv("ALSOFT_CONF", (root / "sound.conf").c_str(), 1);
      StartEngine();
      source_ = SceneObject::New("Speaker")->AddComponent<AudioSource>();
      source_->clip = Use<Assets>().Load<AudioClip>("beep.wav");
      const bool held = holds();
      std::filesystem::remove_all(root / "");
      // This skips destructors and exit handlers, so the folder is removed by hand just before.
      std::_Exit(held ? 0 : 1);
    };
    // An emulated program cannot start itself again; there CTest gives each test a fresh process.
    GTEST_FLAG_SET(death_test_style, TESSARK_EMULATED ? "fast" : "threadsafe");
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
  }

  // Set in the child process before `holds` is called, so only `holds` may use it.
  Ref<AudioSource> source_;
};

TEST_F(AudioDeviceTest, WithoutADeviceASourceStillRunsItsCourse) {
  ExpectWithDriver("drivers = wave\n", [this] {
    source_->Play();
    RunFrames(3);
    const bool was_playing = source_->is_playing();
    RunFrames(4);
    return was_playing && !source_->is_playing() && TakeErrors().empty();
  });
}

TEST_F(AudioDeviceTest, ASoundOnTheRightReachesTheRightSpeaker) {
  const std::string recording = root / "heard.wav";
  ExpectWithDriver(
      "drivers = wave\nchannels = stereo\nsample-type = int16\n[wave]\nfile = " + recording, [&] {
        RunFrames();
        // The recording appears when the device is opened, and a silent frame must not open it.
        if (Files::IsFile(recording)) return false;
        source_->range = 100;
        source_->transform().set_position(kRight);
        source_->Play();
        for (; source_->is_playing(); RunFrames()) std::this_thread::yield();
        // The engine has to let go of the device before the recording is read.
        Stop();
        const auto heard = AudioClip::FromBytes(Files::Read(recording), recording);
        int peaks[2] = {};
        // Stereo samples alternate, so even indices are the left speaker and odd ones the right.
        for (size_t i = 0; i < heard->samples().size(); ++i) {
          peaks[i % 2] = std::max<int>(peaks[i % 2], heard->samples()[i]);
        }
        return peaks[1] > 8000 && peaks[1] > 2 * peaks[0];
      });
}

}  // namespace
}  // namespace Tessark
