#pragma once

#include "engine/ui/input_field.hpp"
#include "engine/ui/sprite.hpp"
#include "game/shell/animation_view_base.hpp"

#include <functional>
#include <string>

namespace tumblor {

/// Takes the Player ID of the account in the outside game, exactly as it is typed.
class InputIDPanelView : public AnimationViewBase {
public:
    /// The styles: what becomes of the entry.
    static constexpr int kStored = 0;
    static constexpr int kForOneOrder = 1;

    /// `context` is "skins" or "other".
    void setData(int entryStyle, const std::string& context);

    void btnSubmitClick();
    void btnSubmitLaterClick();

    /// Nothing sets or calls it: a submitted ID goes where the style and the context say.
    std::function<void()> actionPlan;

protected:
    void onCreate() override;

private:
    void showSubmitFace() const;
    void storePlayerId() const;

    engine::Ref<engine::InputField> m_InputID;
    engine::Sprite btn_gray_bg = engine::Sprite::find("Image/btn_gray");
    engine::Sprite btn_green_bg = engine::Sprite::find("Image/btn_green");

    int style = kStored;
    std::string type;
};

} // namespace tumblor
