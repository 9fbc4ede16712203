/*
 * Lets the system pick a loopback port, released on return; 0 on failure.
 */
#include "support/FreePort.h"

#include <QTcpServer>

quint16 freePort() {
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0)) return 0;
    return s.serverPort();
}
