#pragma once

#include "engine/system/audio.hpp"

#include <string_view>

/// The player of background music.
namespace tumblor::BGMContrl {

inline engine::audio::Source MusicPlayer;

/// Starts nothing: it only mutes or unmutes the player, as the player's record says.
void playBgm(std::string_view name, float volume);

/// Does nothing while music is playing.
void PlayMusic(std::string_view name, float volume);

/// Paused music plays on unheard.
void pauseMusic();
void resumeMusic();
void resume();

} // namespace tumblor::BGMContrl
