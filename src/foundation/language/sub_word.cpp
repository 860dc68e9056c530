/*
 * Shows one text of Word::AllViewKey on a label, when enabled and again on each GM_SWITCH.
 */
#include "foundation/language/sub_word.hpp"

#include "engine/ui/text.hpp"
#include "foundation/events/event_id.hpp"
#include "foundation/language/word.hpp"
#include "state/other_data.hpp"

#include <utility>

namespace tumblor {

void SubWord::onEnable()
{
    // The flag keeps a second enabling from subscribing twice.
    if (!std::exchange(listening_, true))
        listen("start", EventID::GM_SWITCH);
    start();
}

void SubWord::start()
{
    // Word::view throws for an unknown key, hence the check.
    auto* label = object().get<engine::Text>();
    if (label && !key.empty() && has(Word::AllViewKey, key))
        label->setText(Word::view(key, OtherData::getGIftName(0)));
}

} // namespace tumblor
