/*
 * Feeds the text codecs fixed inputs with known outputs, and sends texts there and back. Foreign
 * or published values show that the format is right, while round trips cover parts that vary, such
 * as random fillers and salts. The later cases build on the earlier ones: a native message is a
 * DES cipher text packed with its key and initial vector, then turned into Base64 and salted.
 * Refused input ends in an exception, except in PubComDecode, which logs the failure and returns
 * what it had so far.
 */
#include "foundation/bytes.hpp"
#include "foundation/net_work.hpp"
#include "foundation/utils/codec.hpp"
#include "support/captured_log.hpp"

#include <gmock/gmock.h>

#include <set>

// The cipher texts here were made by the openssl command, and the zlib stream by Python.
namespace tumblor {
namespace {

using testing::MatchesRegex;

constexpr const char* kKey = "Key12345";
constexpr const char* kIv = "Iv678901";

TEST(Compression, ReadsAForeignStreamThatIsBrokenIntoLines)
{
    // The ↵ marks are part of the input, so they have to be dropped before the Base64 is read.
    EXPECT_EQ(Utils::uncompress("eJyrVkovSk↵0tycxLV7JSys85vFCpFgBG5gdP↵"), R"({"greeting":"olá"})");
}

TEST(Compression, TakesTextsOfUpTo8192Utf16Units)
{
    // The emoji takes two UTF-16 units and each of the 8190 other characters takes one, which
    // makes exactly 8192. One more letter is over the limit.
    std::string text = "😀";
    for (int i = 0; i < 8190; ++i)
        text += "界";
    EXPECT_EQ(Utils::InDeflate(Utils::DeflateCompress(text)), text);
    EXPECT_THAT([&] { Utils::DeflateCompress(text + 'a'); },
                testing::ThrowsMessage<std::invalid_argument>("字符串为空或长度太大！"));
}

TEST(Compression, RefusesBrokenAndHugeStreams)
{
    constexpr std::size_t kLimit = 16 << 20;
    const std::string stream = Utils::zlibCompress(std::string(kLimit, 'a'));
    EXPECT_EQ(Utils::InDeflate(stream).size(), kLimit);
    EXPECT_ANY_THROW(Utils::InDeflate(Utils::zlibCompress(std::string(kLimit + 1, 'a'))));
    // A stream that lost its last character is an error, even if nearly the whole text could be
    // restored.
    EXPECT_ANY_THROW(Utils::InDeflate(stream.substr(0, stream.size() - 1)));
    EXPECT_ANY_THROW(Utils::InDeflate("plain"));
    EXPECT_ANY_THROW(Utils::InDeflate(""));
}

TEST(Scrambler, StartsTheKeyAgainAfterEachFiller)
{
    // Only the low byte of a key character counts, so U+0102 acts as 2.
    const std::string key = "\x01\u0102\x03";
    // The character 0 is 0x30 and becomes 0x31, 0x32 and 0x33 under the three key characters. Then
    // comes one filler of any value, and the key starts over.
    EXPECT_THAT(toHex(Utils::midata("0000000", key)), MatchesRegex("313233..313233..31"));
    EXPECT_EQ(Utils::unmidata("123?123?1", key), "0000000");

    // A filler follows each full group of three, even at the very end: 3 bytes give 4, and 5000
    // give 5000 + 1666 = 6666.
    for (const auto& [length, scrambled] : {std::pair(0, 0), {2, 2}, {3, 4}, {6, 8}, {5000, 6666}}) {
        const std::string bytes = randomBytes(length);
        const std::string frame = Utils::midata(bytes, key);
        EXPECT_EQ(std::ssize(frame), scrambled);
        EXPECT_EQ(Utils::unmidata(frame, key), bytes);
    }
    EXPECT_ANY_THROW(Utils::midata("a", ""));
    EXPECT_ANY_THROW(Utils::unmidata("a", ""));
}

TEST(RandomText, UsesTheWholeAlphabetAndNothingElse)
{
    const std::string text = Utils::GetRandomString(5000, "_");
    EXPECT_THAT(text, MatchesRegex("[_0-9a-zA-Z]+"));
    // Ten digits, 52 letters and the extra underscore make 63. With 5000 even draws, missing one
    // of them is practically impossible.
    EXPECT_EQ(std::set(text.begin(), text.end()).size(), 63U);
    EXPECT_EQ(Utils::GetRandomString(-1), "");
}

TEST(Encodings, MatchPublishedValues)
{
    EXPECT_EQ(Utils::UrlEncode("a é"), "%61%20%c3%a9");
    EXPECT_EQ(Utils::getMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The checksum runs on from call to call. This call skips the dash and takes four characters,
    // so the next one ends with the sum of "Wikipedia".
    Utils::Adler32("-Wiki", 1, 4);
    EXPECT_EQ(Utils::Adler32("pedia", 0, 5), 0x11E60398U);
    EXPECT_EQ(toHex(CompressHelper::CompressString("a")), "4b0400");
    // 15 becomes F, 16 is more than one digit can hold and stays 16, and 171 = 10 * 16 + 11
    // becomes AB.
    EXPECT_EQ(Utils::GetHexChar("15") + Utils::GetHexChar("16") + Utils::ConvertHex("171"), "F16AB");
    EXPECT_EQ(Utils::ConvertHex("x"), "###Valid Value!###");
    EXPECT_EQ(Utils::StrToHexByte("41 fF"), "A\xFF");
    EXPECT_EQ(Utils::EncodeBase64("iso-8859-1", "é"), "6Q==");
    EXPECT_EQ(Utils::DecodeBase64("iso-8859-1", "6Q=="), "é");
    // An unknown encoding name gives the text back unencoded instead of an exception.
    EXPECT_EQ(Utils::EncodeBase64("no such page", "é"), "é");
    for (const char* malformed : {"A", "AAA", "A===", "AA=A", "AA==AAAA", "A?AA", "AAAA----"})
        EXPECT_ANY_THROW(fromBase64(malformed)) << malformed;
}

TEST(TextCodec, IsDesInCbcMode)
{
    // The second text fills one block of 8 bytes exactly, yet its cipher text has 16, because the
    // padding then takes a block of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"héllo 世界", "UZRgtByAbT2zIdXxL8zpWA=="},
        {"12345678", "dC1YKun8drx5uFt54rSYig=="},
    };
    for (const auto& [plain, cipher] : cases) {
        // A failure leaves nothing behind in the cipher, which is used again.
        EXPECT_ANY_THROW(NetWork::decrypt(cipher, "WrongKey", kIv));
        EXPECT_EQ(NetWork::encrypt(plain, kKey, kIv), cipher);
        EXPECT_EQ(NetWork::decrypt(cipher, kKey, kIv), plain);
    }
    EXPECT_ANY_THROW(NetWork::encrypt("", kKey, kIv));
    EXPECT_ANY_THROW(NetWork::encrypt("a", "short", kIv));
    // This vector fills eight bytes in UTF-8 but has only seven characters, and it must be
    // refused.
    EXPECT_ANY_THROW(NetWork::encrypt("a", kKey, "Iv6789é"));
}

TEST(TextCodec, SaltsEachGroupThatMoreTextFollows)
{
    // A salt character goes in after every eight characters, but not at the end: 16 gives 17, and
    // 17 gives 19.
    for (const auto& [length, salted] : {std::pair(0, 0), {8, 8}, {9, 10}, {16, 17}, {17, 19}, {24, 26}}) {
        const std::string text(length, '+');
        EXPECT_EQ(std::ssize(NetWork::addSalt(text)), salted);
        EXPECT_EQ(NetWork::cutSalt(NetWork::addSalt(text)), text);
    }
    EXPECT_THAT(NetWork::addSalt("--------:"), MatchesRegex("--------[0-9a-zA-Z]:"));
}

TEST(NativeMessage, CarriesItsOwnKey)
{
    EXPECT_EQ(NetWork::PubComDecode("S2V5MTIzQNDVDa2NLQWXhoWUNtQZz1JdjY3QODkwMQ=="), R"({"a":1})");
    EXPECT_EQ(NetWork::PubComDecode(NetWork::PubComEncode("{}")), "{}");
}

TEST(NativeMessage, ThatIsBrokenComesBackAsFarAsItGot)
{
    const test::CapturedLog log;
    const auto decodeInner = [](const char* inner) {
        // Packs the inner text just as a real message is packed, so that decoding gets past the
        // salt and the Base64 and fails further in.
        return NetWork::PubComDecode(NetWork::addSalt(toBase64(inner)));
    };
    // The ninth character is taken for salt and cut out before the Base64 turns out to be invalid,
    // so the result lacks the question mark.
    EXPECT_EQ(NetWork::PubComDecode("not-base?64"), "not-base64");
    EXPECT_EQ(decodeInner("fifteen letters"), "fifteen letters");
    // The first eight characters are the key and the last eight the vector. Sixteen characters
    // leave an empty cipher text between them, fifteen are too few to split, and AAAA is no whole
    // block.
    EXPECT_EQ(decodeInner("Key12345Iv678901"), "");
    EXPECT_EQ(decodeInner("Key12345AAAAIv678901"), "AAAA");
    EXPECT_EQ(log.count("PubComDecode::err"), 4);
}

} // namespace
} // namespace tumblor
