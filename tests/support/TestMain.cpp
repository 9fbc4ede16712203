// The main() of every test: GoogleTest inside a Qt application, so that event loops, timers,
// sockets and deferred deletes work as in the client. qv_add_gtest compiles this file into each
// test with QV_TEST_GUI (a QGuiApplication on the offscreen platform, for tests that paint or
// load QML) and QV_TEST_PRIVATE_NETWORK (the test re-runs itself in a network namespace of its
// own) set as the test asked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#if QV_TEST_GUI
#include <QGuiApplication>
#endif

#include "support/PrivateNetwork.h"

int main(int argc, char** argv) {
#if QV_TEST_PRIVATE_NETWORK
    enterPrivateNetworkOrContinue(argc, argv);
#endif
#if QV_TEST_GUI
    // Tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("QuorviaTest"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    // What the tests left to deleteLater() goes before the application, so that the leak checker
    // sees only real leaks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
