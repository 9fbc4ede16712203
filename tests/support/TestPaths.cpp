/*
 * Reads the folders from the environment, falling back to the working directory and the system's
 * temporary folder.
 */
#include "support/TestPaths.h"

#include <QDir>

QString sourceDir() { return qEnvironmentVariable("QV_SOURCE_DIR", QStringLiteral(".")); }

QString binaryDir() { return qEnvironmentVariable("QV_BINARY_DIR", QDir::tempPath()); }

QString screensDir() {
    const QString dir = binaryDir() + QStringLiteral("/screens");
    QDir().mkpath(dir);
    return dir;
}
