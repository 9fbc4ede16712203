/*
 * Runs the client, or passes a join link to one already running and ends. The exit code is 0 after
 * a handover, 2 when the context cannot start, 1 when no window came up, and otherwise the event
 * loop's result.
 */
#include <QGuiApplication>
#include <cstdio>

#include "Main.h"
#include "core/runtime/InvocationChannel.h"
#include "qv/di/Errors.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quorvia-client"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QV_VERSION));

    // A join link for a client that already runs goes to it; this launch then ends.
    InvocationChannel channel(InvocationChannel::defaultPath());
    // mid(1) drops the program's own path.
    const QString link = InvocationChannel::joinLinkOf(app.arguments().mid(1));
    if (!link.isEmpty() && channel.handOver(link)) return 0;

    Main root;
    try {
        root.start();
    } catch (const qv::di::ContextError& e) {
        std::fprintf(stderr, "quorvia-client: cannot start: %s\n", e.what());
        return 2;
    }
    if (!root.window()) return 1;
    root.acceptInvocations(channel);
    return app.exec();
}
