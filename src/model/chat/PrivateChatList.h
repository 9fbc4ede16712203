#pragma once
// The private conversations in the order they were made, as a list model views bind to.
// Entries are only ever appended.

#include <QAbstractListModel>
#include <vector>

#include "model/chat/PrivateChatMessage.h"

class PrivateChatList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { ConversationRole = Qt::UserRole + 1, UserIDRole, UserNameRole, UserOnlineRole, NewMessagesRole };

    explicit PrivateChatList(QObject* parent = nullptr);

    void append(const PrivateChatMessagePtr& conversation);
    const std::vector<PrivateChatMessagePtr>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void rowChanged(const PrivateChatMessage* conversation);

    std::vector<PrivateChatMessagePtr> items_;
};
