/*
 * Builds the settings popup and the pages that it leads to: contact, terms and privacy. The
 * settings are a column of equal lines, all made by line(); switchLine() turns one into a switch
 * and linkLine() into a link with an arrow. The two legal pages share one builder and one
 * behaviour, and differ only in heading and document. The popups carry their own behaviour, which
 * finds its parts among the named nodes.
 */
#include "engine/ui/button.hpp"
#include "screens/settings/contact_us.hpp"
#include "screens/settings/privacy_panel_view.hpp"
#include "screens/settings/setting_panel_view.hpp"
#include "screens/settings/settings_buttons.hpp"
#include "templates/meta/meta.hpp"

namespace tumblor::templates {
namespace {

constexpr float kLineHeight = 140;
// Handed to the Button of these wide lines in place of its default.
constexpr float kLineGive = 0.02F;

/// A line of the list, all of which can be tapped.
Node line(std::string_view name, std::string_view glyph, Color color, std::string_view labelName,
          const Caption& caption)
{
    // The badge is 96 wide and centred 48 from the left, so its edge meets the line's edge.
    return Node(name,
                {
                    box("badge", color, 96, 96, 28)
                        .anchor(edge::kLeft)
                        .at(48, 0)
                        .holding({icon("Icon", glyph, 60)}),
                    label(labelName, caption, theme::kBody.sized(46).colored(theme::kMuted).left(), 470)
                        .at(-30, 0),
                })
        .size(theme::kContentWidth, kLineHeight)
        .with<engine::Button>(kLineGive);
}

template <class Behaviour>
Node switchLine(std::string_view name, const Node& line)
{
    // This changes the line that was passed in, so each switch needs a fresh one; a line used
    // twice would get two pictures.
    line.holding({image("imageRef", "switch_on").anchor(edge::kRight).at(-85, 0)});
    // The behaviour sits on this outer node and the Button on the line inside. Both switches call
    // their line "OnClick", so it is the outer name that tells them apart.
    return Node(name, {line}).size(theme::kContentWidth, kLineHeight).template with<Behaviour>();
}

Node linkLine(std::string_view name, std::string_view glyph, Color color, const Caption& caption)
{
    return line(name, glyph, color, "Text", caption)
        .holding({icon("arrow", "glyph_next", 52, theme::kGrey).anchor(edge::kRight).at(-30, 0)});
}

// The document comes first, so that the title and the close button lie over it.
Node legalPage(const Caption& heading, std::string_view resource)
{
    return popup<PrivacyPanelView>(1510, {
                                             document(resource),
                                             title(heading, theme::kRibbon, 740),
                                             closeButton("CloseView"),
                                         });
}

} // namespace

Node settingPanel()
{
    const Node sound = line("OnClick", "glyph_sound", theme::kBlue, "voiceText", word("SoundEffects"));
    const Node vibration =
        line("OnClick", "glyph_vibration", theme::kPink, "vibrationText", word("Vibration"));
    // Five lines of 140, the rule of 8 and five gaps of 14 make 778 of the card's 980. A further
    // line would need 154 more, and the 202 left over also have to hold the title.
    const Node list =
        column("list",
               {
                   switchLine<SettingsSoundToggleButton>("sound", sound),
                   switchLine<SettingsVibrationToggleButton>("vibration", vibration),
                   pill("rule", theme::kWell, theme::kContentWidth, 8),
                   linkLine("CallOpenContactUs", "glyph_mail", theme::kGreen, word("ContactUs")),
                   linkLine("CallOpenTermsPanel", "glyph_document", theme::kGold, word("TermsOfUse")),
                   linkLine("CallOpenPrivacyPanel", "glyph_shield", theme::kPurple, word("PrivacyPolicy")),
               },
               14);
    // The mascot is centred 190 above the card's top edge and comes before the title, which
    // therefore lies over it.
    return popup<SettingPanelView>(
        kSettingsHeight, {
                             image("onHead", "mascot").anchor(edge::kTop).at(0, 190).with<engine::Button>(),
                             title(word("Setting"), theme::kRibbon, 740),
                             closeButton("CloseView"),
                             list.at(0, -26),
                         });
}

Node contactUs()
{
    // The note and the copy button sit at the same heights as on the rating's last page. "Usdesc"
    // starts blank.
    return popup<ContactUs>(
        kSettingsHeight, {
                             title(word("ContactUs"), theme::kRibbon, 740),
                             closeButton("CloseView"),
                             image("picture", "envelope").at(0, 240),
                             box("note", theme::kWell, theme::kContentWidth, 250)
                                 .at(0, -50)
                                 .holding({label("Usdesc", "", theme::kBody).fill(24)}),
                             button("copyUrl", theme::kSecondary, word("CopyUrl"), "glyph_copy").at(0, -330),
                         });
}

Node termsPanel()
{
    return legalPage(word("TermsOfUse"), "Data/Terms");
}

Node privacyPanel()
{
    return legalPage(word("PrivacyPolicy"), "Data/Privacy");
}

} // namespace tumblor::templates
