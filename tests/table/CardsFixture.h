#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "table/CNodeCard.h"
#include "table/CardLayout.h"
#include "tests/rules/RulesFixture.h"

// A rigged table (RulesFixture) with a card view in a running headless scene, the clock stepped
// by hand and every sound that starts recorded with its time. Times are real seconds since the
// fixture started; motions are started at 0 unless a test steps first.
class CardsFixture : public RulesFixture {
protected:
    struct Heard {
        double at;
        std::string file;
    };

    void SetUp() override {
        RulesFixture::SetUp();
        eng::AudioEngine::setUseDevice(false);
        eng::FileUtils::getInstance()->setResourceRoot(NURI_RESOURCE_DIR);
        app = AppManager::GetInstance();
        app->eff_on = 1;
        app->game_speed = 0;
        director()->reset();
        auto s = eng::Scene::create();
        scene = s.get();
        director()->runWithScene(std::move(s));
        director()->tick(0);
        heard.clear();
        eng::AudioEngine::setPlayObserver([this](const std::string& path, bool) { heard.push_back({now, path}); });
        cards = scene->addChild(CNodeCard::create());
        cards->setGameSpeed();
        cards->initCard();
    }
    void TearDown() override {
        eng::AudioEngine::setPlayObserver({});
        eng::AudioEngine::stopAll();
        director()->setView(nullptr);
        director()->reset();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }

    // Steps the clock to `t` in frames of at most kFrame, the last one landing on t exactly.
    // Frames are short so that a sound's start is known to the millisecond.
    static constexpr double kFrame = 0.001;
    void runTo(double t) {
        while (now < t - 1e-12) {
            const double dt = std::min(kFrame, t - now);
            now += dt;
            director()->tick(dt);
        }
    }
    void runFor(double seconds) { runTo(now + seconds); }

    eng::Sprite* card(int tag) const { return cards->getSpriteCardMainByTag(tag); }
    eng::Rect face(int tag) const { return cards->getSpriteCardImageByTag(tag)->getTextureRect(); }
    eng::Rect faceOf(int pic) const { return cardlayout::faceCell(pic); }

    // When the sound file was first heard at or after `from`; -1 if never.
    double heardAt(const std::string& file, double from = 0) const {
        for (const Heard& h : heard)
            if (h.at >= from - 1e-9 && h.file.find(file) != std::string::npos) return h.at;
        return -1;
    }
    int timesHeard(const std::string& file) const {
        int n = 0;
        for (const Heard& h : heard) n += h.file.find(file) != std::string::npos;
        return n;
    }

    // The user's or the computer's hand place holding pic, and its tag.
    int handTag(int p, int pic) const { return gm->playerOwnGetTag(p, placeOf(p, pic)); }

    CNodeCard* cards = nullptr;
    eng::Scene* scene = nullptr;
    AppManager* app = nullptr;
    double now = 0;
    std::vector<Heard> heard;
};

inline void ExpectAt(const eng::Node* n, float x, float y, const char* what = "") {
    ASSERT_NE(n, nullptr) << what;
    EXPECT_NEAR(n->getPositionX(), x, 0.01) << what;
    EXPECT_NEAR(n->getPositionY(), y, 0.01) << what;
}
inline void ExpectAt(const eng::Node* n, eng::Vec2 at, const char* what = "") { ExpectAt(n, at.x, at.y, what); }
