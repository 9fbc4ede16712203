/*
 * Feeds the participant list view from shared User records, with a drawn look kept per row. append
 * draws a record and then listens to its change signals, which lead to refresh. index_ maps each
 * record to its row and has to agree with rows_, since remove, refresh and indexOf find rows
 * through it.
 */
#include "view/navigation/pages/participants/ParticipantsListModel.h"

#include "model/User.h"

using R = ParticipantItemRenderer;

ParticipantsListModel::ParticipantsListModel(R::Texts texts, QObject* parent)
    : QAbstractListModel(parent), texts_(std::move(texts)) {}

ParticipantsListModel::~ParticipantsListModel() {
    // Cut before the members go: a record can outlive the model, and QObject's own disconnect
    // would come only after rows_ and index_ are gone.
    for (const Row& r : rows_) disconnect(r.user.get(), nullptr, this, nullptr);
}

// The list is flat: a valid parent is a row, and a row has no children.
int ParticipantsListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ParticipantsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const Row& r = rows_[std::size_t(index.row())];
    switch (role) {
    case LabelRole: return r.look.label;
    case SubLabelRole: return r.look.subLabel;
    case MicIconStyleRole: return r.look.micIconStyle;
    case UserIdRole: return r.user->userID();
    default: break;
    }
    // Each part takes two roles, the even offset for shown and the odd one for in layout. handIcon
    // is part 3, so offsets 6 and 7 are its two flags.
    const int part = role - FirstPartRole;
    if (part >= 0 && part < 2 * R::PartCount) {
        const auto p = R::Part(part / 2);
        return part % 2 == 0 ? r.look.isShown(p) : r.look.isInLayout(p);
    }
    return {};
}

QHash<int, QByteArray> ParticipantsListModel::roleNames() const {
    QHash<int, QByteArray> names{
        {LabelRole, "label"}, {SubLabelRole, "subLabel"}, {MicIconStyleRole, "micIconStyle"}, {UserIdRole, "userID"}};
    // Has to number the roles as data() does; the layout sees names such as handIconShown and
    // handIconInLayout.
    for (int p = 0; p < R::PartCount; ++p) {
        const QByteArray name = R::partName(R::Part(p));
        names.insert(FirstPartRole + 2 * p, name + "Shown");
        names.insert(FirstPartRole + 2 * p + 1, name + "InLayout");
    }
    return names;
}

void ParticipantsListModel::append(const std::shared_ptr<User>& user) {
    // A second row for the same record would leave index_ able to find only one of them.
    if (!user || index_.contains(user.get())) return;
    const int at = count();
    beginInsertRows({}, at, at);
    rows_.push_back({user, R::draw(*user, texts_)});
    index_.insert(user.get(), at);
    endInsertRows();
    // The observable fields draw the row by themselves, announced or not.
    const User* u = user.get();
    // Takes the bare pointer, because a shared one held in the record's own connection would keep
    // the record alive.
    const auto redraw = [this, u] { refresh(u); };
    for (auto notify : {&User::hasStreamChanged, &User::voiceJoinedChanged, &User::mutedChanged, &User::talkingChanged,
                        &User::lockedChanged, &User::lockBeingEnforcedChanged})
        connect(u, notify, this, redraw);
    emit countChanged();
}

bool ParticipantsListModel::remove(const User* user) {
    const int at = indexOf(user);
    if (at < 0) return false;
    disconnect(user, nullptr, this, nullptr);
    beginRemoveRows({}, at, at);
    // This may free the record if the row held the last reference; from here on the pointer serves
    // only as a key.
    rows_.erase(rows_.begin() + at);
    index_.remove(user);
    // Later rows moved up by one: removing row 1 of 4 renumbers old rows 2 and 3 to 1 and 2.
    for (int i = at; i < count(); ++i) index_[rows_[std::size_t(i)].user.get()] = i;
    endRemoveRows();
    emit countChanged();
    return true;
}

bool ParticipantsListModel::refresh(const User* user) {
    const int at = indexOf(user);
    if (at < 0) return false;
    Row& r = rows_[std::size_t(at)];
    R::Look look = R::draw(*r.user, texts_);
    if (look == r.look) return false;
    r.look = std::move(look);
    const QModelIndex i = index(at);
    emit dataChanged(i, i);
    return true;
}

int ParticipantsListModel::indexOf(const User* user) const { return index_.value(user, -1); }

std::shared_ptr<User> ParticipantsListModel::userAt(int row) const {
    return row >= 0 && row < count() ? rows_[std::size_t(row)].user : nullptr;
}

// The pointer reaches into rows_ and holds only until the next append or remove.
const R::Look* ParticipantsListModel::lookAt(int row) const {
    return row >= 0 && row < count() ? &rows_[std::size_t(row)].look : nullptr;
}
