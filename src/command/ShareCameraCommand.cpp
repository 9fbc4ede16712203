#include "command/ShareCameraCommand.h"

#include <QDateTime>

#include "core/VideoProfile.h"
#include "core/connection/IVideoConnection.h"
#include "model/LockSettings.h"
#include "model/UserList.h"

QString ShareCameraCommand::streamName(const QString& profileId, const QString& userId, qint64 ms, bool record,
                                       const QString& version) {
    QString name = profileId + QLatin1Char('-') + userId + QLatin1Char('-') + QString::number(ms);
    if (record && version != QLatin1String("0.9") && version != QLatin1String("1.0"))
        name += QStringLiteral("-recorded");
    return name;
}

void ShareCameraCommand::execute(const bool& enabled, const QString& position) {
    if (!userSession_) return;
    if (enabled)
        start(position);
    else
        stop();
}

bool ShareCameraCommand::cameraLockApplies() const {
    auto locks = userSession_->lockSettings();
    auto me = userSession_->userList() ? userSession_->userList()->me() : nullptr;
    return locks && locks->disableCam() && me && me->locked() && !me->presenter() &&
           me->role() != QLatin1String("MODERATOR");
}

void ShareCameraCommand::start(const QString& position) {
    if (cameraLockApplies()) return;
    auto connection = userSession_->videoConnection();
    if (!connection) return;
    if (!connection->selectedCameraQuality()) {
        // The join is not confirmed yet, so no profile is chosen: the start waits for the
        // camera choices and runs then.
        // The waiting start holds its link, the session and the signal weakly: the link keeps
        // it, and the session keeps the link, so a strong hold would keep all three alive past
        // the meeting while the start waits. It runs again through the signal when the choices
        // are in, unless a later join made another link or the camera was stopped meanwhile.
        std::weak_ptr<IUserSession> weakSession = userSession_;
        std::weak_ptr<IVideoConnection> weakLink = connection;
        std::weak_ptr<ShareCameraSignal> weakSignal = shareCameraSignal_;
        const int stopsBeforeWait = connection->stopCount();
        connection->cameraChoicesLoaded().addOnce([weakSession, weakLink, weakSignal, stopsBeforeWait, position] {
            const auto session = weakSession.lock();
            const auto link = weakLink.lock();
            const auto signal = weakSignal.lock();
            if (!session || !link || !signal || link != session->videoConnection() || !link->selectedCameraQuality() ||
                link->stopCount() != stopsBeforeWait)
                return;
            signal->dispatch(true, position);
        });
        return;
    }
    connection->setCameraPosition(position);
    auto camera = cameras_ ? cameras_->cameraAt(position) : nullptr;
    if (camera && connection->publishing()) {
        // A start while publishing (the top bar's swap) replaces the stream: the one in use is
        // unshared first, so the conference never lists a stream that nobody publishes.
        stop();
    }
    connection->setCamera(camera);
    if (!camera) return;
    connection->selectCameraQuality(connection->selectedCameraQuality());
    const QString name = streamName(connection->selectedCameraQuality()->id(), userSession_->userId(),
                                    QDateTime::currentMSecsSinceEpoch(),
                                    conferenceParameters_ && conferenceParameters_->record(), userSession_->version());
    if (usersService_) usersService_->addStream(userSession_->userId(), name);
    connection->startPublishing(camera, name);
}

void ShareCameraCommand::stop() {
    auto me = userSession_->userList() ? userSession_->userList()->me() : nullptr;
    if (usersService_) usersService_->removeStream(userSession_->userId(), me ? me->streamName() : QString());
    if (auto connection = userSession_->videoConnection()) connection->stopPublishing();
}
