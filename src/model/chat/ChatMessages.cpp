/*
 * Turns chat records into rows of a flat list model and keeps a counter of unseen ones beside
 * them. The sender is announced last, so listeners on that signal find the row and the counter
 * already updated. Clearing the rows and clearing the counter are separate steps, and neither does
 * the other's work.
 */
#include "model/chat/ChatMessages.h"

#include "util/ChatUtil.h"

ChatMessages::ChatMessages(QObject* parent) : QAbstractListModel(parent) {}

void ChatMessages::newChatMessage(const ChatMessageVO& record) {
    ChatMessage m;
    m.senderId = record.fromUserID;
    m.name = record.fromUsername;
    m.senderText = record.message;
    m.fromTime = record.fromTime;
    m.time = ChatUtil::timeText(record.fromTime);

    // The new row's index equals the count before the insertion: with 3 messages held, row 3 is
    // added.
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    messages_.push_back(m);
    endInsertRows();
    emit countChanged();
    ++newMessages_;
    emit newMessagesChanged();
    chatMessageChange_.dispatch(m.senderId);
}

void ChatMessages::resetNewMessages() {
    if (newMessages_ == 0) return;
    newMessages_ = 0;
    emit newMessagesChanged();
}

void ChatMessages::resetMessages() {
    beginResetModel();
    messages_ = {};
    endResetModel();
    emit countChanged();
}

// A valid parent is itself a row, and rows have no children.
int ChatMessages::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ChatMessages::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const ChatMessage& m = messages_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SenderIdRole: return m.senderId;
    case NameRole: return m.name;
    case Qt::DisplayRole:
    case SenderTextRole: return m.senderText;
    case FromTimeRole: return m.fromTime;
    case TimeRole: return m.time;
    default: return {};
    }
}

QHash<int, QByteArray> ChatMessages::roleNames() const {
    return {{SenderIdRole, "senderId"},
            {NameRole, "name"},
            {SenderTextRole, "senderText"},
            {FromTimeRole, "fromTime"},
            {TimeRole, "time"}};
}
