/*
 * Keeps one person's record and sends each kind of change down its own path. Fields that lists
 * search or sort by are reported to the UserListing objects, the two ids before the new value is
 * stored and the ordering fields after. The observable flags go through assign(), which stores
 * first and then raises both signals. The rest, such as presenter and streamName, change silently.
 * Lists are held by weak pointers, so a record neither keeps a list alive nor needs it to outlive
 * the record.
 */
#pragma once
// One participant of the meeting, or one guest waiting to be admitted. Six fields are
// observable: an assignment that changes one raises its Qt notify signal (for bindings) and
// propertyChangeSignal (property name, old value, new value); the other fields are plain.

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "qv/signals/Signal.h"

class User;
class UserPropertyChangeSignal : public qv::Signal<QString, QVariant, QVariant> {};

// What a list that holds a record hears from it. A list finds records by id and voice id and
// orders them by name, id, role, status and phone flag; anyone may set those fields, so the
// record itself tells its lists.
class UserListing {
public:
    virtual ~UserListing() = default;
    // Before the record's id or voice id changes: the record still has the old one.
    virtual void idChanging(User& user, const QString& newId) = 0;
    virtual void voiceIdChanging(User& user, const QString& newVoiceId) = 0;
    // After one of the fields that order the record changed.
    virtual void orderChanged(User& user) = 0;
};

class User : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userID READ userID)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(bool hasStream READ hasStream WRITE setHasStream NOTIFY hasStreamChanged)
    Q_PROPERTY(bool voiceJoined READ voiceJoined WRITE setVoiceJoined NOTIFY voiceJoinedChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
    Q_PROPERTY(bool talking READ talking WRITE setTalking NOTIFY talkingChanged)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)
    Q_PROPERTY(bool lockBeingEnforced READ lockBeingEnforced WRITE setLockBeingEnforced NOTIFY lockBeingEnforcedChanged)

public:
    // Roles and statuses are compared as exact, case-sensitive text.
    static inline const QString MODERATOR = QStringLiteral("MODERATOR");
    static inline const QString VIEWER = QStringLiteral("VIEWER");
    static inline const QString UNKNOWN_USER = QStringLiteral("UNKNOWN USER");

    static inline const QString NO_STATUS = QStringLiteral("NO_STATUS");
    static inline const QString RAISE_HAND = QStringLiteral("RAISE_HAND");
    static inline const QString AGREE = QStringLiteral("AGREE");
    static inline const QString DISAGREE = QStringLiteral("DISAGREE");
    static inline const QString SPEAK_LOUDER = QStringLiteral("SPEAK_LOUDER");
    static inline const QString SPEAK_LOWER = QStringLiteral("SPEAK_LOWER");
    static inline const QString SPEAK_FASTER = QStringLiteral("SPEAK_FASTER");
    static inline const QString SPEAK_SLOWER = QStringLiteral("SPEAK_SLOWER");
    static inline const QString BE_RIGHT_BACK = QStringLiteral("BE_RIGHT_BACK");
    static inline const QString LAUGHTER = QStringLiteral("LAUGHTER");
    static inline const QString SAD = QStringLiteral("SAD");

    User() = default;

    const QString& userID() const { return userID_; }
    // Tells the lists twice, because the id is both a search key and a sort key: idChanging()
    // while userID() still returns the old id, then orderChanged() once it returns the new one.
    // Going from "a" to "b", a list first hears "b" as newId while the record still says "a".
    void setUserID(const QString& v) {
        if (v == userID_) return;
        if (!listings_.empty())
            for (const auto& l : liveListings()) l->idChanging(*this, v);
        userID_ = v;
        tellOrderChanged();
    }
    const QString& name() const { return name_; }
    // `name` has no notify signal, so a rename reaches the lists but not a QML binding.
    void setName(const QString& v) {
        if (v == name_) return;
        name_ = v;
        tellOrderChanged();
    }
    bool phoneUser() const { return phoneUser_; }
    void setPhoneUser(bool v) {
        if (v == phoneUser_) return;
        phoneUser_ = v;
        tellOrderChanged();
    }
    // Set only by the list that takes this record as its local user.
    bool me() const { return me_; }
    bool presenter() const { return presenter_; }
    // Stored without telling the lists, since presenter is not among the fields that order them.
    void setPresenter(bool v) { presenter_ = v; }
    const QString& role() const { return role_; }
    void setRole(const QString& v) {
        if (v == role_) return;
        role_ = v;
        tellOrderChanged();
    }
    const QString& status() const { return status_; }
    void setStatus(const QString& v) {
        if (v == status_) return;
        status_ = v;
        tellOrderChanged();
    }
    const QString& voiceUserId() const { return voiceUserId_; }
    // The voice id is a search key but not a sort key, so the lists hear of it before the store
    // and orderChanged() does not follow.
    void setVoiceUserId(const QString& v) {
        if (v == voiceUserId_) return;
        if (!listings_.empty())
            for (const auto& l : liveListings()) l->voiceIdChanging(*this, v);
        voiceUserId_ = v;
    }
    const QString& streamName() const { return streamName_; }
    // Independent of hasStream: setting a name here neither changes that flag nor raises a signal.
    void setStreamName(const QString& v) { streamName_ = v; }
    bool listenOnly() const { return listenOnly_; }
    void setListenOnly(bool v) { listenOnly_ = v; }
    bool guest() const { return guest_; }
    void setGuest(bool v) { guest_ = v; }
    bool waitingForAcceptance() const { return waitingForAcceptance_; }
    void setWaitingForAcceptance(bool v) { waitingForAcceptance_ = v; }

    bool hasStream() const { return hasStream_; }
    void setHasStream(bool v) { assign(hasStream_, v, "hasStream", &User::hasStreamChanged); }
    bool voiceJoined() const { return voiceJoined_; }
    void setVoiceJoined(bool v) { assign(voiceJoined_, v, "voiceJoined", &User::voiceJoinedChanged); }
    bool muted() const { return muted_; }
    void setMuted(bool v) { assign(muted_, v, "muted", &User::mutedChanged); }
    bool talking() const { return talking_; }
    void setTalking(bool v) { assign(talking_, v, "talking", &User::talkingChanged); }
    bool locked() const { return locked_; }
    void setLocked(bool v) { assign(locked_, v, "locked", &User::lockedChanged); }
    bool lockBeingEnforced() const { return lockBeingEnforced_; }
    void setLockBeingEnforced(bool v) {
        assign(lockBeingEnforced_, v, "lockBeingEnforced", &User::lockBeingEnforcedChanged);
    }

    // Any role other than the exact text "MODERATOR", an empty one included, counts as not a
    // moderator.
    bool isModerator() const { return role_ == MODERATOR; }

    UserPropertyChangeSignal& propertyChangeSignal() { return propertyChange_; }

