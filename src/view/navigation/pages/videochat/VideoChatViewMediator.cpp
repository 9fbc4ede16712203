/*
 * Turns signals from the session, the user list, the stage and the view into two results: the rows
 * in dataProvider, one per stream, and the one stream the player runs. Handlers edit dataProvider
 * first, then push the whole list to the view through refreshList, and where the choice may have
 * changed they call checkVideo, which asks choose for a row and hands it to startStream. The name
 * of the running stream is kept in uiSession and not here, so rows are matched to the player by
 * name. inject must run before initialize, and destroy undoes the connections initialize made.
 * Between those two hasView is true, and the methods that drive the player return early without
 * it.
 */
#include "view/navigation/pages/videochat/VideoChatViewMediator.h"

#include <algorithm>

#include "core/VideoProfile.h"
#include "core/VideoProfileManager.h"
#include "core/connection/IVideoConnection.h"
#include "core/resources/IResourceManager.h"
#include "core/runtime/IRuntime.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/UserList.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {
const QString kBundle = QStringLiteral("resources");
}

const QString VideoChatViewMediator::SPEAKER_ID = QStringLiteral("sipVideoUser");

void VideoChatViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    uiSession = in.get<IUserUISession>();
    main = in.get<IMain>();
    runtime = in.get<IRuntime>();
    resources = in.get<IResourceManager>();
}

void VideoChatViewMediator::initialize() {
    // Set before anything else, since refreshList, startStream and displayVideo do nothing while
    // it is false and all of them may run further down.
    hasView = true;
    // The list is kept as a member so that destroy disconnects from the very object connected to
    // here.
    users = userSession->userList();
    users->userRemovedSignal().add(this, &VideoChatViewMediator::userRemovedHandler);
    users->userAddedSignal().add(this, &VideoChatViewMediator::userAddedHandler);
    users->userChangeSignal().add(this, &VideoChatViewMediator::userChangeHandler);
    uiSession->pageTransitionStartSignal().add(this, &VideoChatViewMediator::onPageTransitionStart);
    userSession->globalVideoSignal().add(this, &VideoChatViewMediator::globalVideoStreamNameHandler);
    view->streamTapSignal().add(this, &VideoChatViewMediator::onSelectStream);
    main->stageResizeSignal().add(this, &VideoChatViewMediator::stageOrientationChangingHandler);
    view->areaChangedSignal().add(this, &VideoChatViewMediator::areaChangeHandler);
    view->setRuntimeVersion(runtime->runtimeVersion());

    main->pageName().setText(resources->getString(kBundle, QStringLiteral("video.title")));
    main->backBtn().setVisible(false);
    main->profileBtn().setVisible(true);

    dataProvider.clear();
    // A listener may change the list while rows are added: walk a copy.
    const auto snapshot = users->users();
    for (const UserPtr& u : snapshot)
        if (!UserStreamName::streamNamesOf(*u).isEmpty()) addUserStreamNames(u);
    refreshList();

    const UserPtr details = uiSession->currentPageDetails().user();
    // Without a user in the page details, or with one who has no row, this stays empty and the
    // automatic choice below runs instead.
    const std::vector<int> detailRows = details ? getUserStreamNamesByUserID(details->userID()) : std::vector<int>{};
    if (!detailRows.empty()) {
        // Asked for from the user details page: that user's first stream, fixed.
        manualSelection = true;
        view->setSelectedIndex(detailRows.front());
        startStream(details, dataProvider[detailRows.front()].streamName);
        displayVideo(true);
    } else {
        globalVideoStreamNameHandler();
    }
}

// Each remove pairs with an add in initialize, so a signal connected there has to be disconnected
// here as well. hasView goes false last, and a later call to a guarded method then leaves the
// disposed view alone.
void VideoChatViewMediator::destroy() {
    users->userRemovedSignal().remove(this, &VideoChatViewMediator::userRemovedHandler);
    users->userAddedSignal().remove(this, &VideoChatViewMediator::userAddedHandler);
    users->userChangeSignal().remove(this, &VideoChatViewMediator::userChangeHandler);
    uiSession->pageTransitionStartSignal().remove(this, &VideoChatViewMediator::onPageTransitionStart);
    userSession->globalVideoSignal().remove(this, &VideoChatViewMediator::globalVideoStreamNameHandler);
    view->streamTapSignal().remove(this, &VideoChatViewMediator::onSelectStream);
    main->stageResizeSignal().remove(this, &VideoChatViewMediator::stageOrientationChangingHandler);
    view->areaChangedSignal().remove(this, &VideoChatViewMediator::areaChangeHandler);
    view->dispose();
    hasView = false;
}

