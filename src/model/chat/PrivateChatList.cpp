/*
 * Presents private conversations as a flat list model and keeps their rows fresh. Appending
 * connects the list to the conversation's own signals and to its unseen counter; each of these
 * leads back to the row, and dataChanged makes views read it again.
 */
#include "model/chat/PrivateChatList.h"

PrivateChatList::PrivateChatList(QObject* parent) : QAbstractListModel(parent) {}

void PrivateChatList::append(const PrivateChatMessagePtr& conversation) {
    if (!conversation) return;
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    items_.push_back(conversation);
    endInsertRows();
    // A row shows its partner's state and unseen count, which change after it is listed.
    PrivateChatMessage* c = conversation.get();
    // Holds a raw pointer because a shared one, stored in the conversation's own connection, would
    // keep the conversation alive through itself. Passing this as the context below ends the
    // connections when the list is destroyed.
    auto changed = [this, c] { rowChanged(c); };
    connect(c, &PrivateChatMessage::userChanged, this, changed);
    connect(c, &PrivateChatMessage::userOnlineChanged, this, changed);
    connect(&c->privateChat(), &ChatMessages::newMessagesChanged, this, changed);
    emit countChanged();
}

void PrivateChatList::rowChanged(const PrivateChatMessage* conversation) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Compares objects rather than user ids, since two rows may have the same partner.
        if (items_[i].get() != conversation) continue;
        const QModelIndex at = index(static_cast<int>(i));
        // No roles are named, which tells views that any of them may have changed.
        emit dataChanged(at, at);
        return;
    }
}

int PrivateChatList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant PrivateChatList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const PrivateChatMessagePtr& c = items_[static_cast<std::size_t>(index.row())];
    switch (role) {
    // A plain pointer, which does not keep the conversation alive for its receiver.
    case ConversationRole: return QVariant::fromValue(static_cast<QObject*>(c.get()));
    case UserIDRole: return c->userID();
    case Qt::DisplayRole:
    case UserNameRole: return c->userName();
    case UserOnlineRole: return c->userOnline();
    case NewMessagesRole: return c->privateChat().newMessages();
    default: return {};
    }
}

QHash<int, QByteArray> PrivateChatList::roleNames() const {
    return {{ConversationRole, "conversation"},
            {UserIDRole, "userID"},
            {UserNameRole, "userName"},
            {UserOnlineRole, "userOnline"},
            {NewMessagesRole, "newMessages"}};
}
