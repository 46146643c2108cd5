#pragma once
#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/Engine.h"

// A fresh director with one running scene, ticked at the headless frame rate.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        NuriLogSetQuiet(true);
        eng::AudioEngine::setUseDevice(false);
        director()->reset();
        auto s = eng::Scene::create();
        scene = s.get();
        director()->runWithScene(std::move(s));
    }
    void TearDown() override { director()->reset(); }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* events() { return director()->getEventDispatcher(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->tick(kFrame);
    }
    // Ticks until pred() holds; the number of ticks taken, or -1 after `limit`.
    template <class P> static int framesUntil(P pred, int limit = 10000) {
        for (int i = 1; i <= limit; ++i) {
            director()->tick(kFrame);
            if (pred()) return i;
        }
        return -1;
    }
    template <class T = eng::Node> T* add(std::unique_ptr<T> n, int z = 0) { return scene->addChild(std::move(n), z); }

    eng::Scene* scene = nullptr;
};
