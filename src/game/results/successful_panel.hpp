#pragma once

#include "game/results/result_panel.hpp"

namespace tumblor {

/// The reward for a won level: a base amount of diamonds, or a multiple of it that a sweeping pointer picks.
/// The multiple costs a video, except for the first few times on a device.
class SuccessfulPanel : public ResultPanel {
public:
    /// The preference that counts the free multiples ever claimed.
    static constexpr std::string_view ISNOADNUM = "isNoAdNum";

    static inline engine::Ref<SuccessfulPanel> instance;
    static inline int isNoAdNum = 0;

    void SetPanelState(bool withProgress);

    /// Moves the bar one stage closer to the bonus level's chest.
    void SetProgerss();

    void RotationArrowAndSetDiamondsTextOfVideo();

    /// Lights the zone at that place and takes its multiplier.
    void bgColorChange(float x);

    void getBaseDiamond();
    void getAdDiamond();
    void getNoAdDiamond();

    /// Starts the next level, whatever the argument.
    void closeSuccessView(bool nextLevel);

protected:
    void onCreate() override;
    void onFrame() override { RotationArrowAndSetDiamondsTextOfVideo(); }

private:
    void setMultipliers();
    void offerForFree();
    void offerForVideo();

    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Object> Image_barBg;
    engine::Ref<engine::Image> Image_ProgerssFillAmount;
    engine::Ref<engine::Text> Text_Progerss;
    engine::Ref<engine::Object> Image_BoxBackground;
    engine::Ref<engine::Object> Image_Box;
    engine::Ref<engine::Object> Image_NomBox;
    engine::Ref<engine::Image> Image_maxMultiple;
    engine::Ref<engine::Image> Image_leftMidMultiple;
    engine::Ref<engine::Image> Image_leftMinMultiple;
    engine::Ref<engine::Image> Image_rightMidMultiple;
    engine::Ref<engine::Image> Image_rightMinMultiple;
    engine::Ref<engine::Text> Text_maxMultiple;
    engine::Ref<engine::Text> Text_leftMidMultiple;
    engine::Ref<engine::Text> Text_leftMinMultiple;
    engine::Ref<engine::Text> Text_rightMidMultiple;
    engine::Ref<engine::Text> Text_rightMinMultiple;
    engine::Ref<engine::Object> Image_ArrowBg;
    engine::Ref<engine::Image> Image_Arrow;
    engine::Ref<engine::Object> AdVideoBtn;
    engine::Ref<engine::Object> NoAdVideoBtn;
    engine::Ref<engine::Object> BaseBtn;
    engine::Ref<engine::Object> NoThanksBtn;
    engine::Ref<engine::Text> Text_GetDiamondsOfVideo;
    engine::Ref<engine::Text> Text_GetDiamondsNoAdVideo;
    engine::Ref<engine::Text> Text_GetDiamonds;
    engine::Ref<engine::ClipPlayer> chestAnimation_;

    engine::Vec3 arrowCurrentRotationAngle{0}; ///< the pointer's position
    float arrowMaxRotationAngle = 410;         ///< where it turns, on either side
    float arrowRotationSpeed = 0;
    bool isRight = false; ///< it has touched the right end, and is on its way to the left
    bool isStop = false;
    bool isProgress = false;

    int maxNumber = 0;
    int midNumber = 0;
    int minNumber = 0;
    int videoGetDiamondsMultiple = 0;
    double randomGetDiamondsNumber = 0;
    double adGetDiamondsNumber = 0;
    std::string entry = "BasicPanel";
};

} // namespace tumblor
