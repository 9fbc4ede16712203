/*
 * Holds what the chat page shows and passes on what the user does, without deciding anything
 * itself. The mediator sets the message list, the input text, the two enabled flags and the scroll
 * position, and each change notifies the layout. In the other direction the layout calls the
 * invokable methods, which turn taps, keys and list updates into signals the mediator listens to.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>

#include "core/view/NoTabView.h"
#include "model/chat/ChatMessages.h"
#include "util/ChatTextSanitiser.h"
#include "view/navigation/pages/chat/IChatView.h"

// The chat page's view. Input and sending both start disabled and stay so until the mediator has
// worked out the lock and the partner's presence.
class ChatView : public NoTabView, public IChatView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* messages READ messagesModel NOTIFY messagesChanged)
    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputTextChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY sendEnabledChanged)
    Q_PROPERTY(double scrollPosition READ scrollPosition NOTIFY scrollPositionChanged)

public:
    explicit ChatView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~ChatView() override { releaseView(); }
    void dispose() override {}

    // The list is borrowed, not owned. Whoever sets it has to set null before the list goes away,
    // as the mediator does when the page ends.
    void setMessages(ChatMessages* messages) override {
        if (messages == messages_) return;
        messages_ = messages;
        emit messagesChanged();
    }
    QString inputText() const override { return inputText_; }
    // Both the layout and the mediator write here. The test for equal text stops a value that is
    // written back from notifying again.
    void setInputText(const QString& text) override {
        if (text == inputText_) return;
        inputText_ = text;
        emit inputTextChanged();
    }
    bool inputEnabled() const override { return inputEnabled_; }
    void setInputEnabled(bool enabled) override {
        if (enabled == inputEnabled_) return;
        inputEnabled_ = enabled;
        emit inputEnabledChanged();
    }
    bool sendEnabled() const override { return sendEnabled_; }
    void setSendEnabled(bool enabled) override {
        if (enabled == sendEnabled_) return;
        sendEnabled_ = enabled;
        emit sendEnabledChanged();
    }
    double scrollPosition() const { return scroll_; }
    // Notifies even when the position is unchanged, unlike the setters above, so the layout is
    // told to scroll again after the user has moved away from the end.
    void setScrollPosition(double y) override {
        scroll_ = y;
        emit scrollPositionChanged();
    }

    ChatSendClickSignal& sendClickSignal() override { return sendClick_; }
    ChatKeyDownSignal& keyDownSignal() override { return keyDown_; }
    ChatListUpdateSignal& listUpdateSignal() override { return listUpdate_; }
    ChatLinkSignal& linkSignal() override { return link_; }

    // A message's text as the rows show it: through the one sanitiser.
    Q_INVOKABLE QString styledText(const QString& senderText) const {
        return ChatTextSanitiser::toStyledText(senderText);
    }
    Q_INVOKABLE void sendClicked() { sendClick_.dispatch(); }
    // Expects Qt::Key values, since the mediator compares the number with Qt::Key_Return and
    // Qt::Key_Enter.
    Q_INVOKABLE void keyDown(int key) { keyDown_.dispatch(key); }
    // The layout reports its measured heights here, and the mediator answers through
    // setScrollPosition().
    Q_INVOKABLE void listUpdated(double contentHeight, double visibleHeight, double firstRowHeight) {
        listUpdate_.dispatch(contentHeight, visibleHeight, firstRowHeight);
    }
    // Passes the address on unchecked; the mediator tests it before anything is opened.
    Q_INVOKABLE void linkTapped(const QString& address) { link_.dispatch(address); }

signals:
    void messagesChanged();
    void inputTextChanged();
    void inputEnabledChanged();
    void sendEnabledChanged();
    void scrollPositionChanged();

private:
    QObject* messagesModel() const { return messages_; }

    // A plain pointer without ownership, null while no conversation is shown.
    ChatMessages* messages_ = nullptr;
    QString inputText_;
    bool inputEnabled_ = false;
    bool sendEnabled_ = false;
    double scroll_ = 0;
    ChatSendClickSignal sendClick_;
    ChatKeyDownSignal keyDown_;
    ChatListUpdateSignal listUpdate_;
    ChatLinkSignal link_;
};
