/*
 * Joins a partner's id, name and online state with the messages of that conversation, as
 * properties that views can bind to. The message list is made in the constructor and never
 * replaced, so its property can be constant; updates come from the list's own signals.
 */
#pragma once
// One private conversation, keyed by the partner's user id.

#include <QObject>
#include <QString>
#include <memory>

#include "model/chat/ChatMessages.h"

class PrivateChatMessage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userID READ userID NOTIFY userChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userChanged)
    Q_PROPERTY(bool userOnline READ userOnline WRITE setUserOnline NOTIFY userOnlineChanged)
    Q_PROPERTY(ChatMessages* privateChat READ privateChatObject CONSTANT)

public:
    static inline const QString UNKNOWN_USER = QStringLiteral("UNKNOWN USER");

    explicit PrivateChatMessage(QObject* parent = nullptr);

    QString userID() const { return userID_; }
    void setUserID(const QString& id);
    QString userName() const { return userName_; }
    void setUserName(const QString& name);
    bool userOnline() const { return userOnline_; }
    void setUserOnline(bool online);
    ChatMessages& privateChat() { return *privateChat_; }
    const ChatMessages& privateChat() const { return *privateChat_; }

signals:
    void userChanged();
    void userOnlineChanged();

private:
    // The pointer form the property reads; ownership stays with privateChat_.
    ChatMessages* privateChatObject() const { return privateChat_.get(); }

    // Keeps this placeholder until setUserID gives a different id.
    QString userID_ = UNKNOWN_USER;
    QString userName_;
    // A partner counts as online until setUserOnline says otherwise.
    bool userOnline_ = true;
    std::unique_ptr<ChatMessages> privateChat_;
};

using PrivateChatMessagePtr = std::shared_ptr<PrivateChatMessage>;
