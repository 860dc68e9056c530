/*
 * Shows the contact link and copies it. The text and the copying are free functions, which the
 * rating page calls too, and both read the link through contactLink, so the two pages cannot
 * differ.
 */
#include "screens/settings/contact_us.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/utils_log.hpp"
#include "platform/ad_data.hpp"
#include "platform/andrio.hpp"
#include "state/other_data.hpp"

namespace tumblor {

using namespace engine;

namespace {

const std::string& contactLink()
{
    // The lookup throws when there is no "url" entry, so the contact data must be in place before
    // either page is shown.
    return OtherData::contract.at("url");
}

} // namespace

void ContactUs::onCreate()
{
    onTap(*this, "copyUrl", &ContactUs::copyUrl);
    onTap(*this, "CloseView", &ContactUs::CloseView);
}

void ContactUs::onEnable()
{
    UtilsLog::log("url:" + contactLink());
    // Built again each time the page is enabled, so a link that has changed since is shown.
    part<Text>("Usdesc").setText(contactDescription());
}

void ContactUs::copyUrl()
{
    copyContactLink("ContactUsPanel.CopyURL");
}

std::string contactDescription()
{
    return Word::view("ContanctusDesc", contactLink());
}

void copyContactLink(std::string_view button)
{
    Andrio::UmengOnEvemt(AdData::Umeng.at("Game_Btn_Click"), button);
    Andrio::copy(contactLink());
    Global::Toast(Word::other("YoutubeCopied"));
}

} // namespace tumblor
