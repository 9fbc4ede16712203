#pragma once
// An embedded icon on screen: the bitmap of the screen's density class, drawn into the item's
// box. The item paints its own bitmap rather than going through the image cache, so that an
// icon lives exactly as long as the item that shows it.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>

class IconImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int densityClass READ densityClass WRITE setDensityClass NOTIFY densityClassChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Null, Ready, Error };
    Q_ENUM(Status)

    explicit IconImage(QQuickItem* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& n);
    int densityClass() const { return densityClass_; }
    void setDensityClass(int c);
    Status status() const { return status_; }

    void paint(QPainter* painter) override;

    // The class new icons are drawn at: the screen's, which the root sets at start.
    static void setDefaultDensityClass(int c) { defaultDensityClass_ = c; }

signals:
    void nameChanged();
    void densityClassChanged();
    void statusChanged();

private:
    void reload();

    QString name_;
    static int defaultDensityClass_;
    int densityClass_;
    QImage bitmap_;
    Status status_ = Null;
};
