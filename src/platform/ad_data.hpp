/*
 * Keeps the analytics tables, ad settings and watched-video count as static state, with a thin
 * `BFormat` object over it. The overrides work on the same static `Info` and configurations, so
 * separate instances would share one set of data. The event methods need no instance.
 */
#pragma once

#include "foundation/b_format.hpp"

#include <map>
#include <string>
#include <string_view>

namespace tumblor {

/// The names and payloads of the native analytics events, and the count of videos watched. It is a save
/// section as well, though the game makes none.
class AdData : public BFormat {
public:
    using Names = std::map<std::string, std::string, std::less<>>;

    // Kept outside `Info`, so neither `getInfo` nor `clearYesterdayData` covers it.
    // `AdCtr::VideoSuc` raises it by one, while `updateVideoCnt` overwrites it.
    static inline int video_cnt = 0;
    static const Names Umeng;
    static const Names JU;
    static const Names Video_Type;
    static const Names Credit_From;
    // Filled at run time in ad_data.cpp, so static initialisers in other source files must not
    // count on it being ready.
    static Value ADConfig;
    static Value IDConfig;
    static Value Info;

    static void updateVideoCnt(int count) { video_cnt = count; }
    static int getAllVideoCount() { return video_cnt; }

    static void JUEvent(std::string_view eventName, std::string_view ad, std::string_view from);
    static void AD_Loadingfail();
    static void Bonus_Credit_show(std::string_view from);
    static void Bonus_Credit_click(std::string_view from, std::string_view entry, std::string_view btnType);
    static void Bonus_Card_show(std::string_view from, std::string_view cardType, std::string_view pageType);
    static void Bonus_Card_click(std::string_view from, std::string_view cardType, std::string_view pageType,
                                 std::string_view btnType);
    static void Bonus_Page_show(std::string_view entry);

    AdData() : BFormat("AdData") {}

    const Value& getInfo() const override { return Info; }
    void toInfo(const Value& data) override;
    void clearYesterdayData() override;
    void setGameSetting(const Value& game_settings) override;
};

} // namespace tumblor
