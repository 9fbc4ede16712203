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
        if (waitingOn_) return;
        waitingOn_ = connection;
        waitingPosition_ = position;
        stopsBeforeWait_ = connection->stopCount();
        connection->cameraChoicesLoaded().addOnce(self(), &ShareCameraCommand::onChoicesLoaded);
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

void ShareCameraCommand::onChoicesLoaded() {
    auto connection = std::move(waitingOn_);
    // A later join made another link (this start belonged to the old one), or the camera was
    // stopped while this start waited.
    if (!connection || connection != userSession_->videoConnection() || !connection->selectedCameraQuality() ||
        connection->stopCount() != stopsBeforeWait_)
        return;
    start(waitingPosition_);
}

void ShareCameraCommand::stop() {
    auto me = userSession_->userList() ? userSession_->userList()->me() : nullptr;
    if (usersService_) usersService_->removeStream(userSession_->userId(), me ? me->streamName() : QString());
    if (auto connection = userSession_->videoConnection()) connection->stopPublishing();
}
