/*
 * Shows a gift's amount and its game's pictures, whose names end in the game's id: "102" gives
 * "Image/gift_big_102".
 */
#include "screens/redeem/gift.hpp"

namespace tumblor {

void Gift::show(const Value& record, const std::string& game) const
{
    picture.setSprite("Image/gift_big_" + game);
    coin.setSprite("Image/game_coin_" + game);
    amount.setText("+" + std::to_string(toInt(field(record, "amount"))));
}

void Gift::show(const Value& record) const
{
    show(record, toText(field(record, "type")));
}

} // namespace tumblor
