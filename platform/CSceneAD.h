#pragma once
#include <memory>

#include "screens/CHbLayer.h"

namespace eng {
class Scene;
}

// The black screen between the table and what follows it (the menu or a new game) while the
// Java part shows a full-screen advert. The Java part answers ShowADFront when the advert has
// closed or could not be shown; any code counts as closed. Should no answer come at all, the
// scene goes on after kAnswerTimeout as if it had: a player must never be left on a black
// screen by a lost callback.
//
//   arrival (transition finished) + 0.1 s   state 1, ShowADFront
//   answer (or the timeout) in state 1      front_ad_count + 1, state 11, Move_Next after 0.1 s
//   Move_Next                               state 10: the menu when ad_return_to_menu is 1,
//                                           else a new game, without a transition
class CSceneAD : public CHbLayer {
public:
    static constexpr int kStateShowing = 1;
    static constexpr int kStateLeaving = 10;
    static constexpr int kStateAdClosed = 11;

    static constexpr float kShowDelay = 0.1f;
    static constexpr float kLeaveDelay = 0.1f;
    // How long the advert may stay unanswered, counted from ShowADFront.
    static constexpr float kAnswerTimeout = 10.0f;

    static std::unique_ptr<eng::Scene> createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onSendIntValue(int value) override;
    void Move_Next() override;

private:
    void showAdvert();
    // The advert is over, by an answer or by the timeout.
    void onAdvertClosed();
    bool shown_ = false;
};
