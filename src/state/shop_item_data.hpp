#pragma once

#include "engine/ui/sprite.hpp"

#include <string>

namespace tumblor {

/// What a ball skin's `_lockValue` is compared with.
enum class UnlockType { Level, MaxPoint, PlayTimes, RebornTimes };

/// What a ball skin is paid in. One that is not for sale unlocks when its `_lockValue` is reached.
enum class BuyType { Gold, Diamond, None };

/// One ball skin of the shop.
struct ShopItemData {
    int _index = 0;
    std::string _name; ///< Its key in the player's "ballSkinPermission".
    std::string _imgUrl;
    engine::Sprite _sprite;
    bool _isUnlocked = false;
    UnlockType _lockType = UnlockType::Level;
    float _lockValue = 0;
    BuyType _buyType = BuyType::Gold;
    int _buyValue = 0;
};

} // namespace tumblor
