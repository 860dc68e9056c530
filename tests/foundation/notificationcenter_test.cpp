/*
 * Pins down the order and reach of event posts, above all when the list of listeners changes while
 * a post is running. A listener registers a handler by name for an event, and notify calls the
 * matching records in the order they were added. All cases use the one shared centre, so their
 * listeners have to take themselves off the list when they are destroyed. Removing a record by
 * hand and destroying a listener affect a running post differently, and code that posts events may
 * depend on either.
 */
#include "foundation/events/notificationcenter.hpp"

#include "support/captured_log.hpp"
#include "support/event_probe.hpp"

#include <gmock/gmock.h>

namespace tumblor {
namespace {

using test::EventProbe;

Notificationcenter& centre = Notificationcenter::getInstance();

// Offers one handler without an argument and one that needs a text, and notes in a single string
// what reached them.
struct Reader : Listener {
    Handlers handlers() const override { return {{"hear", &Reader::hear}, {"read", &Reader::read}}; }
    void hear() { heard += '!'; }
    void read(const std::string& text) { heard += text; }

    std::string heard;
};

TEST(EventCentre, CallsEachRecordInOrderAndReachesThoseAddedMeanwhile)
{
    std::string order;
    std::optional<EventProbe> late;
    EventProbe first("event", [&] {
        order += 'a';
        if (!late)
            late.emplace("event", [&] { order += 'c'; });
    });
    const EventProbe second("event", [&] { order += 'b'; });
    const EventProbe elsewhere("Event", [&] { order += 'x'; });
    // The first probe is now in the list twice, before and after the second. With the late one,
    // which is added during the post and still reached, this gives a, b, a, c. The name "Event"
    // differs in case and is another event.
    centre.addObjToList(first, "hear", "event");
    notify("event");
    EXPECT_EQ(order, "abac");
}

TEST(EventCentre, RemovesARegistrationForTheWholeClassAndNoOther)
{
    EventProbe first("event");
    EventProbe second("event");
    EventProbe otherEvent("other");
    Reader otherClass;
    centre.addObjToList(otherClass, "hear", "event");

    // Only the class, the handler name and the event are compared, not the object, so the second
    // probe loses its registration too.
    centre.removeObjFormList(first, "hear", "event");
    notify("event");
    notify("other");
    EXPECT_EQ(first.count + second.count, 0);
    EXPECT_EQ(otherEvent.count, 1);
    EXPECT_EQ(otherClass.heard, "!");
}

TEST(EventCentre, AHandlerThatRemovesItsRecordMakesThatPostSkipTheNext)
{
    // The next record moves up into the freed place and the running post steps over it. The second
    // post reaches it.
    const EventProbe once("event", [&] { centre.removeObjFormList(once, "hear", "event"); });
    Reader next;
    centre.addObjToList(next, "hear", "event");
    notify("event");
    EXPECT_EQ(next.heard, "");
    notify("event");
    EXPECT_EQ(next.heard, "!");
}

TEST(EventCentre, AListenerDestroyedDuringAPostTakesOnlyItselfAway)
{
    std::unique_ptr<EventProbe> earlier = std::make_unique<EventProbe>("event");
    std::unique_ptr<EventProbe> later;
    // One victim stands before the running record and one after it. Neither loss may make the post
    // skip the survivor, and the later victim must not be called any more.
    const EventProbe destroyer("event", [&] {
        earlier.reset();
        later.reset();
    });
    EventProbe survivor("event");
    later = std::make_unique<EventProbe>("event", [] { ADD_FAILURE(); });
    notify("event");
    notify("event");
    EXPECT_EQ(survivor.count, 2);
}

TEST(EventCentre, AMissingOrUnfitHandlerEndsThePost)
{
    const test::CapturedLog log;
    Reader reader;
    centre.addObjToList(reader, "read", "text");
    centre.addObjToList(reader, "hear", "plain");
    // The list for "plain" is now hear, absent, and then the probe. The post without data runs
    // hear, which adds the exclamation mark, and throws at the missing handler before it gets to
    // the probe.
    centre.addObjToList(reader, "absent", "plain");
    EventProbe behind("plain");

    notify("text", "abc");
    EXPECT_ANY_THROW(notify("text"));
    EXPECT_ANY_THROW(notify("text", true));
    EXPECT_ANY_THROW(notify("plain", "abc"));
    EXPECT_ANY_THROW(notify("plain"));
    EXPECT_EQ(reader.heard, "abc!");
    EXPECT_EQ(behind.count, 0);
    EXPECT_EQ(log.count("有空的"), 1);
    EXPECT_TRUE(log.has("NotificationCenter:methodNoData= obj=Reader event:plain"));
}

} // namespace
} // namespace tumblor
