#pragma once

#include "engine/scene/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/animation_view_base.hpp"

namespace tumblor {

/// Shows how many pieces of each skin of the chosen outside game the player has collected.
class SkinPanel : public AnimationViewBase {
public:
    /// Empty until the panel has been opened for the first time.
    static inline engine::Ref<SkinPanel> instance;

    void ShowPanel();
    /// Rebuilds the cards and the pictures for the game that is chosen now.
    void ResetPanel();
    /// Shows the stored Player ID.
    void saveUserName();

    void OnClick_Close();
    void OnClick_Modify();
    void OnClick_Reselect();
    void OnClick_Tips();
    void CallOpenGameSelect();

protected:
    void onCreate() override;

private:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Button> Button_Modify;
    engine::Ref<engine::Button> Button_Reselect;
    engine::Ref<engine::Button> Button_Tips;
    engine::Ref<engine::Button> Button_putID;
    engine::Ref<engine::Image> Image_Head;
    engine::Ref<engine::Image> Image_Bg;
    engine::Ref<engine::Text> Text_Coin;
    engine::Ref<engine::Text> Text_Diamond;
    engine::Ref<engine::Text> Text_UserName;
    engine::Ref<engine::Object> Parent_ChildCardItemMountPiont;
    engine::Template Prefab_Card;
};

} // namespace tumblor
