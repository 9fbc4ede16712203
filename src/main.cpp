#include <QGuiApplication>
#include <cstdio>

#include "Main.h"
#include "qv/di/Errors.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quorvia-client"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QV_VERSION));
    Main root;
    try {
        root.start();
    } catch (const qv::di::ContextError& e) {
        std::fprintf(stderr, "quorvia-client: cannot start: %s\n", e.what());
        return 2;
    }
    if (!root.window()) return 1;
    return app.exec();
}
