#pragma once
// The chat rooms page's rows as a list model. A row draws again only when the list is refreshed
// or the row is marked updated: what it shows is taken from its record at those moments.

#include <QAbstractListModel>
#include <vector>

#include "view/navigation/pages/chatrooms/ChatRoomsItemRenderer.h"

class ChatRoomsList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, BadgeRole, BadgeVisibleRole, NewChatRole };

    explicit ChatRoomsList(ChatRoomsItemRenderer::Texts texts, QObject* parent = nullptr);

    void append(const ChatListRowPtr& row);
    void insert(int at, const ChatListRowPtr& row);
    void refresh();
    void markUpdated(int at);

    int count() const { return static_cast<int>(rows_.size()); }
    ChatListRowPtr rowAt(int at) const;
    const ChatRoomsItemRenderer& drawnAt(int at) const { return drawn_.at(static_cast<std::size_t>(at)); }
    // The first row whose partner has that id, or -1; rows without a partner id never match.
    int indexOfUserId(const QString& userID) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    ChatRoomsItemRenderer::Texts texts_;
    std::vector<ChatListRowPtr> rows_;
    std::vector<ChatRoomsItemRenderer> drawn_;
};
