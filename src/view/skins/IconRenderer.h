#pragma once
// The embedded icons, drawn from our SVG sources at the size of a density class. A name ends in
// its nominal size, "ic_mic_black_32dip"; its bitmap is that many density-independent pixels
// square: 32 pixels at class 160, 96 at class 480.

#include <QImage>
#include <QString>

class IconRenderer {
public:
    static inline const QString kFolder = QStringLiteral(":/qt/qml/Quorvia/assets/icons");

    // The bitmap of an icon at a density class; a null image for an unknown icon or class.
    static QImage render(const QString& name, int densityClass);
    // The same by drawable folder and name, "xxhdpi/ic_mic_black_32dip".
    static QImage renderDrawable(const QString& path);
    // The nominal size in density-independent pixels, from the name; 0 when it has none.
    static int nominalSize(const QString& name);
};
