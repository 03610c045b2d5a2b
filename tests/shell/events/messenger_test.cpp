/*
 * Checks the rules of the message bus: the order of calls, removal, the match between a message's
 * name and its signature, and the lifetime of listeners. An Ear component records the numbers it
 * hears, so most tests compare one list that shows both who was called and when.
 */
#include "shell/events/messenger.h"

#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

constexpr Message<int> kNumber{"number"};
// Shares its name with kNumber but carries no argument. The bus tells messages apart by name, so
// the two collide, which the signature test relies on.
constexpr Message<> kSameNameNoNumber{"number"};

struct Ear : Component {
    void Hear(int number) { heard.push_back(number); }
    void HearDouble(int number) { heard.push_back(2 * number); }
    void Twitch() {}

    std::vector<int> heard;
};

struct Bus : testing::Test {
    TestEngine engine;
    Ear& ear = CreateObject("Ear").Add<Ear>();
};

TEST_F(Bus, CallsEachRegistrationInOrderAndRemovesOnlyTheLatest) {
    // Hear is registered twice and called twice, so the first broadcast yields 1, 2, 1. Removing
    // it takes away the last registration, and the second broadcast yields 10, 20. Had the first
    // one gone, it would be 20, 10.
    for (const auto method : {&Ear::Hear, &Ear::HearDouble, &Ear::Hear}) {
        Messenger::AddListener(kNumber, &ear, method);
    }
    Messenger::Broadcast(kNumber, 1);
    Messenger::RemoveListener(kNumber, &ear, &Ear::Hear);
    Messenger::Broadcast(kNumber, 10);
    EXPECT_THAT(ear.heard, ElementsAre(1, 2, 1, 10, 20));
}

TEST_F(Bus, RefusesAnotherSignatureUntilTheLastListenerHasGone) {
    // Removing a listener from a message that has none is an error, not a silent no-op.
    EXPECT_THROW(Messenger::RemoveListener(kNumber, &ear, &Ear::Hear), Messenger::ListenerException);
    Messenger::AddListener(kNumber, &ear, &Ear::Hear);
    EXPECT_THROW(Messenger::AddListener(kSameNameNoNumber, &ear, &Ear::Twitch), Messenger::ListenerException);
    EXPECT_THROW(Messenger::RemoveListener(kSameNameNoNumber, &ear, &Ear::Twitch),
                 Messenger::ListenerException);
    EXPECT_THROW(Messenger::Broadcast(kSameNameNoNumber), Messenger::BroadcastException);

    // With its last listener gone the name is free again and accepts another signature.
    Messenger::RemoveListener(kNumber, &ear, &Ear::Hear);
    EXPECT_NO_THROW(Messenger::AddListener(kSameNameNoNumber, &ear, &Ear::Twitch));
}

TEST_F(Bus, PassesOverAListenerWhoseOwnerDiesDuringTheBroadcast) {
    SceneObject& victim = CreateObject("Victim");
    // The first listener destroys the owner of the second while the broadcast is under way. The
    // second must be skipped and the third still be called.
    Messenger::AddListener(kNumber, ear, [&victim](int) { DestroyImmediate(victim); });
    Messenger::AddListener(kNumber, victim, [](int) { ADD_FAILURE() << "a dead listener was called"; });
    Messenger::AddListener(kNumber, &ear, &Ear::Hear);
    Messenger::Broadcast(kNumber, 3);
    EXPECT_THAT(ear.heard, ElementsAre(3));
}

TEST_F(Bus, KeepsOnlyPermanentEventsThroughASceneLoad) {
    constexpr Message<int> kLasting{"lasting"};
    // Without this the ear would go with the old scene, and its silence would say nothing about
    // which messages are kept.
    KeepAcrossScenes(ear.Object());
    Messenger::AddListener(kNumber, &ear, &Ear::Hear);
    Messenger::AddListener(kLasting, &ear, &Ear::Hear);
    Messenger::MarkAsPermanent(kLasting);

    CurrentCatalog().AddScene("Next", [](Scene&) {});
    LoadScene("Next");
    engine.Step();
    Messenger::Broadcast(kNumber, 1);
    Messenger::Broadcast(kLasting, 2);
    EXPECT_THAT(ear.heard, ElementsAre(2));
}

}  // namespace
}  // namespace Korvane::Vardelle
