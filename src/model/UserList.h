#pragma once
// The participants, or the guests waiting for admission: an ordered list with the local user
// `me`, lookups, and the operations through which server messages change it.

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
    UserList(const UserList&) = delete;
    UserList& operator=(const UserList&) = delete;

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
    void sort();

    std::vector<UserPtr> users_;
    UserPtr me_;
    UserAddedSignal userAdded_;
    UserRemovedSignal userRemoved_;
    AllUsersAddedSignal allUsersAdded_;
    UserChangeSignal userChange_;
};
