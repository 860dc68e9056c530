#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/toggle.hpp"
#include "foundation/value.hpp"
#include "game/shell/animation_view_base.hpp"

#include <string>
#include <vector>

namespace tumblor {

/// Lets the player choose the outside game: on the first run, or again from the offers or the skins.
class SelectGamePanelView : public AnimationViewBase {
public:
    static inline engine::Ref<SelectGamePanelView> instance;

    /// `context` is "skins" or "other". Without a list of games it offers them all.
    void StartView(bool isOne, const std::string& context, const Value& gameList);

    void ConfimBtnClick();
    void CancelBtnClick() { CloseView(); }

protected:
    void onCreate() override;

private:
    void pick(std::size_t place, bool on);
    void preselect();
    /// The warning about changing the game takes the place of the prompt to choose one.
    void showHint(bool shown) const;
    void showGames(const Value& gameList);

    std::vector<engine::Ref<engine::Toggle>> m_ToggList;
    std::vector<int> games_; ///< What each toggle stands for.
    engine::Ref<engine::Image> m_BtnConfirm;
    engine::Ref<engine::Object> m_BtnCancel;
    engine::Ref<engine::Object> txtHint;
    engine::Sprite btnImg = engine::Sprite::find("Image/btn_green");
    engine::Sprite btnOff = engine::Sprite::find("Image/btn_gray");
    engine::Sprite btnRed = engine::Sprite::find("Image/btn_red");

    std::string type;
    bool m_isOne = false;
    bool m_toggleGame = false;
    int m_gameID = 0; ///< The last pick, confirmed or not.
};

} // namespace tumblor
