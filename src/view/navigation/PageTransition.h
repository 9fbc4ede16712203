#pragma once
// How a page change looks, by the transition code that travels with it.

class PageTransition {
public:
    enum Kind { None = 0, CrossFade = 1, SlideRight = 2, SlideLeft = 3 };

    Kind kind = None;
    int durationMs = 0;

    // 0 a 50 ms cross-fade, 1 and 2 a 300 ms slide to the right and to the left; any other code
    // changes the view at once.
    static PageTransition forCode(int code) {
        switch (code) {
        case 0: return {CrossFade, 50};
        case 1: return {SlideRight, 300};
        case 2: return {SlideLeft, 300};
        default: return {None, 0};
        }
    }
    bool animated() const { return kind != None; }
    bool operator==(const PageTransition&) const = default;
};
