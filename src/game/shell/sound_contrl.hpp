#pragma once

#include <string_view>

/// The one-shot sounds of all screens.
namespace tumblor::SoundContrl {

/// Plays the clip of that name in "Music/", if the player's record has sound effects on.
void playEffect(std::string_view name, float volume = 1);

/// Plays the clip at that path, over whatever is still sounding.
void PlaySound(std::string_view path, float volume);

} // namespace tumblor::SoundContrl
