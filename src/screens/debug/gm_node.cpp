/*
 * Runs a debug panel that shows account, language and ad revenue figures and lets a GM user change
 * coins, levels, time and switches. onCreate() finds the parts and binds the controls, and has to
 * run before initGMNode(), which fills the labels and sets the two toggles through the stored
 * parts. The actions that alter state test OtherData::gm_user themselves, so hiding the buttons is
 * not what guards them. Changes reach the rest of the game through static state followed by a
 * notify().
 */
#include "screens/debug/gm_node.hpp"

#include "engine/ui/text.hpp"
#include "foundation/basic.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/main_ctr.hpp"
#include "game/shell/panel_manager.hpp"
#include "net/socket_send.hpp"
#include "platform/andrio.hpp"
#include "platform/native_interface.hpp"
#include "state/card_data.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"
#include "state/local_save.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tumblor {

using namespace engine;

namespace {

constexpr int kGiftCoins = 1'000'000;
constexpr int kGiftDiamonds = 5000;
constexpr int kGiftVideos = 50;
constexpr int kSecondsPerDay = 86400;

std::string languageReport()
{
    std::string report = "本次语言选择：" + Word::languageCode + "\n";
    const Value device = Andrio::getSysInfo();
    UtilsLog::log("Andrio.getSysInfo()>>>>>");
    UtilsLog::log(device);
    // Keys that the device information lacks are skipped, so the report may have fewer than five
    // of these lines.
    for (const char* key : {"langCode", "country", "local", "currencySymbol", "currency"})
        if (has(device, key))
            report += fmt::format("({}) {}:{}\n", Basic::getOsType(), key, toText(field(device, key)));
    return report;
}

void goToLevel(int level)
{
    // The level is stored before the event goes out, so that a receiver that reads
    // GameData::Level() finds the new one.
    GameData::Level(level);
    notify(EventID::GM_LEVEL);
}

} // namespace

void GMNode::onCreate()
{
    mainNode = part("main");
    countryNodeMain = part("countryNodeMain");
    // Content is looked up inside countryNodeMain, so that part has to be found first.
    countryNode = countryNodeMain->part("Content");
    btn_flag = part<Toggle>("btn_flag");
    btn_AD = part<Toggle>("btn_AD");

    // The toggle's new state is ignored, because the handlers flip the value behind it instead.
    btn_flag->onChange.add([this](bool) { onBtnFlag(); });
    btn_AD->onChange.add([this](bool) { onBtnJumpAD(); });
    // These handlers are static and need no node; the ones bound further down with onTap() are
    // members and get this one.
    part<Button>("onBtnAddCoin").onTap.add(onBtnAddCoin);
    part<Button>("onBtnAddDiamons").onTap.add(onBtnAddDiamons);
    part<Button>("onAddLevel").onTap.add(onAddLevel);
    part<Button>("onLowerLevel").onTap.add(onLowerLevel);
    part<Button>("onFirstLevel").onTap.add(onFirstLevel);
    part<Button>("onBtnAddVideo").onTap.add(onBtnAddVideo);
    part<Button>("onBtnCutTime").onTap.add(onBtnCutTime);
    part<Button>("onRating").onTap.add(onRating);
    part<Button>("onBtnRenew").onTap.add(onBtnRenew);
    onTap(*this, "onBtnAdd004", &GMNode::onBtnAdd004);
    onTap(*this, "onBtnAdd001", &GMNode::onBtnAdd001);
    onTap(*this, "Country", &GMNode::onBtnOpenCountryNode);
    onTap(*this, "Language", &GMNode::onBtnOpenLangeuageNode);
    onTap(*this, "onBtnCloseCountryNode", &GMNode::onBtnCloseCountryNode);
    onTap(*this, "onBtnClose", &GMNode::onBtnClose);
}

void GMNode::initGMNode()
{
    // The flags mute the toggle handlers while setOn() brings the toggles in line with the game.
    // Without them, a change callback for a tmpDebug of true would flip it to false just by
    // opening the panel.
    isInitFlag = isInitAD = true;
    btn_flag->setOn(Global::showAward());
    btn_AD->setOn(Basic::tmpDebug);
    isInitFlag = isInitAD = false;

    mainNode->part("BtnBase").setActive(OtherData::gm_user);
    write("invite", "invite_code:" + OtherData::invite_code);
    write("uuid", "uid:" + OtherData::userid);
    write("aid", "aid:" + LocalSave::getItem("aid"));
    write("qxj", "qxj:" + Ref(Global::MainCtr)->QXJ_inviteCode);
    write("language", languageReport());
    showCountry();
    showLanguage(Word::languageCode);
    freshADStat();
}

