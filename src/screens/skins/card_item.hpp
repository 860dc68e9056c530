#pragma once

#include "state/card_manager.hpp"

namespace tumblor {

/// One skin on the skins panel: its picture, its name and how many of its pieces the player owns.
class CardItem : public engine::Component {
public:
    void Init(const CardInfo& piece);
    void OnClick_Self();

protected:
    void onCreate() override;
};

} // namespace tumblor
