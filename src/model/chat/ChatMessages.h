#pragma once
// One conversation: its messages in arrival order, as a list model views bind to, and the
// count of messages not yet seen.

#include <QAbstractListModel>
#include <vector>

#include "model/chat/ChatMessage.h"
#include "model/chat/ChatMessageVO.h"
#include "qv/signals/Signal.h"

// (sender's user id)
class ChatMessageChangeSignal : public qv::Signal<QString> {};

class ChatMessages : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(quint32 newMessages READ newMessages NOTIFY newMessagesChanged)

public:
    enum Role { SenderIdRole = Qt::UserRole + 1, NameRole, SenderTextRole, FromTimeRole, TimeRole };

    explicit ChatMessages(QObject* parent = nullptr);

    // Appends the record as a message, counts it as unseen and announces its sender.
    void newChatMessage(const ChatMessageVO& record);
    void resetNewMessages();
    // Starts a new, empty list in place of the messages (before a history is appended).
    void resetMessages();

    const std::vector<ChatMessage>& messages() const { return messages_; }
    quint32 newMessages() const { return newMessages_; }
    int count() const { return static_cast<int>(messages_.size()); }
    ChatMessageChangeSignal& chatMessageChangeSignal() { return chatMessageChange_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void newMessagesChanged();

private:
    std::vector<ChatMessage> messages_;
    quint32 newMessages_ = 0;
    ChatMessageChangeSignal chatMessageChange_;
};
