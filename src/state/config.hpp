/*
 * Gives the screens one shared set of name strings. Those that end in a slash or an underscore are
 * beginnings, to which the caller adds the rest. The variables are inline, so all files that
 * include them share one object for each.
 */
#pragma once

#include <string>

/// Names, and beginnings of names, of the pictures and templates that the screens load.
namespace tumblor::Config {

inline const std::string uiPath = "Image/";
inline const std::string templatePath = "Prefab/";
inline const std::string emojiPath = "Emoji/";
// With "3" added this gives "Image/avatar_3"; the other beginnings work the same way.
inline const std::string avatar = "Image/avatar_";
inline const std::string card = "Image/card_";
inline const std::string game_coin = "Image/game_coin_";
inline const std::string game_head = "Image/game_head_";
inline const std::string gift_big = "Image/gift_big_";
inline const std::string icon = "Image/icon_";
inline const std::string tag_blue = "Image/tag_blue";
inline const std::string tag_green = "Image/tag_green";
inline const std::string tag_orange = "Image/tag_orange";
inline const std::string tag_gray = "Image/tag_gray";
inline const std::string coin = "Image/head_coin";
inline const std::string diamond = "Image/head_diamond";
inline const std::string lv = "Image/icon_lv";
inline const std::string View_item = "Prefab/Item";
inline const std::string cards = "Prefab/Card";
inline const std::string skins_item = "Prefab/CardItem";

} // namespace tumblor::Config
