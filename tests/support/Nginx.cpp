/*
 * Writes a configuration into a temporary folder, starts nginx on it with a port from freePort(),
 * and waits until that port accepts a connection. The rec and logs folders are made first, because
 * the configuration points into them.
 */
#include "support/Nginx.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>

#include "support/FreePort.h"
#include "support/Wait.h"

Nginx::Nginx() {
    port_ = freePort();
    QDir(dir_.path()).mkpath("rec");
    QDir(dir_.path()).mkpath("logs");
    // With "daemon off" and "master_process off" nginx stays one foreground process, so the state
    // of proc_ and terminate() concern the server itself.
    const QString conf =
        QStringLiteral(
            "load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\n"
            "daemon off;\nmaster_process off;\n"
            "error_log %1/logs/error.log info;\npid %1/nginx.pid;\n"
            "events { worker_connections 64; }\n"
            "rtmp { server { listen 127.0.0.1:%2; chunk_size 4096;\n"
            "  application live { live on; publish_notify on; record all; record_path %1/rec; record_unique off; }\n"
            "} }\n")
            .arg(dir_.path())
            .arg(port_);
    QFile f(dir_.filePath("nginx.conf"));
    f.open(QIODevice::WriteOnly);
    f.write(conf.toUtf8());
    f.close();
    proc_.setProcessChannelMode(QProcess::ForwardedChannels);
    proc_.start("/usr/sbin/nginx",
                {"-p", dir_.path(), "-c", dir_.filePath("nginx.conf"), "-e", dir_.filePath("logs/error.log")});
    proc_.waitForStarted(5000);
    // Each probe opens a fresh socket; if none connects within waitFor's default 5 seconds, ready_
    // stays false.
    ready_ = waitFor([this] {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port_);
        return s.waitForConnected(100);
    });
}

Nginx::~Nginx() {
    proc_.terminate();
    if (!proc_.waitForFinished(5000)) {
        proc_.kill();
        proc_.waitForFinished(3000);
    }
}

QString Nginx::uri(const QString& app) const { return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(port_).arg(app); }
