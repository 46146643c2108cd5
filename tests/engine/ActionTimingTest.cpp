/*
 * Pins down the exact tick in which actions, call-backs and timers take effect, and where a node
 * stands at that moment. A test adds a node to the fixture's scene, starts actions on it, then
 * drives the director by hand, either in 1/60 s ticks or in one tick of a chosen length, and reads
 * the node or counters back. Nothing moves between ticks, so checks see a settled state.
 * Call-backs write to the test's locals by reference, so no tick may run them after the test body
 * returns. Tests that loop over rows remove the node after each row, so that its actions don't run
 * on into the next.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

namespace {

class ActionTiming : public EngineFixture {};

// Ticks count from 1. Delay 0.5 at speed 4.5 needs 60 * 0.5 / 4.5 = 6.67 ticks, so the call lands
// in tick 7. Delay 0 is the exception to the formula below: ceil gives 0, but the call has to wait
// for the first tick, 1.
struct DelayedCall {
    double delay;
    float speed;
    int frame;  // the 1/60 s tick in which the call-back runs
};
// Rows: [delay d, call] under a speed wrapper s; the call lands in tick ceil(60 d / s).
constexpr DelayedCall kDelayedCalls[] = {
    {1.0, 1.0f, 60}, {0.5, 4.5f, 7}, {0.3, 4.5f, 4}, {0.2, 2.0f, 6}, {1.0, 0.5f, 120}, {0.0, 1.0f, 1}, {2.95, 1.0f, 177},
};

TEST_F(ActionTiming, DelayThenCallUnderSpeedWrapperFiresAfterDelayOverSpeed) {
    for (const DelayedCall& row : kDelayedCalls) {
        Node* n = add(Node::create());
        int calls = 0, at = -1, frame = 0;
        n->runAction(Speed::create(Sequence::create(DelayTime::create(row.delay), CallFunc::create([&] {
                                                        ++calls;
                                                        at = frame;
                                                    })),
                                   row.speed));
        // The call-back reads this loop variable by reference, which is how it learns its tick.
        // Running to 400, well past the latest row at 177, would also expose a second call.
        for (frame = 1; frame <= 400; ++frame) director()->tick(kFrame);
        EXPECT_EQ(at, row.frame) << "delay " << row.delay << " speed " << row.speed;
        EXPECT_EQ(calls, 1);
        n->removeFromParent();
    }
}

TEST_F(ActionTiming, InstantStepsRunInTheFrameTheirTurnComes) {
    Node* n = add(Node::create());
    std::vector<std::pair<char, int>> log;
    int frame = 0;
    // The letter is copied because the parameter is gone once mark returns; log and frame are
    // references so that the entry is made with the tick at firing time.
    auto mark = [&](char c) { return CallFunc::create([&log, &frame, c] { log.emplace_back(c, frame); }); };
    n->runAction(Sequence::create(DelayTime::create(0.1), mark('a'), DelayTime::create(0.2), mark('b'), Hide::create(),
                                  mark('c'), MoveBy::create(0.5, Vec2(10, 0)), mark('d')));
    for (frame = 1; frame <= 100; ++frame) director()->tick(kFrame);
    // 0.1 s is 6 ticks and 0.2 s another 12, so b lands in 18. Hide takes no time, which puts c in
    // the same tick, and the 0.5 s move adds 30 for d at 48.
    const std::vector<std::pair<char, int>> want = {{'a', 6}, {'b', 18}, {'c', 18}, {'d', 48}};
    EXPECT_EQ(log, want);
    EXPECT_FALSE(n->isVisible());
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
}

TEST_F(ActionTiming, ALongFrameRunsEveryPendingStepOnceAndCarriesTheRest) {
    Node* n = add(Node::create());
    int a = 0, b = 0;
    n->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { ++a; }), MoveTo::create(1.0, Vec2(100, 0)),
                                  CallFunc::create([&] { ++b; })));
    // One tick of 0.6 s covers the 0.1 s delay and the call; the 0.5 s left over must flow into
    // the move, not be lost at the step boundary.
    director()->tick(0.6);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);  // 0.5 s of the 1 s move
    // Far more time than the move has left: it must stop at its target rather than overshoot.
    director()->tick(5.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
}

struct EasePoint {
    const char* curve;
    float rate;
    double t;
    float x;  // of a 1 s move by 100, eased
};
// Rows: a curve and rate, a time into the move, and where the node then is.
constexpr EasePoint kEasePoints[] = {
    {"in", 2, 0.5, 25},     {"in", 3, 0.5, 12.5},     {"out", 2, 0.25, 50},  {"out", 2, 1.0, 100},
    {"inout", 2, 0.25, 12.5}, {"inout", 2, 0.75, 87.5}, {"inout", 4, 0.5, 50}, {"inout", 4, 0.25, 3.125},
};

TEST_F(ActionTiming, EasingCurvesAtChosenPoints) {
    for (const EasePoint& row : kEasePoints) {
        Node* n = add(Node::create());
        auto move = MoveBy::create(1.0, Vec2(100, 0));
        const std::string c = row.curve;
        if (c == "in") n->runAction(EaseIn::create(std::move(move), row.rate));
        else if (c == "out") n->runAction(EaseOut::create(std::move(move), row.rate));
        else n->runAction(EaseInOut::create(std::move(move), row.rate));
        // A single tick of length t puts the move exactly at the sampled point, with no rounding
        // summed over many ticks.
        director()->tick(row.t);
        EXPECT_NEAR(n->getPositionX(), row.x, 1e-3) << c << " rate " << row.rate << " at " << row.t;
        n->removeFromParent();
    }
}

TEST_F(ActionTiming, EasedSequenceRunsItsCallAtTheBentTime) {
    Node* n = add(Node::create());
    int at = -1;
    // Ease-in of rate 2 reaches half of the inner time at sqrt(0.5) of the outer time.
    n->runAction(EaseIn::create(Sequence::create(DelayTime::create(0.5), CallFunc::create([&] { at = int(director()->getTotalFrames()); }),
                                                 DelayTime::create(0.5)),
                                2));
    frames(70);
    // sqrt(0.5) * 60 is 42.4, so the call runs in tick 43. During that tick the director's counter
    // still holds the 42 ticks finished before it, hence the - 1.
    EXPECT_EQ(at, int(std::ceil(std::sqrt(0.5) * 60)) - 1);
}

// A round takes 6 ticks. Running 0.25 s is 15 ticks, which completes rounds at 6 and 12, so 2
// calls; 0.95 s is 57 ticks, short of the tenth round at 60, so 9. Zero times must not run the
// inner action even once.
struct RepeatCase {
    int times;
    double seconds;
    int calls;
};
// Rows: Repeat of [delay 0.1, call] n times, run for a while, and the calls counted.
constexpr RepeatCase kRepeats[] = {{1, 5, 1}, {3, 5, 3}, {3, 0.25, 2}, {0, 5, 0}, {10, 0.95, 9}};

TEST_F(ActionTiming, RepeatRunsItsRoundsAndStops) {
    for (const RepeatCase& row : kRepeats) {
        Node* n = add(Node::create());
        int calls = 0;
        n->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { ++calls; })), row.times));
        // Rounded because a product such as 0.95 * 60 may come out just under the whole number,
        // and truncating would drop a tick.
        frames(int(std::lround(row.seconds * 60)));
        EXPECT_EQ(calls, row.calls) << row.times << " rounds after " << row.seconds << " s";
        n->removeFromParent();
    }
}

TEST_F(ActionTiming, RepeatOfInstantActionsAndRepeatForever) {
    Node* n = add(Node::create());
    int instant = 0, forever = 0, zero = 0;
    n->runAction(Repeat::create(CallFunc::create([&] { ++instant; }), 3));
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25), CallFunc::create([&] { ++forever; }))));
    // A round of no time runs once per tick rather than spinning.
    n->runAction(RepeatForever::create(CallFunc::create([&] { ++zero; })));
    frames(1);
    // Rounds without duration don't wait for a tick each: all three run in the first one.
    EXPECT_EQ(instant, 3);
    frames(59);
    // 60 ticks at 15 per round make 4 calls.
    EXPECT_EQ(forever, 4);
    EXPECT_EQ(zero, 60);
    // The finished Repeat has left the node; the two endless actions remain.
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
}

TEST_F(ActionTiming, SpawnEndsWithItsLongestMember) {
    Node* n = add(Node::create());
    int at = -1;
    // The 0.5 s move outlasts the delay and the fade, so the call belongs to tick 30. The + 1
    // turns the count of finished ticks into the number of the current one.
    n->runAction(Sequence::create(Spawn::create(DelayTime::create(0.2), MoveBy::create(0.5, Vec2(0, 30)), FadeOut::create(0.1)),
                                  CallFunc::create([&] { at = int(director()->getTotalFrames()) + 1; })));
    frames(6);
    // The fade is done after its 6 ticks while the move is still running, so the call must not
    // have come yet.
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(at, -1);
    frames(40);
    EXPECT_EQ(at, 30);
    EXPECT_FLOAT_EQ(n->getPositionY(), 30);
}

TEST_F(ActionTiming, StoppingCancelsEveryPendingStep) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    int late = 0, afterSelfStop = 0;
    a->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create([&] { ++late; })));
    a->runAction(Speed::create(Sequence::create(DelayTime::create(1.0), CallFunc::create([&] { ++late; })), 4.5f));
    // A call-back that stops its own node's actions: the rest of its sequence never runs.
    b->runAction(Sequence::create(DelayTime::create(0.1), CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                                  CallFunc::create([&] { ++afterSelfStop; }), DelayTime::create(0.1),
                                  CallFunc::create([&] { ++afterSelfStop; })));
    // Ten ticks is past b's self-stop in tick 6 but before either call on a, due in tick 14 (60 /
    // 4.5 = 13.3) and tick 30.
    frames(10);
    a->stopAllActions();
    frames(120);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(afterSelfStop, 0);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RemoveSelfEndsTheSequenceAndFreesTheNodeAtTheEndOfTheTick) {
    Node* n = add(Node::create());
    int after = 0;
    n->runAction(Sequence::create(DelayTime::create(0.1), FadeOut::create(0.1), RemoveSelf::create(),
                                  CallFunc::create([&] { ++after; })));
    // The scene owns the node and drops it during these ticks, after 12 of them, so n must not be
    // used from here on. The checks go through the scene and a local counter.
    frames(30);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTiming, PausedNodesAndAPausedDirectorStandStill) {
    Node* n = add(Node::create());
    n->runAction(MoveBy::create(1.0, Vec2(60, 0)));
    int timer = 0;
    n->schedule([&](float) { ++timer; }, "t", 0.1f);
    frames(30);
    n->pause();
    frames(30);
    // The move covers 1 unit per tick: 30 from the ticks before the pause, none from the 30 during
    // it.
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    const int timerWhilePaused = timer;
    // The node is resumed before the director is paused, so from here only the director's pause
    // can be holding it still.
    n->resume();
    director()->pause();
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_EQ(timer, timerWhilePaused);
    director()->resume();
    frames(30);
    // The move takes up where it left off, and the last 30 ticks bring it to 60; paused time is
    // not caught up.
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);
}

TEST_F(ActionTiming, TimersFireOnTheirIntervalAndOnce) {
    Node* n = add(Node::create());
    int every = 0, once = 0, counted = 0;
    n->schedule([&](float) { ++every; }, "every", 0.5f);
    n->scheduleOnce([&](float) { ++once; }, 0.25f, "once");
    // The last argument counts repeats after the first firing, so 2 means three calls in all.
    n->schedule([&](float) { ++counted; }, "counted", 0.1f, 2);
    frames(15);
    EXPECT_EQ(once, 1);
    frames(105);
    // 15 + 105 ticks are 2 s, which holds four intervals of 0.5 s.
    EXPECT_EQ(every, 4);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(counted, 3);
    // The key given to schedule is the handle for cancelling; the count must then stay at 4 for
    // another second.
    n->unschedule("every");
    frames(60);
    EXPECT_EQ(every, 4);
}

TEST_F(ActionTiming, ToAndByActionsLandExactly) {
    Node* n = add(Node::create());
    n->setRotation(350);
    n->runAction(RotateTo::create(0.5, 10));  // the short way: +20 degrees
    n->runAction(ScaleTo::create(0.5, 2.0f, 0.5f));
    // Set before any tick runs, so the fade has the full way from 0 to 255 to go.
    n->setOpacity(0);
    n->runAction(FadeIn::create(0.5));
    frames(15);
    // Halfway through +20 degrees from 350. Turning the long way, by -340, would show 180 here.
    EXPECT_NEAR(n->getRotation(), 360, 1e-3);
    frames(15);
    // The angle may end as 370 rather than 10, so whole turns are taken off before comparing.
    EXPECT_NEAR(std::fmod(n->getRotation(), 360.0f), 10, 1e-3);
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f);
    EXPECT_EQ(n->getOpacity(), 255);
    // Two moves on one node add up.
    n->runAction(MoveBy::create(1.0, Vec2(100, 0)));
    // The moves overlap for 0.5 s on different axes. Each has to add its own step to the current
    // position; setting one worked out from its own start would wipe out the other's progress.
    n->runAction(MoveBy::create(0.5, Vec2(0, 40)));
    frames(60);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
    EXPECT_FLOAT_EQ(n->getPositionY(), 40);
}

TEST_F(ActionTiming, OrbitFlipIsEdgeOnAtTheSwitchAndFaceOnAtTheEnds) {
    Node* n = add(Node::create());
    n->setContentSize(Size(100, 100));
    float widthAtSwitch = -1;
    // The first leg turns from 0 to 90 degrees and the second from 270 to 360. Both are edge-on
    // where they meet, so the jump in angle doesn't show, and the second ends face-on instead of
    // mirrored as it would at 180.
    n->runAction(Sequence::create(OrbitCamera::create(0.2, 1, 0, 0, 90, 0, 0), CallFuncN::create([&](Node* c) {
                                      widthAtSwitch = c->getBoundingBox().size.width;
                                  }),
                                  OrbitCamera::create(0.2, 1, 0, 270, 90, 0, 0)));
    frames(6);
    // Six of the leg's 12 ticks make 45 degrees, which narrows the 100 wide node to about 70.7.
    EXPECT_NEAR(n->getBoundingBox().size.width, 100 * std::cos(45 * std::numbers::pi / 180), 1e-2);
    frames(30);
    EXPECT_NEAR(widthAtSwitch, 0, 1e-3);
    EXPECT_NEAR(n->getBoundingBox().size.width, 100, 1e-3);
}

TEST_F(ActionTiming, FrameAnimationShowsEachFrameForItsDelay) {
    std::vector<uint8_t> px(256 * 4 * 92 * 4, 255);
    auto sheet = Texture2D::createWithRGBA(px.data(), 256, 92 * 4);
    std::vector<Rect> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Rect(0, float(92 * i), 256, 92));
    auto* s = add(Sprite::create());
    s->runAction(RepeatForever::create(Animate::create(Animation(sheet.get(), cells, 0.2f))));
    // The first cell shows as soon as the action starts, before any tick.
    EXPECT_EQ(s->getTextureRect(), cells[0]);
    const int want[] = {0, 0, 1, 2, 3, 0, 1};  // at 0.1, 0.19, 0.21, 0.5, 0.7, 0.85, 1.05 s
    // A cell lasts 12 ticks, so tick 30 falls in the third (index 2) and tick 51 in the first
    // again, since the four cells take 48. None of these ticks is a multiple of 12, so rounding at
    // a switch can't decide the result.
    const int at[] = {6, 11, 13, 30, 42, 51, 63};
    int done = 0;
    for (int i = 0; i < 7; ++i) {
        // The ticks in the table count from the start, so only the difference from the last stop
        // is run.
        frames(at[i] - done);
        done = at[i];
        EXPECT_EQ(s->getTextureRect(), cells[size_t(want[i])]) << "at tick " << at[i];
    }
}

}  // namespace
