/*
 * Keeps the ordered participant list and the two hashes that find a user by id or voice id. Each
 * operation looks its user up, writes the new fields and then sends a change signal with a code,
 * so listeners read the finished state. Order is repaired lazily: a listed user whose ordering
 * fields change is only noted in changed_, and the next addition or removal moves it. The user
 * vector, the key vector, both hashes and changed_ must therefore be updated together.
 */
#include "model/UserList.h"

#include <algorithm>

std::optional<int> UserList::statusCode(const QString& s) {
    if (s == User::RAISE_HAND) return RAISE_HAND;
    if (s == User::AGREE) return AGREE;
    if (s == User::NO_STATUS) return NO_STATUS;
    if (s == User::DISAGREE) return DISAGREE;
    if (s == User::SPEAK_LOUDER) return SPEAK_LOUDER;
    if (s == User::SPEAK_LOWER) return SPEAK_LOWER;
    if (s == User::SPEAK_FASTER) return SPEAK_FASTER;
    if (s == User::SPEAK_SLOWER) return SPEAK_SLOWER;
    if (s == User::BE_RIGHT_BACK) return BE_RIGHT_BACK;
    if (s == User::LAUGHTER) return LAUGHTER;
    if (s == User::SAD) return SAD;
    return std::nullopt;
}

// Hears the list's records on its behalf; records hold it weakly, so a list may end first.
class UserList::Listing : public UserListing {
public:
    explicit Listing(UserList* list) : list_(list) {}
    // The old key is read from the user itself, so this must run while the user still returns its
    // old id. The same holds for the voice id below.
    void idChanging(User& user, const QString& newId) override { reindex(list_->byId_, user, user.userID(), newId); }
    void voiceIdChanging(User& user, const QString& newVoiceId) override {
        reindex(list_->byVoiceId_, user, user.voiceUserId(), newVoiceId);
    }
    void orderChanged(User& user) override { list_->onOrderChanged(user); }

private:
    // A plain pointer that does not keep the list alive. The list unlists its users in its
    // destructor, before this pointer would go stale.
    UserList* list_;
};

// The local user starts as a blank record outside users_. addUser later replaces it with the
// listed record that has the same id.
UserList::UserList() : listing_(std::make_shared<Listing>(this)), me_(std::make_shared<User>()) {}

// Users are shared and may outlive the list, so each one is told to drop the listener that points
// back here.
UserList::~UserList() {
    for (const auto& u : users_) u->unlistFrom(listing_.get());
}

UserPtr UserList::find(const QMultiHash<QString, UserPtr>& index, const QString& key,
                       const QString& (User::*get)() const) const {
    // A unique match is answered from the hash alone. With several matches the hash order says
    // nothing about list order, so users_ is walked to give a repeatable answer, the first one
    // listed.
    const auto [first, last] = index.equal_range(key);
    if (first == last) return nullptr;
    if (std::next(first) == last) return *first;
    // Several users share the value (voice ids before a voice join, ids given after listing).
    for (const auto& u : users_)
        if (((*u).*get)() == key) return u;
    return nullptr;
}

void UserList::reindex(QMultiHash<QString, UserPtr>& index, const User& user, const QString& from, const QString& to) {
    for (auto it = index.find(from); it != index.end() && it.key() == from; ++it) {
        if (it->get() != &user) continue;
        // The copy keeps the user alive while its entry is erased. Erasing and inserting disturb
        // the iterator, hence the return straight after. A user not filed under the old key is
        // left alone.
        const UserPtr keep = *it;
        index.erase(it);
        index.insert(to, keep);
        return;
    }
}

UserPtr UserList::getUser(const QString& userID) const { return find(byId_, userID, &User::userID); }

UserPtr UserList::getUserByVoiceUserId(const QString& voiceUserId) const {
    return find(byVoiceId_, voiceUserId, &User::voiceUserId);
}

UserPtr UserList::getPresenter() const {
    for (const auto& u : users_)
        if (u->presenter()) return u;
    return nullptr;
}

UserList::OrderKey UserList::keyOf(const User& u) {
    // The first matching test wins, so a moderator with a raised hand stays in group 0 and a phone
    // user with a raised hand is in group 1.
    int group = 3;
    if (u.isModerator())
        group = 0;
    else if (u.status() == User::RAISE_HAND)
        group = 1;
    else if (u.phoneUser())
        group = 2;
    return {group, u.name().toLower(), u.userID().toLower()};
}

int UserList::compareKeys(const OrderKey& a, const OrderKey& b) {
    if (a.group != b.group) return a.group < b.group ? -1 : 1;
    const int byName = a.name.compare(b.name);
    if (byName != 0) return byName < 0 ? -1 : 1;
    // The sign is turned round here to sort ids in descending order: with equal group and name,
    // "u2" comes before "u1".
    const int byId = a.id.compare(b.id);
    if (byId != 0) return byId > 0 ? -1 : 1;
    return 0;
}

int UserList::compare(const User& a, const User& b) { return compareKeys(keyOf(a), keyOf(b)); }

void UserList::onOrderChanged(User& user) { changed_.insert(&user); }

