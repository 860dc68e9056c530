/*
 * Plays one-shot clips: playEffect first checks the player's "eff" setting, then uses PlaySound,
 * which plays a path without that check.
 */
#include "game/shell/sound_contrl.hpp"

#include "engine/system/audio.hpp"
#include "state/game_data.hpp"

namespace tumblor::SoundContrl {

void playEffect(std::string_view name, float volume)
{
    if (GameData::musicSetting("eff") == 1)
        PlaySound(std::string("Music/").append(name), volume);
}

void PlaySound(std::string_view path, float volume)
{
    engine::audio::play(path, volume);
}

} // namespace tumblor::SoundContrl
