/*
 * Pins the client's traffic down to exact text: signing values, the registration and login frames,
 * the body written by SocketSend functions, and the handling of replies, broken frames and log
 * lines. The connection tests share one path: beginLogin connects the client to a scripted server,
 * acceptRegistration brings it to its login request, answer replies, and nextRequest then reads
 * what the client sends. JSON requests leave as scrambled binary frames, so they are unscrambled
 * before they are compared. Sequence numbers, the uid and some sender fields carry over from one
 * request to the next, which makes the order of sends part of what is expected.
 */
#include "foundation/strings.hpp"
#include "foundation/utils/clock.hpp"
#include "net/socket_send.hpp"
#include "state/local_save.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"
#include "support/link.hpp"

namespace tumblor::test {
namespace {

using Frames = ScriptedLinkTest;
using testing::MatchesRegex;

// In a frame a header's value is an array holding one string, hence the index 0. Call this before
// the headers are flattened to plain strings.
std::string header(const Value& request, const char* name)
{
    return request["headers"][name][0];
}

/// The expected values were worked out apart from this code.
TEST(Signature, MatchesAKnownExample)
{
    // The headers are plain strings here, the form getSignature reads, and not the one-element
    // arrays that a frame carries.
    const Value request = parseJson(R"({"method": "POST", "path": "/data", "querys": {}, "headers": {
        "X-Ca-Timestamp": "1709640000000", "Content-Type": "application/octet-stream; charset=UTF-8",
        "X-Ca-Nonce": "abcDEF123456", "X-Ca-Version": "1", "Content-Md5": "OXyhW8oocyE+/jLk78nJng==",
        "Host": "unsigned", "X-Ca-Key": "123456789", "X-Ca-Signature-Method": "HmacSHA256"}})");
    // Content-Md5 is the digest of the nonce and not of the body: the input is the same twelve
    // characters as X-Ca-Nonce above.
    EXPECT_EQ(NetWorkSocket::getContentMD5("abcDEF123456"), "OXyhW8oocyE+/jLk78nJng==");
    EXPECT_EQ(NetWorkSocket::getSignature(request, kSecret), "IAPLqSwakDzv2d9FJUHAiGCcw1sOFUBeMTHWP6EMShE=");
}

// What differs from run to run (nonce, aid, seq) is checked by pattern and then put into a
// template, and the rest must match as text. The timestamp is a literal in that template, so the
// test depends on the clock standing still at that moment.
TEST_F(Frames, RegistrationAndLoginAreExactToTheByte)
{
    beginLogin(server.address());
    const auto registration = server.next();
    EXPECT_FALSE(registration.binary);
    EXPECT_EQ(registration.bytes, "RG#Tumblorbrowser-test-ID@123456789#N#123456789");

    // The login request is sent in response to this frame, so it has to come before the next read
    // from the server.
    server.sendText("RO#");
    const auto frame = server.next();
    ASSERT_TRUE(frame.binary);
    // Kept beside the parsed request because the final comparison is between strings, where member
    // order and spacing count too.
    const std::string text = unscrambled(frame.bytes);
    Value request = parseJson(text);
    const std::string nonce = header(request, "X-Ca-Nonce");
    const std::string seq = request["body"]["seq"];
    EXPECT_THAT(nonce, MatchesRegex("[0-9a-zA-Z]{12}"));
    EXPECT_THAT(LocalSave::getItem("aid"), MatchesRegex("[0-9a-zA-Z]{12}"));
    // The range runs from 100000 to 1000000 with both ends included, which is why one seven-digit
    // value is allowed.
    EXPECT_THAT(seq, MatchesRegex("[1-9][0-9]{5}|1000000"));
    // getSignature reads plain strings, so the arrays are unwrapped. The nonce had to be read
    // first, since header() indexes into the array.
    for (Value& value : request["headers"])
        value = Value(value[0]);

    std::string expected =
        R"({"method":"POST","isBase64":"1","host":"","path":"/login","querys":{},"headers":{)"
        R"("x-ca-deviceid":["Tumblorbrowser-test-ID@123456789"],)"
        R"("X-Ca-Signature-Headers":["X-Ca-Key,X-Ca-Nonce,X-Ca-Signature-Method,X-Ca-Timestamp,X-Ca-Version"],)"
        R"("X-Ca-Signature":["<signature>"],"X-Ca-Timestamp":["1709640000000"],)"
        R"("Content-Type":["application/octet-stream; charset=UTF-8"],"X-Ca-Nonce":["<nonce>"],)"
        R"("X-Ca-Version":["1"],"Content-Md5":["<md5>"],"Host":["127.0.0.1"],"X-Ca-Key":["123456789"],)"
        R"("X-Ca-Signature-Method":["HmacSHA256"],"x-ca-websocket_api_type":["REGISTER"]},)"
        R"("body":{"type":"C2S_reg_login","data":{"pg":"tumblor","ver_code":999,"info":{"pg_ver":"1.0.9",)"
        R"("uid":"","aid":"<aid>","tz":"GMT+08:00","mrf":"Tencent","model":"virtual machine 2",)"
        R"("os_ver":"4.4.2","root":0,"network_config":[],"resolution":"576,1024","imsi":"","sdk_ver":19,)"
        R"("lang":"zh_CN","network":"WIFI","pg_sha":"","pg_t":0,"pg_md5":"","installOrganic":0,)"
        R"("country":"TH"},"network_config":[""],"relogin":false,"game_settings":true,)"
        R"("game_settings_info":{"hash":"","zip":true},"os":"browser"},"seq":"<seq>"}})";
    // The request passed in still holds its own X-Ca-Signature, so the two can agree only if that
    // header has no part in the signature.
    expected = replaceAll(expected, "<signature>", NetWorkSocket::getSignature(request, kSecret));
    expected = replaceAll(expected, "<nonce>", nonce);
    expected = replaceAll(expected, "<md5>", NetWorkSocket::getContentMD5(nonce));
    expected = replaceAll(expected, "<aid>", LocalSave::getItem("aid"));
    EXPECT_EQ(text, replaceAll(expected, "<seq>", seq));
}

