#pragma once

#include "engine/ui/toggle.hpp"

namespace tumblor {

/// The debug panel. Anybody may read what it says about the account and the device; its actions do nothing
/// unless the server has flagged the account.
class GMNode : public engine::Component {
public:
    void initGMNode();
    void freshADStat();
    void onBtnClose();

    static void onBtnAddCoin();
    static void onBtnAddDiamons();
    static void onAddLevel();
    static void onLowerLevel();
    static void onFirstLevel();
    static void onBtnAddVideo();
    static void onBtnCutTime();
    static void onRating();
    /// Wipes all that is saved; the game goes on as a fresh install.
    static void onBtnRenew();
    void onBtnAdd004();
    void onBtnAdd001();

    /// The two switches: skip the ads, show the rewards.
    void onBtnJumpAD() const;
    void onBtnFlag() const;

    /// The chooser, of regions or of languages (gm_node_chooser.cpp).
    void onBtnOpenCountryNode();
    void onBtnOpenLangeuageNode();
    void onBtnCountryItem(const std::string& target);
    void onBtnCloseCountryNode();

protected:
    void onCreate() override;

private:
    void write(std::string_view label, std::string text) const;
    void reportRevenue(float amount);
    void showCountry() const;
    void showLanguage(const std::string& code) const;
    void openChooser(bool ofLanguages);
    void addChoice(const std::string& key, const std::string& caption, const std::string& info);

    engine::Ref<engine::Object> mainNode;
    engine::Ref<engine::Object> countryNodeMain;
    engine::Ref<engine::Object> countryNode;
    engine::Ref<engine::Toggle> btn_flag;
    engine::Ref<engine::Toggle> btn_AD;
    bool isInitFlag = false; ///< These two are set while the panel turns that switch itself.
    bool isInitAD = false;
    bool isLanguage = false;
};

} // namespace tumblor
