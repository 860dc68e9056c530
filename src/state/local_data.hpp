#pragma once

#include "foundation/b_format.hpp"

#include <string>

namespace tumblor {

/// Keeps the player's state: writes all sections as one document, mirrors it to the server, and loads either
/// copy. As a section it saves nothing.
class LocalData : public BFormat {
public:
    LocalData() : BFormat("LocalData") {}

    static LocalData Instance;

    /// The preference that marks an install whose state has met the server's copy, in any run.
    static constexpr const char* kServerCopyMetKey = "serverCopyMet";

    /// The "hash" and the "zip" of the settings that the server has sent in this run.
    static Value game_settings_info;

    /// Registers the sections and loads the local document. Saving before this is an error.
    static void init();

    /// A section or a field that cannot be applied is logged and skipped. A document that does not load whole
    /// is kept under a key of its own before anything can write over it.
    static void loadDataFromLocal();

    /// Applies the server's copy, unless both balances are above zero, and saves the result locally. An
    /// install that has never met the copy takes it whole, balances too, as a new one would. A copy at a
    /// lower level than the player's is an older one, and is left alone. A copy passed over is logged.
    static void loadDataFromServer(const Value& preferences);

    static void saveDataToLocal();

    /// Saves locally, and sends the same document to the server once a login, of this run or an earlier one,
    /// has brought the server's copy. Each carries the whole state, so the first that goes out makes up for
    /// those held back.
    static void saveDataToServer();

    /// The state document as JSON text.
    static std::string document();

    /// Keeps the settings of a login reply and hands them to every section.
    static void saveGameSetting(const Value& info);
    static void loadGameSetting();
    static std::string getGameSettingHash();

    /// Leaves the balances, the player's record and the account without a key. Nothing is saved.
    static void emptySections();

    /// Makes those three sections a new player's again. Nothing is saved.
    static void restoreDefaults();
};

} // namespace tumblor
