#pragma once

#include "engine/scene/component.hpp"
#include "foundation/events/listener.hpp"

#include <functional>
#include <string>

namespace tumblor {

/// The root of the scene: starts everything up in order, owns the toasts, the tips and the busy overlay, and
/// brings the link back when the app returns from the background.
class MainCtr : public engine::Component, public Listener {
public:
    using Callback = std::function<void()>;

    /// The panel that shows a tip with a title.
    static constexpr const char* mTitleTips = "TitleTipsNode";

    /// `colors` is a text such as "#FFFFFF".
    void addToast(const std::string& str, const std::string& colors, engine::Vec2 pos);
    void showTips(const std::string& msg);
    void showTitleTips(const std::string& title, const std::string& msg);
    void showLoading(const std::string& msg, float time);

    /// Swaps the loading screen for the head-up display.
    void showHeadControl();
    void loadHeadCtr(const Callback& callback);

    /// Moves an object evenly by an offset, and then calls back.
    static engine::Routine moveBy(engine::Ref<engine::Object> node, engine::Vec2 offset, float time,
                                  Callback callback = {});

    void QXJ_INVITECODE(const std::string& code);
    void onHide() {}
    void onShow() {}
    Handlers handlers() const override;

    /// The last invite code that the SDK has delivered.
    std::string QXJ_inviteCode;

    engine::Ref<engine::Object> headNode;
    engine::Ref<engine::Object> toastPanel;
    engine::Ref<engine::Object> mLoading; ///< the busy overlay
    engine::Ref<engine::Object> LoadinBg; ///< the loading screen
    engine::Ref<engine::Object> gameObj;  ///< the game screen

protected:
    void onCreate() override;
    void onEnable() override;
    void onPause(bool paused) override;

private:
    static void _hideNativeSplash();
};

} // namespace tumblor
