/*
 * A clip whose scaled volume comes to zero or less never reaches the audio engine.
 */
#include "game/ball/audio_settings.hpp"

#include "engine/system/audio.hpp"
#include "engine/system/settings.hpp"

namespace tumblor {

void playBallClip(std::string_view clip, float volume, float pitch)
{
    if (const float scaled = volume * engine::settings::volume(); scaled > 0)
        engine::audio::play(clip, scaled, pitch);
}

} // namespace tumblor
