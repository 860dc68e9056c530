/*
 * Starts the card section from a built-in default, merges loaded parts into it after reading them
 * against that default, and announces each setting of its two switches.
 */
#include "state/card_data.hpp"

#include "foundation/events/notificationcenter.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils/maps.hpp"
#include "foundation/utils_log.hpp"
#include "state/readable_fields.hpp"

#include <nlohmann/json.hpp>

namespace tumblor {

namespace {

/// The section of a new player, which tells the kind of each field too.
const Value& kinds()
{
    static const Value section = {{"today_stage", 0}};
    return section;
}

} // namespace

Value CardData::Info = kinds();

CardData::CardData() : BFormat("CardData")
{
    listen("QXJ_OPEN", EventID::QXJ_OPEN);
}

void CardData::updateFlag(bool flag)
{
    // Set before the notice goes out, so that a listener reading the switch finds the new value.
    isFlag = flag;
    notify(EventID::FRESH_FLAG);
}

void CardData::QXJ_OPEN(bool open)
{
    UtilsLog::log("QXJ_OPEN::" + boolText(open));
    isQXJ_OPEN = open;
    notify(EventID::FRESH_FLAG);
}

void CardData::toInfo(const Value& part)
{
    Utils::mergeInto(Info, readableFields(part, kinds(), getTag()));
}

} // namespace tumblor
