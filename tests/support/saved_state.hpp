#pragma once

#include "foundation/bytes.hpp"
#include "foundation/utils/codec.hpp"
#include "state/local_data.hpp"
#include "state/local_save.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::test {

/// The state document as it was last saved.
inline Value savedState()
{
    return parseJson(LocalSave::getItem("LocalData"));
}

/// Hands over settings as a login reply does.
inline void receiveSettings(std::string_view json)
{
    LocalData::saveGameSetting({{"zip", toBase64(Utils::zlibCompress(json))}, {"hash", "h1"}});
}

} // namespace tumblor::test