qsizetype UserList::indexOf(const User* user) const {
    // A changed user still sits where its old key put it, so a binary search with its present key
    // could miss it. Such a user is found by the linear scan below.
    if (!changed_.contains(user)) {
        // The list is ordered by the keys its users were placed by, and this one's is current.
        const OrderKey key = keyOf(*user);
        auto at = std::lower_bound(keys_.cbegin(), keys_.cend(), key,
                                   [](const auto& a, const OrderKey& b) { return compareKeys(*a, b) < 0; });
        // lower_bound gives the first of the equal keys. The walk through the ties compares
        // pointers, because different users may have equal keys.
        for (auto i = std::size_t(at - keys_.cbegin()); i < keys_.size() && compareKeys(*keys_[i], key) == 0; ++i)
            if (users_[i].get() == user) return qsizetype(i);
    }
    for (std::size_t i = 0; i < users_.size(); ++i)
        if (users_[i].get() == user) return qsizetype(i);
    return -1;
}

void UserList::insertAt(qsizetype at, const UserPtr& user, OrderKey key) {
    // Both vectors change at the same index, which keeps keys_[i] describing users_[i].
    users_.insert(users_.begin() + at, user);
    keys_.insert(keys_.begin() + at, std::make_unique<const OrderKey>(std::move(key)));
}

void UserList::eraseAt(qsizetype at) {
    users_.erase(users_.begin() + at);
    keys_.erase(keys_.begin() + at);
}

void UserList::placeChanged() {
    if (changed_.isEmpty()) return;
    // The order a full stable sort would give: by the rule, then by the place each user had.
    struct Moved {
        UserPtr user;
        std::unique_ptr<const OrderKey> key;
        qsizetype was;
    };
    std::vector<Moved> moved;
    std::vector<qsizetype> was;  // for the users that stay, the place they had
    std::vector<UserPtr> users;
    std::vector<std::unique_ptr<const OrderKey>> keys;
    users.reserve(users_.size());
    keys.reserve(keys_.size());
    was.reserve(users_.size());
    for (std::size_t i = 0; i < users_.size(); ++i) {
        // Splits the list into users that stay, whose stored keys are still sorted, and users to
        // be placed again with keys from their present fields. Entries are moved out of users_ and
        // keys_, which are unusable until they are replaced at the end.
        if (changed_.contains(users_[i].get())) {
            moved.push_back({users_[i], std::make_unique<const OrderKey>(keyOf(*users_[i])), qsizetype(i)});
        } else {
            users.push_back(std::move(users_[i]));
            keys.push_back(std::move(keys_[i]));
            was.push_back(qsizetype(i));
        }
    }
    changed_.clear();
    for (auto& m : moved) {
        std::size_t lo = 0, hi = keys.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            const int c = compareKeys(*keys[mid], *m.key);
            // Ties are settled by former place. Say A, C and D stayed with places 0, 2 and 3, and
            // B had place 1: if B now ties with C it goes before C, since 2 < 1 is false; if it
            // ties with A it goes after A.
            if (c < 0 || (c == 0 && was[mid] < m.was))
                lo = mid + 1;
            else
                hi = mid;
        }
        users.insert(users.begin() + std::ptrdiff_t(lo), std::move(m.user));
        keys.insert(keys.begin() + std::ptrdiff_t(lo), std::move(m.key));
        // The former place is inserted along with the user, so users placed later in this loop can
        // settle ties against it too.
        was.insert(was.begin() + std::ptrdiff_t(lo), m.was);
    }
    users_ = std::move(users);
    keys_ = std::move(keys);
}

void UserList::addUser(const UserPtr& user) {
    // A null user or an id already listed is ignored, with no signal.
    if (!user || hasUser(user->userID())) return;
    // The incoming record takes over as the local user. Its listen-only flag comes from the
    // earlier record, so a value set before the user was listed is kept.
    if (user->userID() == me_->userID()) {
        user->setMe(true);
        user->setListenOnly(me_->listenOnly());
        me_ = user;
    }
    // As if appended and the whole list sorted again: the others first find their places, then
    // the new user goes after everyone the rule holds equal to it.
    placeChanged();
    OrderKey key = keyOf(*user);
    // The search needs keys_ sorted and current, which placeChanged has just ensured. upper_bound
    // lands behind all equal keys.
    const auto at = std::upper_bound(keys_.cbegin(), keys_.cend(), key,
                                     [](const OrderKey& a, const auto& b) { return compareKeys(a, *b) < 0; });
    insertAt(at - keys_.cbegin(), user, std::move(key));
    byId_.insert(user->userID(), user);
    byVoiceId_.insert(user->voiceUserId(), user);
    // From here on the user reports its changes to this list, by which time its key and both index
    // entries exist.
    user->listIn(listing_);
    // State the user already has is announced as if it had just changed, and the added signal
    // comes last, when the user can be found by every lookup.
    if (user->hasStream()) userChange_.dispatch(user, HAS_STREAM);
    if (user->presenter()) userChange_.dispatch(user, PRESENTER);
    if (const auto code = statusCode(user->status())) userChange_.dispatch(user, *code);
    if (user->listenOnly()) userChange_.dispatch(user, LISTEN_ONLY);
    userAdded_.dispatch(user);
}

