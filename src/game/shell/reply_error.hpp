#pragma once

#include "foundation/global.hpp"
#include "foundation/value.hpp"

namespace tumblor {

/// Shows the player a reply's "err", and says whether it has one.
inline bool toastError(const Value& reply)
{
    const Value& error = optionalField(reply, "err");
    if (!isMissing(error))
        Global::Toast(toText(error));
    return !isMissing(error);
}

} // namespace tumblor
