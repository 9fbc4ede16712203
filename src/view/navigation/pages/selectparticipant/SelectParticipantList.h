#pragma once
// The select participant page's own list of users, as a list model: the order the page met
// them, never sorted. A refresh draws every row again from its user's current name.

#include <QAbstractListModel>
#include <vector>

#include "model/UserList.h"

class SelectParticipantList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1 };

    explicit SelectParticipantList(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void append(const UserPtr& user);
    void remove(const User* user);
    void refresh();
    int count() const { return static_cast<int>(users_.size()); }
    UserPtr userAt(int at) const;
    const std::vector<UserPtr>& users() const { return users_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override { return {{NameRole, "name"}}; }

signals:
    void countChanged();

private:
    std::vector<UserPtr> users_;
};
