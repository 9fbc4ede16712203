/*
 * Backs the chat rooms page with two parallel vectors: rows_ holds the shared records, drawn_ what
 * each one showed when it was last drawn. Inserting fills both at the same index, and data() takes
 * titles and badges from drawn_, so a change to a record stays invisible until refresh() or
 * markUpdated() draws it again and emits dataChanged.
 */
#include "view/navigation/pages/chatrooms/ChatRoomsList.h"

ChatRoomsList::ChatRoomsList(ChatRoomsItemRenderer::Texts texts, QObject* parent)
    : QAbstractListModel(parent), texts_(std::move(texts)) {}

void ChatRoomsList::append(const ChatListRowPtr& row) { insert(count(), row); }

void ChatRoomsList::insert(int at, const ChatListRowPtr& row) {
    if (!row) return;
    // Positions out of range are clamped, so passing count() appends: with three rows, 7 becomes 3
    // and -2 becomes 0. beginInsertRows() must be given the final index.
    at = std::clamp(at, 0, count());
    beginInsertRows(QModelIndex(), at, at);
    rows_.insert(rows_.begin() + at, row);
    drawn_.insert(drawn_.begin() + at, ChatRoomsItemRenderer::draw(*row, texts_));
    endInsertRows();
    emit countChanged();
}

void ChatRoomsList::refresh() {
    for (std::size_t i = 0; i < rows_.size(); ++i) drawn_[i] = ChatRoomsItemRenderer::draw(*rows_[i], texts_);
    // An empty list has no first or last index to report.
    if (!rows_.empty()) emit dataChanged(index(0), index(count() - 1));
}

void ChatRoomsList::markUpdated(int at) {
    if (at < 0 || at >= count()) return;
    drawn_[static_cast<std::size_t>(at)] = ChatRoomsItemRenderer::draw(*rows_[static_cast<std::size_t>(at)], texts_);
    emit dataChanged(index(at), index(at));
}

ChatListRowPtr ChatRoomsList::rowAt(int at) const {
    if (at < 0 || at >= count()) return nullptr;
    return rows_[static_cast<std::size_t>(at)];
}

int ChatRoomsList::indexOfUserId(const QString& userID) const {
    // Rows without a partner keep an empty userID, so an empty id would otherwise match the first
    // of them.
    if (userID.isEmpty()) return -1;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i]->userID == userID) return static_cast<int>(i);
    return -1;
}

int ChatRoomsList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ChatRoomsList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const ChatRoomsItemRenderer& d = drawn_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return d.title;
    case BadgeRole: return d.badge;
    case BadgeVisibleRole: return d.badgeVisible;
    case NewChatRole: return rows_[static_cast<std::size_t>(index.row())]->isNewChat();
    default: return {};
    }
}

QHash<int, QByteArray> ChatRoomsList::roleNames() const {
    return {{TitleRole, "title"}, {BadgeRole, "badge"}, {BadgeVisibleRole, "badgeVisible"}, {NewChatRole, "newChat"}};
}
