#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "state/card_manager.hpp"

namespace tumblor {

/// One skin on the skins panel: its picture, its name and how many of its pieces the player owns.
class CardItem : public engine::Component {
public:
    void Init(const CardInfo& piece);
    void OnClick_Self();

protected:
    void onCreate() override;

private:
    engine::Ref<engine::Image> Image_Card;
    engine::Ref<engine::Image> Image_Progress;
    engine::Ref<engine::Text> Text_Name;
    engine::Ref<engine::Text> Text_Progerss;
    engine::Ref<engine::Button> Button_Self;
};

} // namespace tumblor
