#pragma once
#include <QByteArray>
#include <QString>

// "03 00 0a" -> bytes; spaces and line breaks are ignored.
inline QByteArray hex(const char* s) {
    QByteArray in(s);
    in.replace(' ', "").replace('\n', "");
    return QByteArray::fromHex(in);
}
inline std::string toHex(const QByteArray& b) { return b.toHex(' ').toStdString(); }
