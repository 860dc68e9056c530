/*
 * Plays sound clips through OpenAL, loading each on first use and keeping it by resource key.
 * One-off sounds share a fixed ring of voices, while a Source has a voice of its own that it can
 * mute. Without a context everything but the OpenAL calls goes on: clips are loaded for their
 * length, and onPlay is still raised.
 */
#include "engine/system/audio.hpp"

#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "engine/system/resources.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL_audio.h>

#include <array>
#include <map>

namespace engine::audio {
namespace {

/// Clips that can sound at once; one more takes the place of the oldest.
constexpr std::size_t kVoices = 24;

struct Clip {
    ALuint buffer = 0;
    double seconds = 0;
};

ALCcontext* context = nullptr;
std::array<ALuint, kVoices> voices;
std::size_t nextVoice = 0;
std::map<std::string, Clip> clips;
float master = 1;

const Clip* loadClip(std::string_view name)
{
    const std::string key = resources::keyOf(name);
    // The pointer handed out stays valid as more clips are added, since a map does not move its
    // entries; it ends when the Device clears them.
    if (const auto known = clips.find(key); known != clips.end())
        return &known->second;

    const auto file = resources::find(name);
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!file || !SDL_LoadWAV(file->c_str(), &format, &samples, &bytes)) {
        log::error("no sound named " + std::string(name));
        return nullptr;
    }
    Clip& clip = clips[key];
    // Two bytes make a sample, so 176400 bytes of stereo at 44100 Hz last 176400 / 2 / 2 / 44100 =
    // 1 second.
    clip.seconds = static_cast<double>(bytes) / sizeof(std::int16_t) / format.channels / format.freq;
    if (context) {
        alGenBuffers(1, &clip.buffer);
        alBufferData(clip.buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                     static_cast<ALsizei>(bytes), format.freq);
    }
    SDL_FreeWAV(samples);
    return &clip;
}

void start(ALuint voice, const Clip& clip, float volume, float pitch)
{
    // OpenAL refuses to change the buffer of a source that is playing.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip.buffer));
    alSourcef(voice, AL_GAIN, volume);
    alSourcef(voice, AL_PITCH, pitch);
    alSourcePlay(voice);
}

/// The next idle voice, so that a flurry of short sounds does not cut a long one off.
ALuint takeVoice()
{
    // One try more than there are voices: if all are busy after voice 5 was taken, the search
    // passes 6 to 23 and 0 to 5 and ends on 6, the one taken longest ago. One try fewer would cut
    // off voice 5, the newest.
    for (std::size_t tried = 0; tried <= kVoices; ++tried) {
        nextVoice = (nextVoice + 1) % kVoices;
        ALint state = AL_STOPPED;
        alGetSourcei(voices[nextVoice], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            break;
    }
    return voices[nextVoice];
}

} // namespace

Signal<std::string_view, float, float> onPlay;

Device::Device()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        if (device)
            alcCloseDevice(device);
        log::warning("no sound card: playing silently");
        return;
    }
    alcMakeContextCurrent(context);
    alGenSources(kVoices, voices.data());
    // Applies a volume that was set before there was a context.
    alListenerf(AL_GAIN, master);
    // Clips loaded without a context have no buffer; forgetting them makes the next play load them
    // again with one.
    clips.clear();
}

Device::~Device()
{
    if (!context)
        return;
    // Sources go before buffers, as OpenAL does not delete a buffer that a source still uses.
    alDeleteSources(kVoices, voices.data());
    for (const auto& [name, clip] : clips)
        alDeleteBuffers(1, &clip.buffer);
    clips.clear();
    // The device has to be asked for while the context still exists.
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
}

void play(std::string_view clip, float volume, float pitch)
{
    const Clip* loaded = loadClip(clip);
    if (!loaded)
        return;
    if (context)
        start(takeVoice(), *loaded, volume, pitch);
    onPlay(clip, volume, pitch);
}

void setMasterVolume(float volume)
{
    master = volume;
    if (context)
        alListenerf(AL_GAIN, volume);
}

float masterVolume()
{
    return master;
}

void Source::play(std::string_view clip, float volume)
{
    const Clip* loaded = loadClip(clip);
    if (!loaded)
        return;
    volume_ = volume;
    // The end is reckoned by the clock and not asked of OpenAL, so isPlaying also works without a
    // sound card.
    endsAt_ = clock::now() + loaded->seconds;
    if (context) {
        if (voice_ == 0)
            alGenSources(1, &voice_);
        // A muted clip runs on at volume 0, so unmuting brings it in partway through at the volume
        // kept in volume_.
        start(voice_, *loaded, muted_ ? 0 : volume, 1);
    }
    onPlay(clip, volume, 1);
}

bool Source::isPlaying() const
{
    return clock::now() < endsAt_;
}

void Source::setMuted(bool muted)
{
    muted_ = muted;
    if (context && voice_ != 0)
        alSourcef(voice_, AL_GAIN, muted ? 0 : volume_);
}

} // namespace engine::audio
