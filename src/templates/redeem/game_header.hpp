#pragma once

#include "templates/pieces.hpp"

namespace tumblor::templates {

/// What a panel calls the header and those of its children that the panels name differently.
struct GameHeaderNames {
    std::string_view header;
    std::string_view back;
    std::string_view rules;
    std::string_view playerId;
    std::string_view modify;
    std::string_view reselect;
};

constexpr float kGameHeaderHeight = 460;
/// The centre of the back button, from the top left of the screen.
constexpr engine::Vec2 kGameHeaderBack{92, -88};

/// The top of a panel about the chosen outside game: an image, empty until a behaviour gives it a picture. It
/// also holds "imgHeads/imgHead", "diamond/txtDiamond", "gold/txtGold" and "btnEnterPlayerID".
Node gameHeader(const GameHeaderNames& names);

/// The header's back button, in its place at the top left of its parent.
Node backButton(std::string_view name);

} // namespace tumblor::templates
