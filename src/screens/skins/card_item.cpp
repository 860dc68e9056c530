#include "screens/skins/card_item.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "screens/progress.hpp"

#include <fmt/core.h>

namespace tumblor {

using namespace engine;

namespace {

constexpr int kPiecesPerSkin = 100;

} // namespace

void CardItem::onCreate()
{
    onTap(*this, "bg", &CardItem::OnClick_Self);
}

void CardItem::Init(const CardInfo& piece)
{
    part<Image>("CardImage").sprite = piece.sprite;
    part<Text>("NameBackgroundImage/Text").setText(piece.name);
    part<Text>("ProgressText").setText(fmt::format("{}/{}", piece.number, kPiecesPerSkin));
    fillProgress(part<Image>("ProgressImage"), piece.number, kPiecesPerSkin);
}

void CardItem::OnClick_Self()
{
    toastNotEnough();
}

} // namespace tumblor
