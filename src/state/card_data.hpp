#pragma once

#include "foundation/b_format.hpp"
#include "foundation/events/listener.hpp"

namespace tumblor {

/// The card section, with the two switches behind `Global::showAward`. Neither switch is saved.
class CardData : public BFormat, public Listener {
public:
    /// Listens for the remote switch.
    CardData();

    static Value Info;

    /// The local switch, which only the debug panel sets.
    static inline bool isFlag = false;

    /// The remote switch, which the SDK delivers.
    static inline bool isQXJ_OPEN = false;

    /// Both set their switch and post `FRESH_FLAG`.
    static void updateFlag(bool flag);
    void QXJ_OPEN(bool open);

    Handlers handlers() const override { return {{"QXJ_OPEN", &CardData::QXJ_OPEN}}; }
    const Value& getInfo() const override { return Info; }
    void toInfo(const Value& part) override;
};

} // namespace tumblor