signals:
    void hasStreamChanged();
    void voiceJoinedChanged();
    void mutedChanged();
    void talkingChanged();
    void lockedChanged();
    void lockBeingEnforcedChanged();

private:
    // Opens setMe(), listIn() and unlistFrom() to UserList alone, so other code can neither mark a
    // record as the local user nor change which lists hear from it.
    friend class UserList;
    void setMe(bool v) { me_ = v; }

    // Drops ended lists before adding, which keeps the vector from growing as lists come and go.
    // There is no check for duplicates: a list added twice is told of each change twice.
    void listIn(const std::shared_ptr<UserListing>& l) {
        std::erase_if(listings_, [](const std::weak_ptr<UserListing>& w) { return w.expired(); });
        listings_.push_back(l);
    }
    // Removes every entry of the given list, and ended ones along the way.
    void unlistFrom(const UserListing* l) {
        std::erase_if(listings_, [l](const std::weak_ptr<UserListing>& w) {
            const auto s = w.lock();
            return !s || s.get() == l;
        });
    }
    // Returns owning pointers in a separate vector. A list called from the loop may therefore add
    // or remove listings without upsetting the iteration, and no list in the copy can be destroyed
    // before the loop is over.
    std::vector<std::shared_ptr<UserListing>> liveListings() const {
        std::vector<std::shared_ptr<UserListing>> out;
        for (const auto& w : listings_)
            if (auto s = w.lock()) out.push_back(std::move(s));
        return out;
    }
    // Must run after the field is stored, because a list re-sorting in orderChanged() reads the
    // new value from the record.
    void tellOrderChanged() {
        if (listings_.empty()) return;
        for (const auto& l : liveListings()) l->orderChanged(*this);
    }

    // The one path for the six observable flags. The field is stored before either signal goes
    // out, so a listener that reads the getter sees the new value. With muted false,
    // setMuted(true) stores true, emits mutedChanged() and dispatches ("muted", false, true); a
    // second setMuted(true) does nothing.
    void assign(bool& field, bool v, const char* property, void (User::*notify)()) {
        if (field == v) return;
        // Saved now because `field` is a reference to the member and holds the new value by the
        // time of the dispatch.
        const bool old = field;
        field = v;
        emit(this->*notify)();
        propertyChange_.dispatch(QString::fromLatin1(property), QVariant(old), QVariant(v));
    }

    // A new record carries this placeholder rather than an empty id, so records without an id yet
    // all share the same one.
    QString userID_ = UNKNOWN_USER;
    QString name_;
    bool phoneUser_ = false;
    bool me_ = false;
    bool presenter_ = false;
    QString role_ = VIEWER;
    QString status_ = NO_STATUS;
    bool hasStream_ = false;
    // Empty until a voice id is assigned.
    QString voiceUserId_;
    bool voiceJoined_ = false;
    bool muted_ = false;
    bool talking_ = false;
    bool locked_ = false;
    bool lockBeingEnforced_ = false;
    QString streamName_;
    bool listenOnly_ = false;
    bool guest_ = false;
    bool waitingForAcceptance_ = false;
    UserPropertyChangeSignal propertyChange_;
    // The lists that hold this record (weakly: a list may end before its records do).
    std::vector<std::weak_ptr<UserListing>> listings_;
};
