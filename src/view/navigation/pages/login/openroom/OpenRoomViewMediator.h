#pragma once

#include <QUrl>
#include <memory>

#include "core/runtime/IRuntime.h"
#include "core/shell/IMain.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/login/openroom/IOpenRoomView.h"

// Opens the typed meeting address in the browser, whose meeting page hands a join link back.
class OpenRoomViewMediator : public qv::di::Mediator<IOpenRoomView> {
public:
    void inject(qv::di::Injector& in) {
        main = in.get<IMain>();
        runtime = in.get<IRuntime>();
    }
    void initialize() override {
        main->profileBtn().setVisible(false);
        main->backBtn().setVisible(false);
        main->topActionBar().setVisible(false);
        main->bottomMenu().setIncludeInLayout(false);
        view->keyPressSignal().add(this, &OpenRoomViewMediator::onKeyPress);
        view->goButton().clickSignal().add(this, &OpenRoomViewMediator::openRoom);
    }
    void destroy() override {
        view->keyPressSignal().remove(this, &OpenRoomViewMediator::onKeyPress);
        view->goButton().clickSignal().remove(this, &OpenRoomViewMediator::openRoom);
        view->dispose();
    }

    // The typed text, with "http://" in front when it names no scheme of the web.
    static QString addressOf(const QString& typed) {
        return typed.contains(QStringLiteral("http")) ? typed : QStringLiteral("http://") + typed;
    }

private:
    void onKeyPress(int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) openRoom();
    }
    // The browser is given only web addresses (the runtime refuses any other); nothing else
    // changes and the page stays.
    void openRoom() { runtime->openUrl(QUrl(addressOf(view->inputRoom()), QUrl::TolerantMode)); }

    std::shared_ptr<IMain> main;
    std::shared_ptr<IRuntime> runtime;
};
