/*
 * Checks the event bus and the keeper of global objects beneath it. Ears register for event types
 * and write what they hear into one shared list, so the order of entries shows the order of
 * delivery. An ear can also run an action while it is being called, which lets a test change the
 * registrations or destroy a listener in the middle of a dispatch. Instances outlive a single test
 * unless released, so the tests release them, unregister their listeners or compare counts with an
 * earlier reading.
 */
#include "publisher-sdk/Eventmanager/EventManager.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace VeySDK {
namespace {

using Strings = std::vector<std::string>;

// A listener that writes "<name>:<type>" and may run an action while it hears.
class Ear : public IClientEventListener {
public:
    Ear(std::string name, Strings& heard) : name_(std::move(name)), heard_(heard) {}
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override {
        heard_.push_back(name_ + ":" + ClientEventTypeName(type) + (args.empty() ? "" : "+args"));
        // The entry is written before the action runs, so an ear that unregisters itself or others
        // has already left its trace.
        if (then) then();
    }
    std::function<void()> then;

private:
    std::string name_;
    Strings& heard_;
};

// The same as a component that never unregisters.
class EarComponent : public host::Behaviour, public IClientEventListener {
public:
    void OnClientEventHandler(ClientEventType, const std::vector<std::any>&) override {
        heard->push_back("component");
    }
    // Must be set before the first dispatch, as the handler uses it unchecked.
    Strings* heard = nullptr;
};

class Bus : public host::testing::EngineTest {
public:
    Bus() { host::Debug::SetFilter(host::LogType::Log); }
    // The ears are members of the fixture, so the bus must not keep pointers to them afterwards.
    // The bus is fetched anew because a test may have released the one behind the reference, and
    // unregistering an ear that is not there does nothing.
    ~Bus() override {
        for (Ear* ear : {&a, &b, &c})
            for (int t = 0; t <= 14; ++t)
                GlobalObject<EventManager>::Instance().UnRegisterClientEventListener(static_cast<ClientEventType>(t), ear);
    }
    EventManager& bus = GlobalObject<EventManager>::Instance();  // until a test releases it
    Strings heard;
    // Declared after the list they write to, so they are destroyed before it.
    Ear a{"a", heard}, b{"b", heard}, c{"c", heard};
};

// The counter is static and keeps growing across instances and tests, which is why the tests
// compare it with a value read beforehand rather than with a fixed number.
struct Counted : GlobalObject<Counted> {
    void Init() override { ++inits; }
    static inline int inits = 0;
};

TEST(GlobalObjects, OneInstanceIsMadeInitialisedAndKeptUntilReleased) {
    // Drops an instance that an earlier test may have left, so that the next use is sure to make a
    // new one.
    GlobalObject<Counted>::Instance().Release();
    const int inits = Counted::inits;
    Counted& first = GlobalObject<Counted>::Instance();
    EXPECT_EQ(&GlobalObject<Counted>::Instance(), &first);
    EXPECT_EQ(Counted::inits, inits + 1);
    first.Release();
    GlobalObject<Counted>::Instance();
    EXPECT_EQ(Counted::inits, inits + 2);
}

// The release ends the life of the bus that the fixture's reference names, so from here on the
// test works with the newly fetched one. Ear a was registered on the old bus and must hear nothing
// from the new.
TEST_F(Bus, TheManagersReleaseForgetsEveryKeptObjectSoTheNextUseMakesAnother) {
    Counted& before = GlobalObject<Counted>::Instance();
    const int inits = Counted::inits;
    bus.RegisterClientEventListener(ClientEventType::OpenBanner, &a);
    GlobalObjectManager::Release();
    EventManager& fresh = GlobalObject<EventManager>::Instance();
    fresh.DispatchClientEvent(ClientEventType::OpenBanner);
    EXPECT_TRUE(heard.empty()) << "a new bus without the old listeners";
    GlobalObject<Counted>::Instance();
    EXPECT_EQ(Counted::inits, inits + 1);
    (void)before;  // released with the rest
    GlobalObjectManager::ResourcesCleanUp();
}

// Ear b registered after a and so hears OpenBanner first, while HiddenBanner reaches a alone. The
// last two events have no listener and must pass without effect.
TEST_F(Bus, ListenersHearTheirTypesNewestFirstEachOnce) {
    bus.RegisterClientEventListener(ClientEventType::OpenBanner, &a);
    bus.RegisterClientEventListener(ClientEventType::OpenBanner, &b);
    bus.RegisterClientEventListener(ClientEventType::HiddenBanner, &a);
    bus.DispatchClientEvent(ClientEventType::OpenBanner);
    bus.DispatchClientEvent(ClientEventType::HiddenBanner);
    bus.DispatchClientEvent(ClientEventType::OpenIcon, {0.5f, 0.5f});
    bus.DispatchClientEvent(ClientEventType::QRcode);  // nobody listens
    EXPECT_EQ(heard, (Strings{"b:OpenBanner", "a:OpenBanner", "a:HiddenBanner"}));
}

// The line names the listener by its type. How a type name is spelt depends on the compiler, so
// the test fixes the start and end of the line and just looks for "Ear" in between.
TEST_F(Bus, ASecondRegistrationAddsNothingAndSaysSo) {
    bus.RegisterClientEventListener(ClientEventType::OpenInters, &a);
    bus.RegisterClientEventListener(ClientEventType::OpenInters, &a);
    bus.DispatchClientEvent(ClientEventType::OpenInters);
    EXPECT_EQ(heard, Strings{"a:OpenInters"});
    const Strings lines = log->Texts(host::LogType::Log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("The listener(")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(") has been registered for Client Event(OpenInters).")) << lines[0];
    EXPECT_NE(lines[0].find("Ear"), std::string::npos) << lines[0];
}

// The first call comes before any registration for this type and must be harmless. The later one
// takes out a and leaves b in place.
TEST_F(Bus, UnregisteringRemovesTheFirstRegistrationAndAnAbsentOneIsNothing) {
    bus.UnRegisterClientEventListener(ClientEventType::OpenBigNative, &a);
    bus.RegisterClientEventListener(ClientEventType::OpenBigNative, &a);
    bus.RegisterClientEventListener(ClientEventType::OpenBigNative, &b);
    bus.UnRegisterClientEventListener(ClientEventType::OpenBigNative, &a);
    bus.DispatchClientEvent(ClientEventType::OpenBigNative);
    EXPECT_EQ(heard, Strings{"b:OpenBigNative"});
}

// Registered as a, b, c, they are called as c, b, a. In the first dispatch c removes itself, then
// b removes a and puts c back: a is no longer called, and c is not called a second time. The next
// dispatch finds c as the newest, then b.
TEST_F(Bus, ListenersMayComeAndGoDuringADispatch) {
    for (Ear* ear : {&a, &b, &c}) bus.RegisterClientEventListener(ClientEventType::SelectVideo, ear);
    c.then = [&] { bus.UnRegisterClientEventListener(ClientEventType::SelectVideo, &c); };  // itself
    b.then = [&] {
        bus.UnRegisterClientEventListener(ClientEventType::SelectVideo, &a);  // another, not heard yet
        bus.RegisterClientEventListener(ClientEventType::SelectVideo, &c);   // back, for the next one
    };
    bus.DispatchClientEvent(ClientEventType::SelectVideo);
    EXPECT_EQ(heard, (Strings{"c:SelectVideo", "b:SelectVideo"}));
    heard.clear();
    // Without its action c stays registered. Ear b still runs its own, which now finds a absent
    // and c already present, so the list does not change.
    c.then = nullptr;
    bus.DispatchClientEvent(ClientEventType::SelectVideo);
    EXPECT_EQ(heard, (Strings{"c:SelectVideo", "b:SelectVideo"}));
}

// The component registers first and is therefore called last, after a has destroyed it within the
// same dispatch. It must be skipped, and the list must then hold a alone.
TEST_F(Bus, ADestroyedComponentIsSkippedEvenInTheDispatchThatDestroysIt) {
    auto* component = host::GameObject::Create("listener")->AddComponent<EarComponent>();
    component->heard = &heard;
    bus.RegisterClientEventListener(ClientEventType::SelectNoVideo, component);
    bus.RegisterClientEventListener(ClientEventType::SelectNoVideo, &a);
    a.then = [&] { host::Object::DestroyImmediate(component->gameObject()); };
    bus.DispatchClientEvent(ClientEventType::SelectNoVideo);
    EXPECT_EQ(heard, Strings{"a:SelectNoVideo"});
    EXPECT_EQ(bus.Listeners(ClientEventType::SelectNoVideo).size(), 1u);
}

}  // namespace
}  // namespace VeySDK
