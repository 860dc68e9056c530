#pragma once

#include "engine/scene/color.hpp"
#include "engine/ui/typesetting.hpp"

/// The one look of every screen: its colours, type and measures.
namespace tumblor::theme {

using engine::Color;

constexpr Color kInk = Color::rgb(0x2B2A5C);
constexpr Color kMuted = Color::rgb(0x797D89);
constexpr Color kWell = Color::rgb(0xEEF0FB); ///< a sunken area of a card
constexpr Color kGreen = Color::rgb(0x3DD66B);
constexpr Color kBlue = Color::rgb(0x3AA8FF);
constexpr Color kGold = Color::rgb(0xFFB92E);
constexpr Color kRed = Color::rgb(0xF9505A);
constexpr Color kPurple = Color::rgb(0x8B5CF6);
constexpr Color kPink = Color::rgb(0xFF59CC);
constexpr Color kCoin = Color::rgb(0xFFE164);
constexpr Color kGrey = Color::rgb(0xC4C9D9);
constexpr Color kNight = Color::rgb(0x1B1640);
constexpr Color kShade = kNight.withAlpha(0.72F); ///< over the game, behind a pop-up

constexpr float kCardWidth = 900;
constexpr float kContentWidth = 780; ///< within a card
constexpr float kCornerRadius = 32;
constexpr float kGap = 28;
constexpr float kButtonWidth = 560;
constexpr float kButtonHeight = 150;
constexpr float kRoundButton = 116;
/// The band at the top of the screen that belongs to the coin and diamond counters.
constexpr float kHeadHeight = 150;

/// A way to set text.
struct Type {
    engine::TextStyle style;
    Color color;
    Color outlineColor = engine::kClear;
    float shadowDrop = 0;

    constexpr Type sized(float size) const
    {
        Type type = *this;
        type.style.size = size;
        return type;
    }

    constexpr Type colored(Color other) const { return {style, other, outlineColor, shadowDrop}; }
    constexpr Type edged(Color other) const { return {style, color, other, shadowDrop}; }

    constexpr Type aligned(engine::Align align) const
    {
        Type type = *this;
        type.style.align = align;
        return type;
    }

    /// For what a player or the server wrote: tags in it are shown, not obeyed.
    constexpr Type plain() const
    {
        Type type = *this;
        type.style.rich = false;
        return type;
    }

    constexpr Type left() const { return aligned(engine::Align::Left); }
    constexpr Type right() const { return aligned(engine::Align::Right); }
};

// On cards.
constexpr Type kHeading{{.size = 56}, kInk};
constexpr Type kBody{{.size = 42}, kInk};
constexpr Type kNote{{.size = 34}, kMuted};
// On colour, on pictures and over the game.
constexpr Type kHero{{.size = 120, .weight = 2, .outline = 8}, engine::kWhite, kInk, 8};
constexpr Type kTitle{{.size = 72, .weight = 1, .outline = 6}, engine::kWhite, kInk, 4};
constexpr Type kAction{{.size = 56, .weight = 1, .outline = 4}, engine::kWhite, kInk, 4};
constexpr Type kBadge{{.size = 34, .outline = 4}, engine::kWhite, kInk};
constexpr Type kLight{{.size = 42}, engine::kWhite};

/// A family of buttons or ribbons: the picture, and the dark edge of the text on it.
struct Finish {
    const char* picture;
    Color edge;
};

constexpr Finish kPrimary{"btn_green", Color::rgb(0x178A3C)};
constexpr Finish kSecondary{"btn_blue", Color::rgb(0x1667BE)};
constexpr Finish kReward{"btn_gold", Color::rgb(0xC26A00)};
constexpr Finish kDanger{"btn_red", Color::rgb(0xB3233A)};
constexpr Finish kSpecial{"btn_purple", Color::rgb(0x5430B8)};
constexpr Finish kIdle{"btn_gray", Color::rgb(0x868DA6)};

constexpr Finish kRibbon{"ribbon", kSpecial.edge};
constexpr Finish kGoldRibbon{"ribbon_gold", kReward.edge};
constexpr Finish kRedRibbon{"ribbon_red", kDanger.edge};

} // namespace tumblor::theme
