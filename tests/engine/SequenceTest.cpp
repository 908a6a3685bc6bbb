// Timed sequences on the virtual clock: waits, nesting, ownership and errors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DataError.h"
#include "engine/Host.h"
#include "engine/Log.h"

namespace bellacove::engine {
namespace {

// Coroutines of a small component write to its log; each test starts one, steps the host in frames
// of 1/60 s and checks the log, the count of running sequences or the error that comes out. The
// fixture boots scene S, whose builder stores the component's address in `script`. That pointer is
// good only while S is loaded, so the test that loads T asks only the host afterwards.
class Script : public Component {
public:
    std::string_view typeName() const override { return "Script"; }
    std::vector<std::string> log;

    Sequence inner() {
        log.push_back("inner start");
        co_await nextFrame();
        log.push_back("inner end");
    }
    Sequence wait(double s) {
        log.push_back("before");
        co_await seconds(s);
        log.push_back("after " + std::to_string(host().time()));
    }
    Sequence nested() {
        co_await inner();
        log.push_back("outer end");
    }
    // The wait comes first so that the throw happens inside a later host.step(), not inside
    // startSequence().
    Sequence failing(bool dataError) {
        co_await nextFrame();
        if (dataError) throw DataError("CSV/Play", 5, 3, "column \"shop\" missing");
        throw std::runtime_error("bug");
    }
};

struct SequenceTest : ::testing::Test {
    Resources resources{"/nonexistent"};
    RecordingAudio audio;
    Host host{resources, audio};
    Script* script = nullptr;
    void SetUp() override {
        host.registerScene("S",
                           [this](Scene& s) { script = &s.world().child("Script").add<Script>(); });
        host.registerScene("T", [](Scene&) {});
        host.boot("S");
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) host.step(1.0 / 60);
    }
};

TEST_F(SequenceTest, RunsToItsFirstWaitAtOnceAndResumesAfterExactlyTheWait) {
    script->startSequence(script->wait(1.5));
    EXPECT_EQ(script->log, std::vector<std::string>{"before"});
    // 89 frames are about 1.483 s, still short of the wait.
    run(89);
    EXPECT_EQ(script->log.size(), 1u);
    run(1);  // the 90th frame at 60 per second is 1.5 s
    ASSERT_EQ(script->log.size(), 2u);
    // std::to_string gives six decimals, so the entry reads "after 1.500000"; its first nine
    // characters are enough.
    EXPECT_EQ(script->log[1].substr(0, 9), "after 1.5");
}

TEST_F(SequenceTest, NestedSequencesRunInOrder) {
    script->startSequence(script->nested());
    EXPECT_EQ(script->log, std::vector<std::string>{"inner start"});
    // One frame resumes the inner sequence and, as it ends, the outer one too.
    run(1);
    EXPECT_EQ(script->log, (std::vector<std::string>{"inner start", "inner end", "outer end"}));
    EXPECT_EQ(host.sequences().running(), 0u);
}

TEST_F(SequenceTest, DestroyedWithTheirScene) {
    script->startSequence(script->wait(10));
    EXPECT_EQ(host.sequences().running(), 1u);
    host.loadScene("T");
    run(1);
    EXPECT_EQ(host.sequences().running(), 0u);
    // 700 frames are about 11.7 s, past the 10 s wait.
    run(700);  // nothing left to resume into a dead component
}

TEST_F(SequenceTest, DataErrorIsLoggedAndEndsTheSequence) {
    std::vector<std::string> logged;
    setLogSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
    script->startSequence(script->failing(true));
    run(2);
    // The sink holds a reference to the local `logged`, so it is replaced before an ASSERT can
    // leave the test.
    setLogSink({});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "CSV/Play:5:3: column \"shop\" missing");
    EXPECT_EQ(host.sequences().running(), 0u);
}

TEST_F(SequenceTest, OtherErrorsReachTheHostsCaller) {
    script->startSequence(script->failing(false));
    EXPECT_THROW(run(1), std::runtime_error);
}

}  // namespace
}  // namespace bellacove::engine