// Compares the serialized body, so a field that moves within a message fails as surely as one with
// a wrong value.
TEST_F(Frames, EachSenderWritesItsFieldsInTheTemplatesOrder)
{
    using namespace SocketSend;
    // The fields are the sender's own part of data and end in a comma, because pg, os and uid
    // follow; an empty string makes data begin at pg. The order of the cases matters:
    // C2S_ad202103_event takes no cuttime, yet must send the 5000000000 that the case before it
    // passed.
    struct Case {
        void (*send)();
        std::string type;
        std::string fields;
    };
    // clang-format off
    const std::vector<Case> cases{
        {[] { C2S_preference("k", "{\"a\":1}", false); }, "C2S_preference", R"("key":"k","value":"{\"a\":1}","safe":false,)"},
        {[] { C2S_update_credit(-2, "daily gift"); }, "C2S_update_credit", R"("change":-2,"from":"daily gift","detail":"","conf_pos":["credit","daily_gift"],)"},
        {[] { C2S_info(Value::array({"a", "b"})); }, "C2S_info", R"("fields":["a","b"],)"},
        {[] { C2S_ad202202_event_cuttime(1, 0); }, "C2S_ad202202_event", R"("sdk":"tp","type":"video","event":"impression","from":"","otype":"pp,ama'","requestCnt":1,"cuttime":0,)"},
        {[] { C2S_ad202103_event_cuttime(2, 5'000'000'000); }, "C2S_ad202103_event", R"("sdk":"tp","type":"video","event":"impression","from":"","otype":"pp,ama'","requestCnt":2,"cuttime":5000000000,)"},
        {[] { C2S_ad202103_event("interstitial", "pp,ama", 1); }, "C2S_ad202103_event", R"("sdk":"tp","type":"interstitial","event":"impression","from":"","otype":"pp,ama","requestCnt":1,"cuttime":5000000000,)"},
        {[] { C2S_duihuan_202103_list("US", "x", 3); }, "C2S_duihuan_202103_list", R"("country":"US","otype":"pp",)"},
        {[] { C2S_duihuan_history("x", 3); }, "C2S_duihuan_history", R"("redeem_type":"x","ver":3,)"},
        {[] { C2S_duihuan_202103(4, "e", "p", "x", 3); }, "C2S_duihuan_202103", R"("id":4,"email":"e","otype":"pp","card":"12",)"},
        {[] { C2S_duihuan_202103_his("x", 3); }, "C2S_duihuan_202103_his", R"("redeem_type":"x","ver":3,"otype":"pp",)"},
        {[] { C2S_credit202107_list(); }, "C2S_credit202107_list", ""},
        {[] { C2S_credit202107(4, 2, "e"); }, "C2S_credit202107", R"("id":4,"type":2,"redeem_email":"e",)"},
        {[] { C2S_credit202107_his(); }, "C2S_credit202107_his", ""},
        {[] { C2S_202202_game_list(); }, "C2S_202202_game_list", ""},
        {[] { C2S_202202_duihuan_list("US"); }, "C2S_202202_duihuan_list", ""},
        {[] { C2S_202202_duihuan(5'000'000'000, 102, 500, "ac1", "玩家"); }, "C2S_202202_duihuan", R"("id":5000000000,"currency":"ac1","balance":500.0,"type":102,"account":"玩家",)"},
        {[] { C2S_202202_duihuan_his(); }, "C2S_202202_duihuan_his", ""},
        {[] { C2S_ac_his("ac2"); }, "C2S_ac_his", R"("account":"ac2",)"},
    };
    // clang-format on
    beginLogin(server.address());
    // Kept for its seq, from which the numbers of the later requests are counted.
    const Value login = acceptRegistration();
    answer(login);
    OtherData::updateUid("u1");
    // Without a cardCoin in RedeemAward::Info this sender throws. It must do so before it sends a
    // frame or uses up a number, or the first case below would read the wrong request. With 12
    // stored, its card field becomes the string "12".
    EXPECT_ANY_THROW(C2S_duihuan_202103(4, "e", "p", "x", 3));
    RedeemAward::Info["cardCoin"] = 12;

    // Each request takes the number after the last one: a login with seq 123456 is followed by
    // 123457 for the first case and 123458 for the second.
    int seq = toInt(login["body"]["seq"]);
    for (const Case& sent : cases) {
        sent.send();
        const Value request = nextRequest();
        EXPECT_EQ(request["path"], "/data");
        EXPECT_EQ(toJson(request["body"]), R"({"type":")" + sent.type + R"(","data":{)" + sent.fields +
                                               R"("pg":"tumblor","os":"browser","uid":"u1"},"seq":")" +
                                               std::to_string(++seq) + "\"}");
    }
}

TEST_F(Frames, OnlyAReplyWithStatus200SettlesItsRequest)
{
    logIn();
    const Replies replies("S2C_x");
    SocketSend::C2S_202202_game_list();
    // Repeats the seq of the waiting request. The two closing braces end the body and the whole
    // frame, so the three frames below differ in their status alone.
    const std::string body = R"("body":{"type":"S2C_x","seq":)" + toJson(nextRequest()["body"]["seq"]) + "}}";

    say({R"({"status":500,)" + body});
    say({"{" + body});
    // Neither status 500 nor a missing status settles the request or reaches the listeners.
    EXPECT_EQ(link().unanswered(), 1);
    EXPECT_TRUE(replies.bodies.empty());

    // The status may also come as a string; "200" counts like the number.
    say({R"({"status":"200",)" + body});
    EXPECT_EQ(link().unanswered(), 0);
    EXPECT_EQ(replies.bodies.size(), 1);
}

TEST_F(Frames, AMalformedFrameEndsOnlyItsOwnHandling)
{
    logIn();
    const std::string sound = scrambled(R"({"status":200,"body":{"type":"S2C_x"}})");
    // The flag true marks a binary frame, which has to be unscrambled; the others are plain text.
    // Among them are a frame cut in half, one scrambled with another secret, a text of 17 MiB,
    // arrays nested 200000 deep, and well-formed JSON with members of the wrong type or out of
    // range.
    const std::vector<engine::SocketMessage> frames{
        {sound.substr(0, sound.size() / 2), true},
        {"\x01\x02\xff garbage", true},
        {scrambled("NF#x", "another secret"), true},
        {scrambled(""), true},
        {scrambled("NF#" + std::string(std::size_t{17} << 20U, 'x')), true},
        {R"({"status":200,"body":)"},
        {R"({"status":200})"},
        {R"({"status":200,"body":[1]})"},
        {R"({"status":[200],"body":{}})"},
        {R"({"status":200,"body":{"type":{},"seq":[]}})"},
        {R"({"status":200,"body":{"type":"EVENT_CLOSE"}})"},
        {R"({"status":200,"body":{"type":"S2C_reg_login","data":7}})"},
        {R"({"status":200,"body":{"type":"S2C_reg_login","err":"RELOGIN MUST DELAY"}})"},
        {R"({"status":200,"body":{"type":"S2C_reg_login","err":"RELOGIN MUST DELAY","data":{"must_delay":-5}}})"},
        {R"({"status":200,"body":{"type":"S2C_reg_login","err":"RELOGIN MUST DELAY","data":{"must_delay":9223372036854775807}}})"},
        {R"({"status":200,"body":{"data":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}}"},
        {"RO"},
        {"HO#soon"},
        {"S2C_reg_login#"},
        {"offline#x@never"},
        {"offline#x@-1"},
        {"offline#x@2147484"},
    };
    const Replies replies("S2C_x");
    for (const auto& frame : frames) {
        say(frame);
        EXPECT_TRUE(link().isNetValid()) << frame.bytes.substr(0, 100);
    }
    // The heartbeat answer "HO#soon" holds no number and must leave the time untouched.
    EXPECT_EQ(Utils::heartTime, 0);
    // Two of the frames carry an NF# text, one under the wrong secret and one oversized. Neither
    // may get as far as being dispatched.
    EXPECT_FALSE(log.has("socket 系统分发: NF"));

    // The whole of the frame that was cut in half above. A count of one shows both that the link
    // still works and that no broken frame reached the listener.
    say({sound, true});
    EXPECT_EQ(replies.bodies.size(), 1);
    // With a usable delay the same command does take the link down, so the offline frames above
    // were turned away for their values.
    say({"offline#x@60"});
    EXPECT_FALSE(link().isNetValid());
}

TEST_F(Frames, NoLogLineCarriesTheKeyTheSecretOrASignature)
{
    beginLogin(server.address());
    const Value login = acceptRegistration();
    answer(login);
    LocalData::saveDataToServer();
    // The save sends a second signed request, which gives the log another signature to leak.
    const Value mirror = nextRequest();

    // Proves that requests are logged at all; without it the absence of the secrets would show
    // nothing.
    EXPECT_TRUE(log.has("request:  " + toJson(mirror["body"])));
    for (const std::string& secret :
         {kKey, kSecret, header(login, "X-Ca-Signature"), header(mirror, "X-Ca-Signature")})
        EXPECT_FALSE(log.has(secret)) << secret;
}

} // namespace
} // namespace tumblor::test
