#pragma once

#include "foundation/b_format.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tumblor {

/// What is known about the account and its region. Only `Info` is saved; the login reply brings the rest.
class OtherData : public BFormat {
public:
    using Texts = std::map<std::string, std::string>;

    OtherData() : BFormat("OtherData") {}

    static Value Info;

    /// The section of a new player.
    static Value defaults();

    /// A counter of `Info`, such as "isRating" or "rating_interval". Setting one does not save.
    static int getInfoToInt(std::string_view key);
    static void setInfoToInt(std::string_view key, int value);

    // The account.

    static inline std::string userid;
    static inline bool isShield = false; ///< The server hides the rewards from this account.
    static inline bool gm_user = false;  ///< The account may use the debug panel's actions.
    static inline int user_ver = 1;
    static inline int reg_time = 0;
    static inline std::int64_t login_time = 0;
    static inline int login_days = 0;
    static inline int cons_active_days = 0;
    static inline std::string ip_country;
    static inline std::string invite_code;
    static inline bool is_invited = false;
    static inline bool isShowInvite = false;
    static inline int invite_count = 0;
    static inline float invite_credit = 0;
    static inline bool isShowBound = false;
    static inline std::string gameCreditBig;

    /// Stores the id, unless it is empty.
    static void updateUid(const std::string& uid);
    static std::string getUid();

    /// The host that the server has named for the next connection. Setting it saves locally.
    static std::optional<std::string> nextURL();
    static void nextURL(std::string_view host);

    static void updateIpCounry(const std::string& code);
    static bool is24HoursNew();

    static void updateShield(bool shielded) { isShield = shielded; }
    static void updateShowInvite(bool shown) { isShowInvite = shown; }
    static void updateLoginDay(int days) { login_days = days; }
    static void updateConsActiveDay(int days) { cons_active_days = days; }
    static void updateInviteCode(const std::string& code) { invite_code = code; }
    static void updateInvite(bool invited) { is_invited = invited; }
    static void updateRegTime(int seconds) { reg_time = seconds; }
    static void updateGMUser(bool allowed) { gm_user = allowed; }
    static void updateUserVer(int version) { user_ver = version; }
    static void updateLoginTime(std::int64_t seconds) { login_time = seconds; }
    static void updateInviteCount(int count, float credit);

    // Pacing of ads and prompts.

    /// Continue offers since the last level was won.
    static inline int continueFailed = 0;

    /// When the last rewarded video opened, on `Utils::localSeconds`; negative until it has been read.
    static inline double lastShowReward = -1;
    static double GetLastShowReward();
    static void UpdateLastShowReward();

    /// How many watched videos open the rating prompt, after as many refusals as there have been.
    static int videosBeforeRating();

    // What the server's settings may replace.

    static Texts contract; ///< The contact page's "txt", "url" and "privacyurl".
    static Value Rating_Config;
    static Value SIGN_CONFIG;
    static Value BottleGift;
    static inline std::string small_link;

    // The region and its payout methods.

    static Value GMSwitch; ///< The regions by country code; missing until a login reply brings them.
    static inline std::string country = "US";
    static inline std::string systemCountry = "US";
    static const std::vector<std::string> gifts;
    static const std::vector<std::string> gift_names;
    static const Texts giftPhonePre;
    static inline std::vector<int> giftType{7, 0}; ///< The method for the award, and for all other offers.
    static inline std::string giftCurrency = "USD";
    static inline int giftDig = 2;
    static inline float giftRate = 1;

    /// Keeps the regions, unless they are missing, and applies the country.
    static void updateGMSwitch(const Value& regions, const std::string& code);
    static void updateCountry(const std::string& code);

    /// Applies the country's region, if there is one, and posts `GM_SWITCH`.
    static void switchCountry(const std::string& code);

    // Each of these ignores a value that makes no sense.
    static void updateGiftType(const Value& region);
    static void updateGiftDig(int digits);
    static void updateGiftRate(float rate);
    static void updateCurrency(const std::optional<std::string>& code);

    static std::string getGIftName(int slot, const std::vector<int>& slots = giftType);
    static std::string giftString(int slot, const std::vector<int>& slots = giftType);
    static std::string getGIftNameByCard(std::string_view offerType);
    static int getGiftTypeByCard(std::string_view offerType);
    static std::string getRealGIftName(int index);

    // The sign-in calendar.

    static Value getSingIn();
    static void SignInToday();
    static Value GetTodayAward();

    const Value& getInfo() const override { return Info; }
    void toInfo(const Value& part) override;
    void clearYesterdayData() override;
    void setGameSetting(const Value& settings) override;
};

} // namespace tumblor
