#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/View.h"
#include "rules/CGameManager.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/ManifestCells.h"
#include "tools/assetgen/manifest/effect.h"
#include "tools/assetgen/manifest/game.h"
#include "tools/assetgen/manifest/menu.h"

// The table's nodes headless on the generated resources, with the virtual clock counted here
// and every sound started written down with the time it started.
class TableViewFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    // A sound or a picture may land a frame either side of its nominal time.
    static constexpr double kSlack = 2.5 * kFrame;

    struct Played {
        std::string file;  // the name under "sounds/"
        double at;         // seconds of virtual time since SetUp
    };

    void SetUp() override
    {
        if (!std::filesystem::exists(std::filesystem::path(NURI_RESOURCE_DIR) / "pzImage" / "effect"))
            GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
        testsupport::StartHeadless();
        director()->reset();
        auto s = eng::Scene::create();
        scene = s.get();
        director()->runWithScene(std::move(s));
        app = AppManager::GetInstance();
        app->eff_on = 1;
        app->game_speed = 0;
        app->no_ads_until = 0;
        now = 0;
        played.clear();
        eng::AudioEngine::setPlayObserver([this](const std::string& path, bool) {
            played.push_back({path.substr(path.rfind('/') + 1), now});
        });
    }
    void TearDown() override
    {
        eng::AudioEngine::setPlayObserver({});
        eng::AudioEngine::stopAll();
        director()->setView(nullptr);
        director()->reset();
        NuriLogSetQuiet(false);
    }

    static eng::Director* director() { return eng::Director::getInstance(); }

    // Advances the virtual clock by whole frames.
    void run(double seconds)
    {
        const long n = std::lround(seconds / kFrame);
        for (long i = 0; i < n; ++i) {
            now += kFrame;
            director()->tick(kFrame);
        }
    }
    void runTo(double t) { run(t - now); }

    // Writes the running scene to build-dir/shots/<name>.png; the path, empty on failure.
    std::string shot(const std::string& name) { return testsupport::SaveShot(NURI_SHOT_DIR, name); }

    // The rules' model as a new game has it: both players' hands, takings and scores cleared, the
    // user to move.
    static CGameManager* newGameModel()
    {
        CGameManager* game = CGameManager::GetInstance();
        for (int p = 0; p < 2; ++p) game->get_player(p)->init();
        game->turn = 0;
        return game;
    }

    // Whether the node and all its ancestors are visible.
    static bool shown(const eng::Node* n)
    {
        for (; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }
    static eng::Vec2 worldPos(const eng::Node* n)
    {
        return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
    }
    static bool uses(const eng::Sprite* s, const char* dir, const char* file)
    {
        return s->getTexture() != nullptr && s->getTexture() == CDraw::GetInstance()->GetTexture(dir, file);
    }
    // Every sprite below root (root left out) showing a picture of that sheet, in drawing order.
    static std::vector<eng::Sprite*> sprites(eng::Node* root, const char* dir, const char* file)
    {
        std::vector<eng::Node*> all;
        root->collectInDrawOrder(all);
        std::vector<eng::Sprite*> out;
        for (eng::Node* n : all)
            if (auto* s = dynamic_cast<eng::Sprite*>(n); s && n != root && uses(s, dir, file)) out.push_back(s);
        return out;
    }
    static std::vector<eng::Label*> labels(eng::Node* root)
    {
        std::vector<eng::Node*> all;
        root->collectInDrawOrder(all);
        std::vector<eng::Label*> out;
        for (eng::Node* n : all)
            if (auto* l = dynamic_cast<eng::Label*>(n)) out.push_back(l);
        return out;
    }

    // Every sprite below root that shows a picture which is not a whole cell of its sheet in
    // the asset manifest: "folder/file (x, y, w, h)" each. The card atlas is left out.
    static std::vector<std::string> cellsOffTheManifest(eng::Node* root)
    {
        static const ::Sheet* const kSheets[] = {
            &assetgen::kGameEff0Sheet,    &assetgen::kGameEff1Sheet,     &assetgen::kGameEff2Sheet,
            &assetgen::kGameEff3Sheet,    &assetgen::kGameEffHitSheet,   &assetgen::kGameEffHitAniSheet,
            &assetgen::kGameEffEmptySheet, &assetgen::kEffCha0Sheet,     &assetgen::kEffCha3Sheet,
            &assetgen::kEffCha4Sheet,     &assetgen::kEffCha5Sheet,      &assetgen::kEffCha6Sheet,
            &assetgen::kGameBgSheet,      &assetgen::kGameProfileSheet,  &assetgen::kTurnSheet,
            &assetgen::kBtnDetailSheet,   &assetgen::kMarkFirstSheet,    &assetgen::kNumBoxSheet,
            &assetgen::kGameTopBackSheet, &assetgen::kMeteorSheet,       &assetgen::kGameObjectSheet,
            &assetgen::kSPopBackSheet,
        };
        return testsupport::CellsOffTheSheets(root, kSheets, "game_card.png");
    }

    eng::Scene* scene = nullptr;
    AppManager* app = nullptr;
    double now = 0;
    std::vector<Played> played;
};
