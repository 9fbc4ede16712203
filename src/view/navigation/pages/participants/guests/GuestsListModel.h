/*
 * Gives a list view its rows: append and remove change the vector between the begin and end calls
 * that tell attached views, then signal the new count. Views read a row back through data, using
 * the role names as the delegate's property names. The records are shared, not copied, so a row
 * shows what its record holds when it is read.
 */
#pragma once
// The waiting guests' rows: the guest list's records themselves, in the order the page added
// them. A row shows the guest's name and keeps the guest's id.

#include <QAbstractListModel>
#include <memory>
#include <vector>

#include "model/User.h"

class GuestsListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, GuestIdRole };

    using QAbstractListModel::QAbstractListModel;

    // A valid parent asks for the children of a row, and a flat list has none.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
        const User& g = *guests_[std::size_t(index.row())];
        if (role == NameRole) return g.name();
        if (role == GuestIdRole) return g.userID();
        return {};
    }
    QHash<int, QByteArray> roleNames() const override { return {{NameRole, "name"}, {GuestIdRole, "guestID"}}; }

    int count() const { return int(guests_.size()); }
    std::shared_ptr<User> guestAt(int row) const {
        return row >= 0 && row < count() ? guests_[std::size_t(row)] : nullptr;
    }
    void append(const std::shared_ptr<User>& guest) {
        if (!guest) return;
        // First and last are both the old count: with 2 rows present, the new one becomes row 2.
        beginInsertRows({}, count(), count());
        guests_.push_back(guest);
        endInsertRows();
        emit countChanged();
    }
    // Matches by address, not by id, so the caller must pass the very record it appended. The
    // first match goes; without one nothing is signalled and false comes back.
    bool remove(const User* guest) {
        for (std::size_t i = 0; i < guests_.size(); ++i) {
            if (guests_[i].get() != guest) continue;
            beginRemoveRows({}, int(i), int(i));
            guests_.erase(guests_.begin() + std::ptrdiff_t(i));
            endRemoveRows();
            emit countChanged();
            return true;
        }
        return false;
    }

signals:
    void countChanged();

private:
    std::vector<std::shared_ptr<User>> guests_;
};
