/*
 * Stores the partner's details; each setter returns early on an equal value, so bound views hear
 * only of real changes. The id and the name share one signal.
 */
#include "model/chat/PrivateChatMessage.h"

PrivateChatMessage::PrivateChatMessage(QObject* parent)
    : QObject(parent), privateChat_(std::make_unique<ChatMessages>()) {}

void PrivateChatMessage::setUserID(const QString& id) {
    if (userID_ == id) return;
    userID_ = id;
    emit userChanged();
}

void PrivateChatMessage::setUserName(const QString& name) {
    if (userName_ == name) return;
    userName_ = name;
    emit userChanged();
}

void PrivateChatMessage::setUserOnline(bool online) {
    if (userOnline_ == online) return;
    userOnline_ = online;
    emit userOnlineChanged();
}
