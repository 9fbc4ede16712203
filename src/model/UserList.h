#pragma once
// The participants, or the guests waiting for admission: an ordered list with the local user
// `me`, lookups, and the operations through which server messages change it.

#include <QMultiHash>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "model/User.h"
#include "qv/signals/Signal.h"

using UserPtr = std::shared_ptr<User>;

class UserAddedSignal : public qv::Signal<UserPtr> {};
class UserRemovedSignal : public qv::Signal<QString> {};
class AllUsersAddedSignal : public qv::Signal<> {};
// (changed user, change code)
class UserChangeSignal : public qv::Signal<UserPtr, int> {};

class UserList {
public:
    // Change codes, the second value of userChangeSignal.
    static constexpr int MODERATOR = 0;
    static constexpr int HAS_STREAM = 1;
    static constexpr int PRESENTER = 2;
    static constexpr int JOIN_AUDIO = 3;
    static constexpr int MUTE = 4;
    static constexpr int TALKING = 5;
    static constexpr int RAISE_HAND = 6;
    static constexpr int LOCKED = 7;
    static constexpr int LISTEN_ONLY = 8;
    static constexpr int AGREE = 9;
    static constexpr int NO_STATUS = 10;
    static constexpr int DISAGREE = 11;
    static constexpr int SPEAK_LOUDER = 12;
    static constexpr int SPEAK_LOWER = 13;
    static constexpr int SPEAK_FASTER = 14;
    static constexpr int SPEAK_SLOWER = 15;
    static constexpr int BE_RIGHT_BACK = 16;
    static constexpr int LAUGHTER = 17;
    static constexpr int SAD = 18;

    // The change code of a status text; none for a text that is no status.
    static std::optional<int> statusCode(const QString& status);

    UserList();
    ~UserList();
    UserList(const UserList&) = delete;
    UserList& operator=(const UserList&) = delete;

    // In the order of the rule as the users' fields stood at the last addition or removal: a
    // change of name, role, status or phone flag moves a user only then.
    const std::vector<UserPtr>& users() const { return users_; }
    const UserPtr& me() const { return me_; }

    UserPtr getUser(const QString& userID) const;
    UserPtr getUserByUserId(const QString& userID) const { return getUser(userID); }
    bool hasUser(const QString& userID) const { return getUser(userID) != nullptr; }
    UserPtr getUserByVoiceUserId(const QString& voiceUserId) const;
    UserPtr getPresenter() const;

    void addUser(const UserPtr& user);
    void removeUser(const QString& userID);
    void assignPresenter(const QString& userID);
    void userStreamChange(const QString& userID, bool published, const QString& streamName = QString());
    void statusChange(const QString& userID, const QString& status);
    void roleChange(const QString& userID, const QString& role);
    void userJoinAudio(const QString& userID, const QString& voiceUserId, bool muted, bool talking);
    void userLeaveAudio(const QString& userID);
    void userMuteChange(const QString& voiceUserId, bool muted);
    void userTalkingChange(const QString& voiceUserId, bool talking);
    void listenOnlyChange(const QString& userID, bool listenOnly);
    void removeAllUsers();

    UserAddedSignal& userAddedSignal() { return userAdded_; }
    UserRemovedSignal& userRemovedSignal() { return userRemoved_; }
    AllUsersAddedSignal& allUsersAddedSignal() { return allUsersAdded_; }
    UserChangeSignal& userChangeSignal() { return userChange_; }

    // The ordering rule of the list: negative when a comes before b, 0 when they tie.
    static int compare(const User& a, const User& b);

private:
    // The ordering rule as a value computed once per user: its group (moderators, raised hands,
    // phone users, everybody else), then the lower-cased name ascending, then the lower-cased id
    // descending.
    struct OrderKey {
        int group = 0;
        QString name;
        QString id;
    };
    static OrderKey keyOf(const User& u);
    static int compareKeys(const OrderKey& a, const OrderKey& b);

    class Listing;
    // The first user in the list's order whose field `get` equals key, found through its index.
    UserPtr find(const QMultiHash<QString, UserPtr>& index, const QString& key,
                 const QString& (User::*get)() const) const;
    static void reindex(QMultiHash<QString, UserPtr>& index, const User& user, const QString& from, const QString& to);
    void onOrderChanged(User& user);
    // A user's place in users_; -1 when it is not listed.
    qsizetype indexOf(const User* user) const;
    void insertAt(qsizetype at, const UserPtr& user, OrderKey key);
    void eraseAt(qsizetype at);
    // Moves every user whose ordering fields changed since it was placed to where the rule puts
    // it now. Among users the rule holds equal, the order they had before stays.
    void placeChanged();

    std::vector<UserPtr> users_;
    // keys_[i] is the key users_[i] was placed by; held apart, so that an insertion moves only
    // pointers.
    std::vector<std::unique_ptr<const OrderKey>> keys_;
    QMultiHash<QString, UserPtr> byId_;
    QMultiHash<QString, UserPtr> byVoiceId_;
    QSet<const User*> changed_;  // listed users whose ordering fields changed since they were placed
    std::shared_ptr<Listing> listing_;
    UserPtr me_;
    UserAddedSignal userAdded_;
    UserRemovedSignal userRemoved_;
    AllUsersAddedSignal allUsersAdded_;
    UserChangeSignal userChange_;
};
