#include "support/redeeming.hpp"

namespace tumblor::test {
namespace {

/// A new player's road to a reward, by taps alone.
class FirstRun : public Redeeming {
protected:
    void chooseAGame()
    {
        game().until("SelectGamePanel");
        EXPECT_FALSE(game().isVisible("m_BtnCancel"));
        tapAndSettle("m_BtnConfirm");
        EXPECT_EQ(game().text("toastPanel/msg"), "Please select your game");
        EXPECT_EQ(game().sprite("m_BtnConfirm"), "btn_gray");
        game().tap("scrollContent/Toggle[4]");
        EXPECT_EQ(game().sprite("m_BtnConfirm"), "btn_green");
        tapAndSettle("m_BtnConfirm");
    }

    void enterThePlayerId()
    {
        EXPECT_EQ(game().sprite("m_ImgAvatar"), "avatar_105");
        tapAndSettle("m_BtnSubmit");
        EXPECT_EQ(game().sprite("m_BtnSubmit"), "btn_gray");
        game().type("Zoë 玩家");
        EXPECT_EQ(game().sprite("m_BtnSubmit"), "btn_green");
        tapAndSettle("m_BtnSubmit");
    }

    void followTheGuides()
    {
        expectOver("OpenTaskList", "ApplyPanel");
        tapAndSettle("OpenTaskList");
        expectOver("guide/SmallCard", kFor500Diamonds);
        EXPECT_TRUE(game().isVisible("guide/SmallCard[5]"));
        EXPECT_FALSE(game().isVisible("guide/SmallCard[6]"));
        EXPECT_FALSE(game().isVisible("backBtn"));
        tapAndSettle("guide/SmallCard");
        expectOver("backBtn", "backBtnClick");
        tapAndSettle("backBtn");
        tapAndSettle("CloseLastView");
    }

    void expectOver(std::string_view pointedAt, std::string_view real)
    {
        EXPECT_EQ(game().find(pointedAt).worldPosition(), game().find(real).worldPosition()) << pointedAt;
    }
};

TEST_F(FirstRun, APlayerWhoPostponesTheIdIsGuidedAndAskedNothingAfterARestart)
{
    earlierRun([this] {
        start(kEnglish);
        chooseAGame();
        tapAndSettle("btnSubmitLaterClick");
        followTheGuides();
    });
    start(kEnglish);
    settle();
    tapAndSettle("ApplyPanel");
    EXPECT_FALSE(game().isVisible("guide"));
    EXPECT_EQ(game().sprite("imgHead"), "icon_105");
    EXPECT_TRUE(game().isVisible("btnEnterPlayerID"));
}

} // namespace
} // namespace tumblor::test
