#pragma once
// One captured picture in planar YUV 4:2:0 (I420): the luma plane, then the two chroma planes
// at half width and half height (rounded up). Implicitly shared, so it crosses threads cheaply.

#include <QByteArray>
#include <QtGlobal>

struct VideoFrame {
    int width = 0;
    int height = 0;
    qint64 timestampMs = 0;  // capture time on the camera's own clock
    QByteArray data;

    static int chromaWidth(int w) { return (w + 1) / 2; }
    static int chromaHeight(int h) { return (h + 1) / 2; }
    static qsizetype byteSize(int w, int h) {
        return qsizetype(w) * h + 2 * qsizetype(chromaWidth(w)) * chromaHeight(h);
    }
    bool valid() const { return width > 0 && height > 0 && data.size() == byteSize(width, height); }
    const uchar* y() const { return reinterpret_cast<const uchar*>(data.constData()); }
    const uchar* u() const { return y() + qsizetype(width) * height; }
    const uchar* v() const { return u() + qsizetype(chromaWidth(width)) * chromaHeight(height); }
};
