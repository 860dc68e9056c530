#pragma once

#include "engine/scene/component.hpp"
#include "foundation/events/listener.hpp"
#include "foundation/value.hpp"

#include <functional>
#include <string>

namespace tumblor {

/// The head-up display: the coin and diamond counters, the rewards that fly to them, the layers that hold the
/// panels, and the opener of every panel.
class HeadContrl : public engine::Component, public Listener {
public:
    using Callback = std::function<void()>;

    // The display (head_contrl.cpp)

    /// Count the counters to the balances.
    void initCreditCoin();
    void initCreditDiamon();
    void freshCreditCoin() { initCreditCoin(); }
    void freshCreditDiamon() { initCreditDiamon(); }

    /// Has the game screen show or hide its reward buttons.
    void setFlag();
    /// Has the game screen show the level of the player's record; the tower follows at the next load.
    void setGameLevel();

    /// Show an amount beside a counter.
    void setDiamomdTips(double num);
    void setCoinTips(double num, bool isBao);
    void setDiaRecAniTip();
    void setCoinRecAniTip();
    static engine::Routine fadeInFadeOut(engine::Ref<engine::Object> textNode, float fadeInTime,
                                         float spaceTime, float fadeoutTime);

    /// Launch `num` coins, or diamonds, at their counter. The last one credits `Dia` when it lands.
    void createDia(int num, double Dia, const std::string& from);
    void createPPDia(int num, double Dia, const std::string& from, const Callback& callback = {});

    /// Asks for a rating, if the player has given none and has watched enough videos.
    void tryOpenRatingPanel();

    engine::Object& getCardNode(const std::string& /*cardType*/) const { return *DiamonNode; }
    void setCardRecAni(const std::string& /*cardType*/) {}
    bool isWelfareLevel() const;
    int panelCount() const { return static_cast<int>(panelNode->children().size()); }

    Handlers handlers() const override;

    // Rounds and their results (openers_results.cpp)

    void OpenGameSuccessView(bool isProgress);
    void OpenGetSuccessView(double num);
    void OpenGameFailPanel();
    void OpenGameOverTimePanel();
    void OpenGameBounsPanel();
    void OpenResultPanel(int num);
    void OpenHintPanel();
    void SuccessHintPanel(int type);

    // Redeeming (openers_redeem.cpp)

    /// Does nothing while rewards are hidden.
    void openCashListPanel();
    void OpenCashRulePanel();
    void OpenUserSelectGame(bool first, const std::string& type, const Value& gameArray);
    void OpenUserInputView(int style, const std::string& type);
    void OpenRedeemView(const Value& data);
    void OpenRedeemSuccessView(const Value& data);
    void openGuidepanel();

    // Skins, shop, settings and the rest (openers_meta.cpp)

    /// Does nothing while rewards are hidden.
    void openSkinsListPanel();
    void OpenShopPanel();
    void OpenSettingPanel();
    void OpenContactUs();
    void openContractUsPanel();
    void OpentermsPanel();
    void OpenPrivacyPanel();
    void openRatingPanel();
    void openGMNodePanel();
    void openTipsPanel(const std::string& title, const std::string& msg);

    engine::Ref<engine::Object> panelNode;           ///< the game layer, below the counters
    engine::Ref<engine::Object> panelNodeStoreLayer; ///< the store layer, above them
    engine::Ref<engine::Object> animationBase;       ///< holds the rewards in flight
    engine::Ref<engine::Object> CreditNode;
    engine::Ref<engine::Object> CreditNodeBao;
    engine::Ref<engine::Object> DiamonNode;
    engine::Ref<engine::Object> DiamonNodeBao;

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void launch(int num, int type, double Dia, const std::string& from, const Callback& callback);
    void showTip(const engine::Object& counter, double num);

    int mOldCoin = 0;
    double mOldDiamo = 0;
};

} // namespace tumblor
