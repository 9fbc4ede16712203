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

UserList::UserList() : me_(std::make_shared<User>()) {}

UserPtr UserList::getUser(const QString& userID) const {
    for (const auto& u : users_)
        if (u->userID() == userID) return u;
    return nullptr;
}

UserPtr UserList::getUserByVoiceUserId(const QString& voiceUserId) const {
    for (const auto& u : users_)
        if (u->voiceUserId() == voiceUserId) return u;
    return nullptr;
}

UserPtr UserList::getPresenter() const {
    for (const auto& u : users_)
        if (u->presenter()) return u;
    return nullptr;
}

int UserList::compare(const User& a, const User& b) {
    const bool am = a.isModerator(), bm = b.isModerator();
    if (am != bm) return am ? -1 : 1;
    if (!am) {
        const bool ah = a.status() == User::RAISE_HAND, bh = b.status() == User::RAISE_HAND;
        if (ah != bh) return ah ? -1 : 1;
        if (!ah && a.phoneUser() != b.phoneUser()) return a.phoneUser() ? -1 : 1;
    }
    const int byName = a.name().toLower().compare(b.name().toLower());
    if (byName != 0) return byName < 0 ? -1 : 1;
    const int byId = a.userID().toLower().compare(b.userID().toLower());
    if (byId != 0) return byId > 0 ? -1 : 1;
    return 0;
}

void UserList::sort() {
    std::stable_sort(users_.begin(), users_.end(),
                     [](const UserPtr& a, const UserPtr& b) { return compare(*a, *b) < 0; });
}

void UserList::addUser(const UserPtr& user) {
    if (!user || hasUser(user->userID())) return;
    if (user->userID() == me_->userID()) {
        user->setMe(true);
        user->setListenOnly(me_->listenOnly());
        me_ = user;
    }
    users_.push_back(user);
    sort();
    if (user->hasStream()) userChange_.dispatch(user, HAS_STREAM);
    if (user->presenter()) userChange_.dispatch(user, PRESENTER);
    if (const auto code = statusCode(user->status())) userChange_.dispatch(user, *code);
    if (user->listenOnly()) userChange_.dispatch(user, LISTEN_ONLY);
    userAdded_.dispatch(user);
}

void UserList::removeUser(const QString& userID) {
    const auto it = std::find_if(users_.begin(), users_.end(), [&](const UserPtr& u) { return u->userID() == userID; });
    if (it == users_.end()) return;
    users_.erase(it);
    sort();
    userRemoved_.dispatch(userID);
}

void UserList::assignPresenter(const QString& userID) {
    // A listener may change the list while it hears of a change: walk a copy.
    const auto snapshot = users_;
    for (const auto& u : snapshot) {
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
        u->setStreamName(u->streamName().isEmpty() ? streamName : u->streamName() + QLatin1Char('|') + streamName);
    } else {
        QStringList kept;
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
    if (const auto code = statusCode(status)) userChange_.dispatch(u, *code);
}

void UserList::roleChange(const QString& userID, const QString& role) {
    const auto u = getUser(userID);
    if (!u) return;
    u->setRole(role);
    userChange_.dispatch(u, MODERATOR);
}

void UserList::userJoinAudio(const QString& userID, const QString& voiceUserId, bool muted, bool talking) {
    const auto u = getUser(userID);
    if (!u) return;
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
    u->setVoiceJoined(false);
    userChange_.dispatch(u, JOIN_AUDIO);
}

void UserList::userMuteChange(const QString& voiceUserId, bool muted) {
    const auto u = getUserByVoiceUserId(voiceUserId);
    if (!u) return;
    u->setMuted(muted);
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

void UserList::removeAllUsers() { users_.clear(); }
