#pragma once

#include <QString>

#include "core/view/IView.h"
#include "qv/signals/Signal.h"

class ChatMessages;

class ChatSendClickSignal : public qv::Signal<> {};
// (key code, as Qt::Key)
class ChatKeyDownSignal : public qv::Signal<int> {};
// (height of the list's content, height of its visible area, height of its first row or 0)
class ChatListUpdateSignal : public qv::Signal<double, double, double> {};
// (the address of a tapped link)
class ChatLinkSignal : public qv::Signal<QString> {};

class IChatView : public IView {
public:
    virtual ~IChatView() = default;

    // The conversation shown; the view follows it as messages are appended or it is refilled.
    virtual void setMessages(ChatMessages* messages) = 0;
    virtual QString inputText() const = 0;
    virtual void setInputText(const QString& text) = 0;
    virtual bool inputEnabled() const = 0;
    virtual void setInputEnabled(bool enabled) = 0;
    virtual bool sendEnabled() const = 0;
    virtual void setSendEnabled(bool enabled) = 0;
    virtual void setScrollPosition(double y) = 0;

    virtual ChatSendClickSignal& sendClickSignal() = 0;
    virtual ChatKeyDownSignal& keyDownSignal() = 0;
    virtual ChatListUpdateSignal& listUpdateSignal() = 0;
    virtual ChatLinkSignal& linkSignal() = 0;
};
