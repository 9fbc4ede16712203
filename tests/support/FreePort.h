#pragma once
// A loopback port nobody listens on right now, for peers that cannot pick one themselves
// (nginx). Other tests run at the same time, so never a fixed port.

#include <QtGlobal>

quint16 freePort();
