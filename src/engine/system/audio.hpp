#pragma once

#include "engine/system/signal.hpp"

#include <string_view>

/// Sound. Until a device is open, or when there is none, everything here works and is silent.
namespace engine::audio {

/// Keeps the sound card open for as long as it lives.
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
};

/// Plays a packaged clip once, over whatever is playing. A missing clip is logged.
void play(std::string_view clip, float volume = 1, float pitch = 1);

/// Scales all sound, also what is already playing.
void setMasterVolume(float volume);
float masterVolume();

/// Raised for each clip that is started, with its volume and pitch.
extern Signal<std::string_view, float, float> onPlay;

/// A player of one long clip at a time, which can be muted without losing its place.
class Source {
public:
    void play(std::string_view clip, float volume);
    bool isPlaying() const;
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

private:
    unsigned voice_ = 0;
    float volume_ = 1;
    bool muted_ = false;
    double endsAt_ = 0;
};

} // namespace engine::audio
