#pragma once

#include "engine/scene/component.hpp"
#include "foundation/events/listener.hpp"
#include "foundation/value.hpp"

#include <memory>

namespace tumblor {

/// The game screen's glue: starts the game after loading, sends round events and menu taps to their panels,
/// offers the first choice of an outside game, and shows the home guide.
class GamesController : public engine::Component, public Listener {
public:
    static inline engine::Ref<GamesController> Instance;

    void showPanel();

    /// Asks for the list of outside games; after `close` its reply is ignored.
    void NetworkRequests();
    void S2C_202202game_list(const Value& msg);
    void close();

    /// Shows the two reward buttons while rewards are shown, and hides them otherwise.
    void setFlag();

    /// The guide's first and second page, for a player who has not been through it yet.
    void showGuide();
    void showLastGuide();

    void nextLevel();
    void continueGame();

    void OpenSettingPanel();
    void OpenTaskList();
    void OpenSkinsList();
    void OpenShop();

    Handlers handlers() const override;

    /// The last list of outside games that the server has sent, if any.
    std::shared_ptr<const Value> gameList;

protected:
    void onCreate() override;
    void onStart() override;

private:
    void routeRoundEvents();
    void showGuidePage(bool first) const;

    engine::Ref<engine::Object> Button_Apply;
    engine::Ref<engine::Object> Button_Skins;
};

} // namespace tumblor
