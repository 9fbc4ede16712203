#pragma once
// Text drawing needs a QGuiApplication; the tests run with the offscreen platform.

#include <QGuiApplication>

namespace qv::swf::test {

inline void ensureGuiApp()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "swf_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

} // namespace qv::swf::test
