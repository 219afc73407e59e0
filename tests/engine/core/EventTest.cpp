/*
 * Checks what an Event does when its listeners interfere with it while it is being raised.
 * Listeners append to a shared string, so the text shows who was called and in what order. The
 * cases cover a listener that edits the list, throws or destroys the event, and how a repeated
 * lambda is recognised.
 */
#include "support/TestApp.h"

namespace Engine {
namespace {

struct Ear : Object {
    Ear(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }
    std::string& heard;
    char name;
};

TEST(Event, ListenersMayChangeFailOrDieDuringARaise) {
    TestApp app;
    std::string heard;
    Ear a(heard, 'a'), b(heard, 'b'), late(heard, 'l');
    auto mortal = std::make_unique<Ear>(heard, 'm');
    Event<int> event;
    event.Add(&a, &Ear::Hear);
    event.Add(&b, [&](int) {
        event.Remove(&b);
        event.Add(&late, &Ear::Hear);
        mortal.reset();
        throw EngineError("deaf");
    });
    event.Add(&b, &Ear::Hear);
    event.Add(mortal.get(), &Ear::Hear);
    // Adding a listener again moves it to the end, so a now comes after the lambda that throws.
    // Hearing it shows that the raise goes on past the error.
    event.Add(&a, &Ear::Hear);

    event.Raise(0);
    EXPECT_EQ(std::exchange(heard, {}), "a");
    EXPECT_EQ(app.TakeErrors(), "EngineError: deaf\n");
    event.Raise(0);
    EXPECT_EQ(heard, "al");
}

TEST(Event, AListenerMayDestroyItFromWithinANestedRaise) {
    std::string heard;
    auto event = std::make_unique<Event<int>>();
    auto capture = std::make_shared<int>();
    const std::weak_ptr<int> captured = capture;
    event->Add([&, capture = std::move(capture)](int depth) {
        // Depth 0 raises depth 1, which destroys the event. Both calls must still find their
        // capture alive, and neither raise may go on to the second listener.
        depth == 0 ? event->Raise(1) : event.reset();
        heard += captured.expired() ? "freed " : "kept ";
    });
    event->Add([&](int) { heard += "late "; });
    event->Raise(0);
    EXPECT_EQ(heard, "kept kept ");
    EXPECT_TRUE(captured.expired());
}

TEST(Event, ALambdaIsKnownByItsPlaceAndWhatItCaptured) {
    std::string heard;
    Ear owner(heard, 'o'), a(heard, 'a'), b(heard, 'b');
    Event<> event;
    for (Ear* ear : {&a, &b, &a}) event.Add(&owner, [ear] { ear->Hear(); });
    event.Raise();
    EXPECT_EQ(std::exchange(heard, {}), "ba") << "the same captures replace, others add";
    event.Remove(&owner);
    event.Raise();
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace Engine
