/*
 * Keeps the users and tells attached views of each change. Every insertion and removal sits
 * between its begin and end calls, which Qt's item models require for views to stay in step with
 * the rows.
 */
#include "view/navigation/pages/selectparticipant/SelectParticipantList.h"

#include "model/User.h"

void SelectParticipantList::append(const UserPtr& user) {
    if (!user) return;
    // The new row's number is the count before the push: with three users it is row 3.
    beginInsertRows(QModelIndex(), count(), count());
    users_.push_back(user);
    endInsertRows();
    emit countChanged();
}

// Matches by object, not by id, and stops at the first match; an unknown user changes nothing.
void SelectParticipantList::remove(const User* user) {
    for (std::size_t i = 0; i < users_.size(); ++i) {
        if (users_[i].get() != user) continue;
        beginRemoveRows(QModelIndex(), static_cast<int>(i), static_cast<int>(i));
        users_.erase(users_.begin() + static_cast<std::ptrdiff_t>(i));
        endRemoveRows();
        emit countChanged();
        return;
    }
}

void SelectParticipantList::refresh() {
    // An empty list has no first or last row to name.
    if (!users_.empty()) emit dataChanged(index(0), index(count() - 1));
}

UserPtr SelectParticipantList::userAt(int at) const {
    if (at < 0 || at >= count()) return nullptr;
    return users_[static_cast<std::size_t>(at)];
}

// A flat list: rows have no children.
int SelectParticipantList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant SelectParticipantList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    if (role == NameRole || role == Qt::DisplayRole) return users_[static_cast<std::size_t>(index.row())]->name();
    return {};
}