void VideoChatViewMediator::refreshList() {
    if (hasView) view->setStreamRows(dataProvider);
}

// Appends only the names the user has no row for yet, so calling it again is harmless: with "a"
// listed and "a", "b" reported, just "b" is added. The indices in mine stay valid through the loop
// because rows are only appended at the end.
void VideoChatViewMediator::addUserStreamNames(const UserPtr& user) {
    const std::vector<int> mine = getUserStreamNamesByUserID(user->userID());
    for (const QString& name : UserStreamName::streamNamesOf(*user)) {
        const bool listed =
            std::any_of(mine.begin(), mine.end(), [&](int i) { return dataProvider[i].streamName == name; });
        if (!listed) dataProvider.emplace_back(name, user);
    }
    refreshList();
}

// Takes out all rows of the user, which shifts the rows behind them: indices fetched earlier must
// not be used afterwards. The caller refreshes the view.
void VideoChatViewMediator::removeUserFromDataProvider(const QString& userID) {
    std::erase_if(dataProvider, [&](const UserStreamName& r) { return r.user && r.user->userID() == userID; });
}

// Indices come in ascending order, so front() is the user's first row. They are also the indices
// the view uses for selection and taps, and they hold only until dataProvider changes.
std::vector<int> VideoChatViewMediator::getUserStreamNamesByUserID(const QString& userID) const {
    std::vector<int> out;
    for (int i = 0; i < int(dataProvider.size()); ++i)
        if (dataProvider[i].user && dataProvider[i].user->userID() == userID) out.push_back(i);
    return out;
}

// Finds the user through the row that carries the current stream name. Once that row is gone the
// result is null, so ask before removing rows.
UserPtr VideoChatViewMediator::getDisplayedUser() const {
    const QString current = uiSession->currentStreamName();
    for (const auto& r : dataProvider)
        if (r.streamName == current) return r.user;
    return nullptr;
}

// The speaker stream has no participant behind it, so a User is made up for it with a fixed ID and
// listed like the others. Each call with a name makes a new User, and the old speaker row is
// removed first so that it is replaced and not doubled. With an empty name the row and the speaker
// go.
void VideoChatViewMediator::globalVideoStreamNameHandler() {
    const QString name = userSession->globalVideoStreamName();
    if (!name.isEmpty()) {
        auto s = std::make_shared<User>();
        s->setName(resources->getString(kBundle, QStringLiteral("videoChat.speaker")));
        s->setUserID(SPEAKER_ID);
        s->setStreamName(name);
        s->setHasStream(true);
        speaker = s;
        removeUserFromDataProvider(SPEAKER_ID);
        dataProvider.emplace_back(name, speaker);
        refreshList();
    } else if (speaker) {
        // The ID is read from speaker, so the reset has to come after the removal.
        removeUserFromDataProvider(speaker->userID());
        speaker.reset();
        refreshList();
    }
    if (dataProvider.empty()) {
        displayVideo(false);
    } else {
        displayVideo(true);
        checkVideo();
    }
}

// Works in two steps, first the user and then one of that user's rows, and touches no member, so
// it depends on its arguments alone. With rows a1 and a2 of the chosen user, a current name of a2
// returns a2, while a current name of another user returns a1. If the chosen user has no row the
// result is none; the next candidate is not tried.
std::optional<VideoChatViewMediator::Choice> VideoChatViewMediator::choose(const std::vector<UserStreamName>& rows,
                                                                           const UserList& users,
                                                                           const UserPtr& speaker,
                                                                           const QString& current) {
    UserPtr shown;
    for (const auto& r : rows)
        if (r.streamName == current) {
            shown = r.user;
            break;
        }
    // Leaves out the local user, so a local presenter or a local stream already shown is passed
    // over here and comes up again only as the last resort below.
    const auto others = [](const UserPtr& u) { return u && u->hasStream() && !u->me(); };
    UserPtr chosen;
    if (speaker) {
        chosen = speaker;
    } else if (UserPtr p = users.getPresenter(); others(p)) {
        chosen = p;
    } else if (others(shown)) {
        chosen = shown;
    } else {
        for (const UserPtr& u : users.users())
            if (others(u)) {
                chosen = u;
                break;
            }
        if (!chosen && users.me() && users.me()->hasStream()) chosen = users.me();
    }
    if (!chosen) return std::nullopt;
    const UserStreamName* first = nullptr;
    for (const auto& r : rows) {
        if (!r.user || r.user->userID() != chosen->userID()) continue;
        // The running stream wins even over an earlier row of the same user, so a new choice does
        // not move the player between one person's cameras.
        if (r.streamName == current) return Choice{chosen, r.streamName};
        if (!first) first = &r;
    }
    if (!first) return std::nullopt;
    return Choice{chosen, first->streamName};
}

