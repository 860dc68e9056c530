/*
 * Fills one card from a CardInfo and answers a tap on it with a toast; onCreate() must have found
 * the parts before Init() writes to them.
 */
#include "screens/skins/card_item.hpp"

#include "screens/progress.hpp"

#include <fmt/core.h>

namespace tumblor {

using namespace engine;

namespace {

// Serves both the text and the bar, so they agree: 37 pieces read "37/100" and fill the bar from
// the same two numbers.
constexpr int kPiecesPerSkin = 100;

} // namespace

void CardItem::onCreate()
{
    Image_Card = part<Image>("bg/CardImage");
    Image_Progress = part<Image>("bg/ProgressBackgroundImage/ProgressImage");
    Text_Name = part<Text>("bg/NameBackgroundImage/Text");
    Text_Progerss = part<Text>("bg/ProgressBackgroundImage/ProgressText");
    Button_Self = part<Button>("bg");
    Button_Self->onTap.add([this] { OnClick_Self(); });
}

void CardItem::Init(const CardInfo& piece)
{
    Image_Card->sprite = piece.sprite;
    Text_Name->setText(piece.name);
    Text_Progerss->setText(fmt::format("{}/{}", piece.number, kPiecesPerSkin));
    fillProgress(*Image_Progress, piece.number, kPiecesPerSkin);
}

void CardItem::OnClick_Self()
{
    toastNotEnough();
}

} // namespace tumblor
