#pragma once
// The embedded icons, drawn from our SVG sources at the size of a density class:
// "image://icons/<name>" at the screen's class, "image://icons/<bucket>/<name>" at the class of
// a drawable folder ("xhdpi"). A name ends in its nominal size, "ic_mic_black_32dip"; the
// bitmap is that many density-independent pixels square.

#include <QQuickImageProvider>

class IconProvider : public QQuickImageProvider {
public:
    static inline const QString kFolder = QStringLiteral(":/qt/qml/Quorvia/assets/icons");

    explicit IconProvider(int densityClass);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The bitmap of an icon at a density class; a null image for an unknown icon or class.
    static QImage render(const QString& name, int densityClass);
    // The nominal size in density-independent pixels, from the name; 0 when it has none.
    static int nominalSize(const QString& name);

private:
    int densityClass_;
};
