/*
 * Holds the open-room page's typed text, go button and key signal between the QML layout and the
 * code behind IOpenRoomView. The layout can write inputRoom and call keyPressed, while the C++
 * side reads the text and listens to the signals.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/login/openroom/IOpenRoomView.h"

// The open-room page: the typed meeting address, the go button and the recent-rooms button.
class OpenRoomView : public NoTabView, public IOpenRoomView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString inputRoom READ inputRoom WRITE setInputRoom NOTIFY inputRoomChanged)
    Q_PROPERTY(PageButton* goButton READ goButtonPart CONSTANT)

public:
    explicit OpenRoomView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~OpenRoomView() override { releaseView(); }
    void dispose() override {}

    QString inputRoom() const override { return inputRoom_; }
    void setInputRoom(const QString& t) {
        // An unchanged text ends here, so a two-way binding in the layout does not loop through
        // inputRoomChanged.
        if (t == inputRoom_) return;
        inputRoom_ = t;
        emit inputRoomChanged();
    }
    PageButton& goButton() override { return go_; }
    PageKeyPressSignal& keyPressSignal() override { return keys_; }

    Q_INVOKABLE void keyPressed(int key) { keys_.dispatch(key); }

signals:
    void inputRoomChanged();

private:
    PageButton* goButtonPart() { return &go_; }
    QString inputRoom_;
    PageButton go_;
    PageKeyPressSignal keys_;
};
