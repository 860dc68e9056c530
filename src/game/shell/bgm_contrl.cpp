/*
 * Drives the one shared music source; muting and playing are separate, so a track can run
 * silently, and PlayMusic leaves the mute as it is.
 */
#include "game/shell/bgm_contrl.hpp"

#include "state/game_data.hpp"

namespace tumblor::BGMContrl {

void playBgm(std::string_view /*name*/, float /*volume*/)
{
    MusicPlayer.setMuted(GameData::musicSetting("bgm") != 1);
}

void PlayMusic(std::string_view name, float volume)
{
    if (!MusicPlayer.isPlaying())
        MusicPlayer.play(name, volume);
}

void pauseMusic()
{
    MusicPlayer.setMuted(true);
}

void resumeMusic()
{
    MusicPlayer.setMuted(false);
}

void resume()
{
    resumeMusic();
}

} // namespace tumblor::BGMContrl
