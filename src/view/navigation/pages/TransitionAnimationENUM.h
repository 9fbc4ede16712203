/*
 * Names the integer transition codes given to pushPage with a page.
 */
#pragma once

class TransitionAnimationENUM {
public:
    static constexpr int APPEAR = 0;  // cross-fade
    static constexpr int SLIDE_RIGHT = 1;
    static constexpr int SLIDE_LEFT = 2;
};