// Runs the choice and restarts the player with it. When there is no choice the method returns
// before stopping anything.
void VideoChatViewMediator::checkVideo(bool keepSameStream) {
    const auto videoConnection = userSession->videoConnection();
    const bool canStart = videoConnection && videoConnection->connection();
    // A manual selection blocks the automatic choice while a stream is current. With an empty
    // current name and a live connection the choice runs all the same, and manualSelection stays
    // set.
    if (manualSelection && !(uiSession->currentStreamName().isEmpty() && canStart)) return;
    const auto c = choose(dataProvider, *users, speaker, uiSession->currentStreamName());
    if (!c || !hasView) return;
    // The same stream still playing goes on as it is (a presenter change that keeps it).
    if (keepSameStream && c->streamName == uiSession->currentStreamName() && view->video()) return;
    // Stops the player through the view and not through stopStream(): the current name need not be
    // cleared, as startStream overwrites it next.
    view->stopStream();
    startStream(c->user, c->streamName);
    displayVideo(true);
}

// Tries the most specific source first: the global profile for the speaker, the fallback when
// there is no manager, the profile ID held in the stream name, and last a lookup by the whole
// name. The speaker is recognised by pointer, so only the User object now held in speaker matches.
std::shared_ptr<VideoProfile> VideoChatViewMediator::profileFor(const UserPtr& user, const QString& name) const {
    if (user && user == speaker) return userSession->globalVideoProfile();
    const auto manager = userSession->videoProfileManager();
    if (!manager) return VideoProfileManager::fallbackVideoProfile();
    if (user)
        if (const auto id = UserStreamName::profileIdOf(name, user->userID()))
            if (auto p = manager->getVideoProfileById(*id)) return p;
    return manager->getVideoProfileByStreamName(name);
}

void VideoChatViewMediator::startStream(const UserPtr& user, const QString& name) {
    if (!hasView || !user) return;
    const auto profile = profileFor(user, name);
    const auto videoConnection = userSession->videoConnection();
    // Remembers the size the player is fitted into; areaChangeHandler compares against it to tell
    // whether a restart is needed.
    box = view->streamListScrollerSize();
    view->setBarHeights(main->topActionBar().height(), main->bottomMenu().height());
    // A missing connection is passed on as null and a missing profile as 0 by 0. The box goes in
    // as height first, then width.
    view->startStream(videoConnection ? videoConnection->connection() : nullptr, user->name(), name, user->userID(),
                      profile ? profile->width() : 0, profile ? profile->height() : 0, box.height(), box.width());
    // Name and user are recorded together because restart rebuilds the player from this pair.
    uiSession->setCurrentStreamName(name);
    currentUser = user;
    if (const auto v = view->video()) view->setVideoGroupHeight(v->height());
}

void VideoChatViewMediator::stopStream() {
    if (!hasView) return;
    view->stopStream();
    // The empty name marks that no stream is current, which lets checkVideo choose again even in
    // manual mode.
    uiSession->setCurrentStreamName(QString());
}

// Swaps the "no video" message and the stream area. Both flags change together, so the hidden one
// takes up no room in the layout either. The player itself is neither started nor stopped.
void VideoChatViewMediator::displayVideo(bool show) {
    if (!hasView) return;
    view->noVideoMessage().setVisible(!show);
    view->noVideoMessage().setIncludeInLayout(!show);
    view->streamListScroller().setVisible(show);
    view->streamListScroller().setIncludeInLayout(show);
}

// The first tap on a stream that was chosen automatically starts it again and fixes it; a second
// tap on it releases it and returns to the automatic choice. An index outside the list is ignored.
void VideoChatViewMediator::onSelectStream(int index) {
    if (index < 0 || index >= int(dataProvider.size())) return;
    const UserStreamName row = dataProvider[index];
    if (row.streamName == uiSession->currentStreamName() && manualSelection) {
        view->setSelectedIndex(-1);
        manualSelection = false;
        checkVideo();
    } else if (row.user && row.user->hasStream()) {
        manualSelection = true;
        if (getDisplayedUser()) stopStream();
        startStream(row.user, row.streamName);
    }
}