void GMNode::freshADStat()
{
    const Value statistics = NativeInterface::fbst();
    // Without statistics the labels keep the text they had.
    if (isMissing(statistics))
        return;
    const auto figure = [&](std::string_view key) { return toText(optionalField(statistics, key)); };
    write("top", fmt::format("Top: 10:{} 20:{} 30:{} 40:{} 50:{}", figure("top10"), figure("top20"),
                             figure("top30"), figure("top40"), figure("top50")));
    write("day", "day:" + figure("lastDays"));
    write("now", "now:" + figure("lastAdRevenue"));
    write("now001", "now001:" + figure("last001AdRevenue"));
}

void GMNode::write(std::string_view label, std::string text) const
{
    mainNode->part<Text>(label).setText(std::move(text));
}

void GMNode::onBtnClose()
{
    Ref(Global::PanelManager)->close_eff(object());
}

void GMNode::onBtnAddCoin()
{
    if (OtherData::gm_user)
        RedeemAward::updateCoidNumber(kGiftCoins, RedeemAward::kAdd);
}

void GMNode::onBtnAddDiamons()
{
    if (OtherData::gm_user)
        RedeemAward::updateDiamondNum(kGiftDiamonds, RedeemAward::kAdd);
}

void GMNode::onAddLevel()
{
    // The level is widened before the addition, since 2147483647 + 1 would overflow an int;
    // saturated() then brings the sum back into range.
    if (OtherData::gm_user)
        goToLevel(saturated(std::int64_t{GameData::Level()} + 1));
}

void GMNode::onLowerLevel()
{
    // Stepping down ends at level 1, although onFirstLevel() goes to 0.
    if (OtherData::gm_user && GameData::Level() > 1)
        goToLevel(GameData::Level() - 1);
}

void GMNode::onFirstLevel()
{
    if (OtherData::gm_user)
        goToLevel(0);
}

void GMNode::onBtnAddVideo()
{
    // One request serves two buttons: the first argument is a number of videos and the second a
    // number of seconds. This one sends (50, 0), and onBtnCutTime() sends (0, 86400).
    if (OtherData::gm_user)
        SocketSend::C2S_ad202202_event_cuttime(kGiftVideos, 0);
}

void GMNode::onBtnCutTime()
{
    if (OtherData::gm_user)
        SocketSend::C2S_ad202202_event_cuttime(0, kSecondsPerDay);
}

void GMNode::onRating()
{
    if (OtherData::gm_user)
        Andrio::ratingApp();
}

void GMNode::onBtnRenew()
{
    if (!OtherData::gm_user)
        return;
    // The order matters: the sections are emptied before either save, so that the old progress is
    // not written back. The defaults return to memory after the saves, and the events come last so
    // that receivers read the defaults.
    LocalData::emptySections();
    LocalData::saveDataToLocal();
    LocalSave::clear();
    LocalData::saveDataToServer();
    LocalData::restoreDefaults();
    for (const std::string_view event : {EventID::FRESH_COIN, EventID::FRESH_DIAMOND, EventID::GM_LEVEL})
        notify(event);
}

void GMNode::onBtnAdd004()
{
    reportRevenue(0.004F);
}

void GMNode::onBtnAdd001()
{
    reportRevenue(0.001F);
}

void GMNode::reportRevenue(float amount)
{
    if (!OtherData::gm_user)
        return;
    // The revenue is reported before the figures are fetched again, so that the labels can reflect
    // it.
    NativeInterface::onAdRevenue(amount);
    freshADStat();
}

void GMNode::onBtnJumpAD() const
{
    // For anyone but a GM user the toggle may move on screen while the value stays as it was.
    if (OtherData::gm_user && !isInitAD)
        Basic::tmpDebug = !Basic::tmpDebug;
}

// The new value is worked out once, from what the game shows now, and goes to both switches: if
// showAward() is true, both become false.
void GMNode::onBtnFlag() const
{
    if (!OtherData::gm_user || isInitFlag)
        return;
    // Either of the two switches may be the one that the gate follows.
    CardData::isFlag = CardData::isQXJ_OPEN = !Global::showAward();
    // Cleared whichever way the switches went, and before the event, so that receivers see all
    // three values settled.
    OtherData::isShield = false;
    notify(EventID::FRESH_FLAG);
}

} // namespace tumblor
