/*
 * Boots the scene and takes in the messages that are shown over it. onCreate resolves the nodes
 * that later calls use, publishes the component in Global and loads the local data, with the game
 * screen and the display hidden; showHeadControl brings the display in. Toasts and plain tips are
 * fresh instances per call, while titled tips go through HeadContrl and loading reuses one
 * overlay.
 */
#include "game/shell/main_ctr.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "foundation/basic.hpp"
#include "foundation/global.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/loading_panel.hpp"
#include "game/shell/tips.hpp"
#include "game/shell/toast.hpp"
#include "net/net_work_ctrl.hpp"
#include "net/net_work_socket.hpp"
#include "platform/native_interface.hpp"
#include "platform/sorvel_apps_flyer.hpp"
#include "state/local_data.hpp"

namespace tumblor {
namespace {

using namespace engine;

/// By then the loading screen has been drawn beneath it.
constexpr float kSplashSeconds = 0.1F;

constexpr std::string_view toastPre = "Prefab/Toast";
constexpr std::string_view tipsPre = "Prefab/Tips";

} // namespace

void MainCtr::onCreate()
{
    headNode = part("headNode");
    LoadinBg = part("LoadinBg");
    toastPanel = scene::find("toastPanel");
    mLoading = scene::find("mLoading");
    gameObj = scene::find("gameObj");

    Global::MainCtr = this;
    Basic::init();
    LocalData::init();
    LocalData::loadGameSetting();
    LocalData::loadDataFromLocal();
    gameObj->hide();
    headNode->hide();
    after(kSplashSeconds, _hideNativeSplash);

    if (Basic::isPimo) {
        listen("QXJ_INVITECODE", EventID::QXJ_INVITECODE);
        SorvelAppsFlyer::comInit();
        SorvelAppsFlyer::INSTANCE.closeBanner();
    }
}

void MainCtr::onEnable()
{
    listen("onHide", EventID::EVENT_HIDE);
    listen("onShow", EventID::EVENT_SHOW);
}

Handlers MainCtr::handlers() const
{
    // The keys repeat the names given to listen() above, so a renamed handler must be changed in
    // both places.
    return {
        {"QXJ_INVITECODE", &MainCtr::QXJ_INVITECODE},
        {"onHide", &MainCtr::onHide},
        {"onShow", &MainCtr::onShow},
    };
}

void MainCtr::_hideNativeSplash()
{
    NativeInterface::hideSplash();
}

void MainCtr::QXJ_INVITECODE(const std::string& code)
{
    UtilsLog::log("QXJ_INVITECODE::" + code);
    QXJ_inviteCode = code;
}

void MainCtr::onPause(bool paused)
{
    UtilsLog::log(paused ? "进入后台===================" : "进入前台=================");
    if (paused || !NetWorkSocket::netWorkIsOffLine())
        return;
    UtilsLog::log("重新联网=================");
    // A time of 0 shows the overlay without a countdown, since the length of the wait is not
    // known.
    Global::showLoading("Loading", 0);
    NetWorkCtrl::Instance().onDropLine();
}

void MainCtr::showHeadControl()
{
    LoadinBg->hide();
    headNode->show();
}

void MainCtr::loadHeadCtr(const Callback& callback)
{
    headNode->hide();
    if (callback)
        callback();
}

void MainCtr::addToast(const std::string& str, const std::string& colors, Vec2 pos)
{
    Object& toast = instantiate(toastPre, toastPanel.get());
    toast.position = {pos, 0};
    // The toast is removed through its own callback. The capture refers to the object in the
    // scene, not to a local copy, so it stays usable after this function returns.
    toast.require<Toast>().initToast(str, colors, [&toast] { toast.destroy(); });
}

void MainCtr::showTips(const std::string& msg)
{
    instantiate(tipsPre, &object()).require<Tips>().setTips(msg);
}

void MainCtr::showTitleTips(const std::string& title, const std::string& msg)
{
    headNode->require<HeadContrl>().openTipsPanel(title, msg);
}

void MainCtr::showLoading(const std::string& msg, float time)
{
    if (!mLoading)
        return;
    mLoading->show();
    mLoading->require<LoadingPanel>().setMsg(msg, time);
}

Routine MainCtr::moveBy(Ref<Object> node, Vec2 offset, float time, Callback callback)
{
    // Positions are computed from the start, not added up frame by frame, so no rounding error
    // gathers: an offset of (10, 0) has moved the node by 5 at t = 0.5.
    const Vec3 start = node->position;
    co_await over(time, [&](float t) { node->position = start + Vec3(offset * t, 0); });
    if (callback)
        callback();
}

} // namespace tumblor