void UserList::removeUser(const QString& userID) {
    // This copy keeps the user alive after the vector and the hashes have dropped it.
    const UserPtr user = getUser(userID);
    if (!user) return;
    // The place must be found while changed_ still holds the user, since indexOf picks its search
    // by that.
    const qsizetype at = indexOf(user.get());
    if (at < 0) return;
    eraseAt(at);
    byId_.remove(userID, user);
    byVoiceId_.remove(user->voiceUserId(), user);
    // changed_ holds plain pointers, so an unlisted user must leave it before it could be
    // destroyed.
    changed_.remove(user.get());
    user->unlistFrom(listing_.get());
    placeChanged();
    userRemoved_.dispatch(userID);
}

void UserList::assignPresenter(const QString& userID) {
    // A listener may change the list while it hears of a change: walk a copy.
    const auto snapshot = users_;
    for (const auto& u : snapshot) {
        // Everyone is cleared and announced, whether presenter or not, so three users and a known
        // id give four signals. An unknown id leaves the list without a presenter.
        u->setPresenter(false);
        userChange_.dispatch(u, PRESENTER);
    }
    if (auto u = getUser(userID)) {
        u->setPresenter(true);
        userChange_.dispatch(u, PRESENTER);
    }
}

void UserList::userStreamChange(const QString& userID, bool published, const QString& streamName) {
    const auto u = getUser(userID);
    if (!u) return;
    if (published) {
        u->setHasStream(true);
        // Several streams share one field, joined by a bar: "a" followed by "b" is stored as
        // "a|b".
        u->setStreamName(u->streamName().isEmpty() ? streamName : u->streamName() + QLatin1Char('|') + streamName);
    } else {
        QStringList kept;
        // Taking "a" from "a|b" leaves "b" and the stream flag set; taking "b" next leaves nothing
        // and clears the flag. An empty name drops all streams at once.
        if (!streamName.isEmpty()) {
            const QStringList parts = u->streamName().split(QLatin1Char('|'));
            for (const QString& p : parts)
                if (p != streamName) kept.push_back(p);
        }
        const QString rest = kept.join(QLatin1Char('|'));
        u->setStreamName(rest);
        u->setHasStream(!rest.isEmpty());
    }
    userChange_.dispatch(u, HAS_STREAM);
}

void UserList::statusChange(const QString& userID, const QString& status) {
    const auto u = getUser(userID);
    if (!u) return;
    u->setStatus(status);
    // A text without a code is still stored on the user, but no signal is sent for it.
    if (const auto code = statusCode(status)) userChange_.dispatch(u, *code);
}

void UserList::roleChange(const QString& userID, const QString& role) {
    const auto u = getUser(userID);
    if (!u) return;
    u->setRole(role);
    // Sent for any role change, also when the new role is not moderator; listeners have to read
    // the role from the user.
    userChange_.dispatch(u, MODERATOR);
}

void UserList::userJoinAudio(const QString& userID, const QString& voiceUserId, bool muted, bool talking) {
    const auto u = getUser(userID);
    if (!u) return;
    // Mute and talking changes arrive by voice id, so they depend on the id stored here. All four
    // fields are set before the one signal.
    u->setVoiceUserId(voiceUserId);
    u->setVoiceJoined(true);
    u->setMuted(muted);
    u->setTalking(talking);
    userChange_.dispatch(u, JOIN_AUDIO);
}

void UserList::userLeaveAudio(const QString& userID) {
    const auto u = getUser(userID);
    if (!u) return;
    u->setTalking(false);
    // Leaving sends the same code as joining, so listeners tell them apart by the joined flag. The
    // voice id and the mute flag are not touched.
    u->setVoiceJoined(false);
    userChange_.dispatch(u, JOIN_AUDIO);
}

void UserList::userMuteChange(const QString& voiceUserId, bool muted) {
    const auto u = getUserByVoiceUserId(voiceUserId);
    if (!u) return;
    u->setMuted(muted);
    // Muting also ends talking, but only the mute code is sent, so a listener showing talkers must
    // react to that code as well.
    if (muted) u->setTalking(false);
    userChange_.dispatch(u, MUTE);
}

void UserList::userTalkingChange(const QString& voiceUserId, bool talking) {
    const auto u = getUserByVoiceUserId(voiceUserId);
    if (!u) return;
    u->setTalking(talking);
    userChange_.dispatch(u, TALKING);
}

void UserList::listenOnlyChange(const QString& userID, bool listenOnly) {
    const auto u = getUser(userID);
    if (!u) return;
    u->setListenOnly(listenOnly);
    userChange_.dispatch(u, LISTEN_ONLY);
}

void UserList::removeAllUsers() {
    // Users are unlisted while users_ still holds them. No removal signals are sent, and me_ keeps
    // its record.
    for (const auto& u : users_) u->unlistFrom(listing_.get());
    users_.clear();
    keys_.clear();
    byId_.clear();
    byVoiceId_.clear();
    changed_.clear();
}
