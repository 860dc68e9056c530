#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace tumblor {

/// The loading screen, on its bar's image: logs in, fills the bar as far as the login allows, and hands over
/// to the game. Nothing waits for its privacy box.
class Loading : public engine::Component {
public:
    static constexpr int kPrivacyPage = 0;
    static constexpr int kTermsPage = 1;

    /// How far the marker's object stays behind the end of the bar.
    static constexpr float kMarkerLag = 100;

    /// `loginsucc` is this screen, handed back by the login.
    void loginCallback(const engine::Component* loginsucc, bool update);

    void showContrl();
    void showGameView();

    void clickCheckBox();
    void showPrivatePanel();
    void agreePrivate();
    void disagreePrivate();
    void openPrivateTerms(int type);
    void closePrivacyTerms();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void advanceBar();
    void finishLogin();
    void finishLoad();

    engine::Ref<engine::Object> privatePanel;
    engine::Ref<engine::Object> checkBoxSelected;
    engine::Ref<engine::Object> privateTermsNode;
    engine::Ref<engine::Object> privateNode;
    engine::Ref<engine::Object> termsNode;
    engine::Ref<engine::Object> ballsImage; ///< rides along the bar
    engine::Ref<engine::Text> loadText;
    engine::Ref<engine::Image> loadingBar;

    int login_pro = 0; ///< in per cent
    bool isLoginSuc = false;
    bool isLoadSuc = false;
    bool showedPrivate = false;
    engine::Vec3 ballV{0};
};

} // namespace tumblor
