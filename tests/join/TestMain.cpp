// main() of the join tests: a QCoreApplication for the network code, inside a private network
// namespace when the process may make one.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "NetNamespace.h"

int main(int argc, char** argv) {
    enterPrivateNetworkOrContinue(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuorviaTest"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
