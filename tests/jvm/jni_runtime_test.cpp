/*
 * Tests the layer beneath the Java calls by sending values to a Java helper and checking what
 * comes back: text, exceptions turned into java::Error, released references and attached threads.
 */
#include "jvm/jvm.hpp"

#include <thread>

namespace tumblor::test {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Jvm, AnyUnicodeTextCrossesIntact)
{
    // Seven code points: é, 中, 😀, the zero character, e, n and d. The s suffix keeps the text from
    // ending at the zero.
    const std::string text = "é中😀\0end"s;
    EXPECT_EQ(ask<int>("codePoints", text), 7);
    EXPECT_EQ(ask<java::Text>("echo", text), text);
    EXPECT_EQ(ask<java::Text>("echo", ""), "");
    EXPECT_EQ(ask<java::Text>("echo", java::Text()), std::nullopt);
    EXPECT_EQ(ask<java::Text>("echo", "a\xFF"), "a\uFFFD");
}

TEST_F(Jvm, WhatFailsInJavaThrowsAndLeavesTheMachineUsable)
{
    EXPECT_THAT([] { java::openClass("no.Such"); }, ThrowsMessage<java::Error>(HasSubstr("no.Such")));
    EXPECT_THAT([] { ask("echo", 1); }, ThrowsMessage<java::Error>(HasSubstr("NoSuchMethodError")));
    // paste() is recorded before it throws, and reading calls() afterwards shows that the machine
    // still answers.
    ask("fail", true);
    EXPECT_THAT([] { java::openClass("com.quenrix.UAction")->call("paste"); },
                ThrowsMessage<java::Error>("java.lang.IllegalStateException: broken é"));
    EXPECT_EQ(calls(), "paste()");
}

TEST_F(Jvm, ReferencesAreReleased)
{
    const std::string megabyte(1 << 20, 'x');
    const java::Datum entry[] = {java::Text("key"), java::Text(megabyte)};
    // A reference leaked in a round would keep a megabyte of text alive, and fifty rounds add that
    // up.
    for (int round = 0; round < 50; ++round) {
        ASSERT_EQ(ask<java::Text>("echo", megabyte)->size(), megabyte.size());
        java::newObject("java.util.HashMap")
            ->invoke("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", entry);
    }
}

TEST_F(Jvm, AThreadIsAttachedForItsCallsAndDetachedWhenItEnds)
{
    const int before = ask<int>("threads");
    // join() waits for the thread to end, which is what brings the count back to its start.
    std::thread([&] { EXPECT_EQ(ask<int>("threads"), before + 1); }).join();
    EXPECT_EQ(ask<int>("threads"), before);
}

} // namespace
} // namespace tumblor::test