void VideoChatViewMediator::userAddedHandler(UserPtr user) {
    if (user) addUserStreamNames(user);
}

void VideoChatViewMediator::userRemovedHandler(QString userID) {
    // Looked up before the rows are removed, since afterwards the name would match no row and the
    // player would not be stopped.
    const UserPtr shown = getDisplayedUser();
    removeUserFromDataProvider(userID);
    refreshList();
    if (shown && shown->userID() == userID) {
        stopStream();
        if (dataProvider.empty()) {
            displayVideo(false);
        } else {
            displayVideo(true);
            checkVideo();
        }
    }
}

// A stream change updates the user's rows and then the player; a presenter change may move the
// player only while there is no speaker. Any other code just redraws the rows.
void VideoChatViewMediator::userChangeHandler(UserPtr user, int code) {
    if (!user) return;
    if (code == UserList::HAS_STREAM) {
        const UserPtr shown = getDisplayedUser();
        if (shown && shown->userID() == user->userID() && !user->hasStream()) stopStream();
        const QStringList names = UserStreamName::streamNamesOf(*user);
        // Names are copied instead of indices, because each erase below shifts the rows that
        // follow.
        std::vector<QString> before;
        for (int i : getUserStreamNamesByUserID(user->userID())) before.push_back(dataProvider[i].streamName);
        for (const QString& old : before) {
            if (names.contains(old)) continue;
            std::erase_if(dataProvider, [&](const UserStreamName& r) {
                return r.streamName == old && r.user && r.user->userID() == user->userID();
            });
            if (old == uiSession->currentStreamName()) {
                uiSession->setCurrentStreamName(QString());
                if (!speaker) checkVideo();
            }
        }
        if (names.size() > qsizetype(before.size()) && !user->streamName().isEmpty()) {
            // Taken before the add: a length of 1 with the local user's stream running means their
            // own camera was the only row, so the choice runs again and another participant's
            // camera can take over.
            const std::size_t length = dataProvider.size();
            addUserStreamNames(user);
            const UserPtr& me = users->me();
            if (me && uiSession->currentStreamName() == me->streamName() && length == 1 && !speaker) checkVideo();
        }
        if (uiSession->currentStreamName().isEmpty() && !speaker) checkVideo();
        displayVideo(!dataProvider.empty());
    } else if (code == UserList::PRESENTER && !speaker) {
        checkVideo(true);
    }
    refreshList();
}

void VideoChatViewMediator::onPageTransitionStart(std::optional<QString> page) {
    if (page && *page == PagesENUM::VIDEO_CHAT && hasView) view->dispose();
}

// Works the box out from the stage, less the two bars: a 1280 by 720 stage with bars of 60 and 100
// leaves 1280 by 560.
void VideoChatViewMediator::stageOrientationChangingHandler() {
    if (!hasView || !view->video() || !currentUser) return;
    const double boxHeight = main->stageHeight() - main->topActionBar().height() - main->bottomMenu().height();
    const double boxWidth = main->stageWidth();
    view->setVideoAreaSize(boxWidth, boxHeight);
    restart(boxWidth, boxHeight);
}

// The stream area is laid out after the page starts (and again when a bar comes or goes without
// a stage resize): a player fitted into the old box is made anew for the new one.
void VideoChatViewMediator::areaChangeHandler() {
    if (!hasView || !view->video() || !currentUser) return;
    const QSizeF now = view->streamListScrollerSize();
    // An unchanged size needs no new player, which also covers an area change that reports the
    // size a stage resize has just restarted for. An empty size gives nothing to fit a player
    // into.
    if (now == box || now.isEmpty()) return;
    restart(now.width(), now.height());
}

// Starts the current stream again with the same user and name in a new box. Callers must have
// checked hasView and currentUser, as neither is tested here.
void VideoChatViewMediator::restart(double boxWidth, double boxHeight) {
    const auto profile = profileFor(currentUser, uiSession->currentStreamName());
    const auto videoConnection = userSession->videoConnection();
    box = QSizeF(boxWidth, boxHeight);
    view->setBarHeights(main->topActionBar().height(), main->bottomMenu().height());
    view->startStream(videoConnection ? videoConnection->connection() : nullptr, currentUser->name(),
                      uiSession->currentStreamName(), currentUser->userID(), profile ? profile->width() : 0,
                      profile ? profile->height() : 0, boxHeight, boxWidth);
    if (const auto v = view->video()) view->setVideoGroupHeight(v->height());
}
