#pragma once

#include "engine/scene/template.hpp"

namespace engine {
class ClipPlayer;
class Text;
} // namespace engine

namespace tumblor {

/// A popup with the coins of one layer, which rises and then hides itself.
class JumpCoinItem : public engine::Component {
public:
    static constexpr std::string_view kClip = "JumpCoinAnimation";

    void Show(int number);

protected:
    void onCreate() override;

private:
    engine::Ref<engine::ClipPlayer> Animation;
    engine::Ref<engine::Text> Text_CoinNumber;
};

/// Shows the coin popups, and makes only as many as are ever on the screen at once.
class JumpCoinManager {
public:
    static JumpCoinManager& Instance();

    void ShowCoin(int number) { SelectItem().Show(number); }
    /// A popup that is not in use.
    JumpCoinItem& SelectItem();

private:
    JumpCoinManager();

    std::vector<engine::Ref<JumpCoinItem>> List_JumpCoinItems;
    engine::Template template_;
    engine::Ref<engine::Object> Parent_JumpCoinItemMountPoint;
};

} // namespace tumblor
