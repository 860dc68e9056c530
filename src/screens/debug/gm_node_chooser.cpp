/*
 * Lets a flagged account override the region or the language through one shared list of choices.
 * Opening the list stores its kind in `isLanguage`, empties the old rows and adds one per choice.
 * A tap on a row reaches `onBtnCountryItem`, which reads the same flag to pick the override, then
 * refreshes the label and closes the list. The flag has to be set before the rows are added,
 * because `addChoice` reads it too.
 */
#include "screens/debug/gm_node.hpp"

#include "engine/scene/template.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "game/shell/panel_manager.hpp"
#include "state/other_data.hpp"

#include <nlohmann/json.hpp>

// The half of `GMNode` that overrides the region and the language.
namespace tumblor {

using namespace engine;

namespace {

/// The choice that ends an override.
constexpr const char* kSystem = "sys";

std::string describeRegion(const Value& region)
{
    if (!has(region, "local"))
        return "";
    return toJson(field(region, "local")) + (has(region, "types") ? toJson(field(region, "types")) : "");
}

} // namespace

void GMNode::showCountry() const
{
    write("Country/Text", "地区选择:" + OtherData::country + "-" + OtherData::giftCurrency);
}

void GMNode::showLanguage(const std::string& code) const
{
    write("Language/Text", "语言选择:" + code);
}

void GMNode::onBtnOpenCountryNode()
{
    if (!OtherData::gm_user)
        return;
    openChooser(false);
    // An empty object passes the `is_object` test below and, having no "local", gets an empty info
    // text. It goes into the shared `GMSwitch` itself; opening the list again overwrites the same
    // key, so no second row appears.
    OtherData::GMSwitch[kSystem] = Value::object();
    for (const auto& [code, region] : OtherData::GMSwitch.items())
        if (region.is_object())
            addChoice(code, code + "-" + toText(optionalField(region, "currency")), describeRegion(region));
}

void GMNode::onBtnOpenLangeuageNode()
{
    if (!OtherData::gm_user)
        return;
    openChooser(true);
    Value languages = Word::LoadLanguageJson();
    languages[kSystem] = "";
    for (const std::string& code : keysOf(languages))
        addChoice(code, code, "");
}

void GMNode::openChooser(bool ofLanguages)
{
    isLanguage = ofLanguages;
    countryNode->destroyChildren();
    countryNodeMain->setParent(&object());
    Ref(Global::PanelManager)->open_eff(*countryNodeMain);
}

void GMNode::addChoice(const std::string& key, const std::string& caption, const std::string& info)
{
    const Object& item = instantiate("Prefab/countryItem", countryNode.get());
    item.part<Text>("btn_label").setText(key == kSystem ? "系统默认" : caption);
    item.part<Text>("info").setText(info);
    item.part("info").setActive(!isLanguage);
    // The key is captured by value, because the parameter is a reference that may be gone by the
    // time of the tap.
    item.require<Button>().onTap.add([this, key] { onBtnCountryItem(key); });
}

void GMNode::onBtnCountryItem(const std::string& target)
{
    if (!OtherData::gm_user)
        return;
    if (isLanguage) {
        // The system choice is passed on as no code at all, while the label then reads "语言选择:sys".
        Word::gmLanguageCode(target == kSystem ? std::nullopt : std::optional(target));
        showLanguage(target);
    } else {
        target == kSystem ? OtherData::updateCountry("US") : OtherData::switchCountry(target);
        showCountry();
    }
    onBtnCloseCountryNode();
}

void GMNode::onBtnCloseCountryNode()
{
    Ref(Global::PanelManager)->close_eff(*countryNodeMain);
}

} // namespace tumblor
