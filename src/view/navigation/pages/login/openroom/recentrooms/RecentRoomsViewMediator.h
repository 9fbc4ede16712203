/*
 * Reads the stored rooms once at the start, keeps the drawn rows and hands the same rows to the
 * view, so that a tapped index means the same entry on both sides. inject has to run before
 * initialize, which also sets the shell's bars and back button for this page.
 */
#pragma once

#include <QUrl>
#include <memory>
#include <vector>

#include "core/ISaveData.h"
#include "core/resources/IResourceManager.h"
#include "core/runtime/IRuntime.h"
#include "core/shell/IMain.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/login/openroom/recentrooms/IRecentRoomsView.h"

// Lists the stored recent rooms, newest first, and opens a tapped room's invitation address in
// the browser.
class RecentRoomsViewMediator : public qv::di::Mediator<IRecentRoomsView> {
public:
    void inject(qv::di::Injector& in) {
        saveData = in.get<ISaveData>();
        main = in.get<IMain>();
        runtime = in.get<IRuntime>();
        texts = in.get<IResourceManager>();
    }
    void initialize() override {
        const QVariant stored = saveData->read(ISaveData::ROOMS);
        const QString noUrl = texts->getString(QStringLiteral("resources"), QStringLiteral("recentRooms.noURL"));
        // Anything but a list, such as no stored value, leaves the rows empty, and the page still
        // opens.
        if (stored.typeId() == QMetaType::QVariantList) {
            const QVariantList rooms = stored.toList();
            // Walks from the end to put the newest first: stored A, B, C become rows C, B, A, and
            // index 0 is C.
            for (auto it = rooms.crbegin(); it != rooms.crend(); ++it)
                rows.push_back(RoomItemRenderer::render(*it, noUrl));
        }
        view->setRows(rows);
        view->tapSignal().add(this, &RecentRoomsViewMediator::onTap);
        main->profileBtn().setVisible(false);
        main->pageName().setText(texts->getString(QStringLiteral("resources"), QStringLiteral("recentRooms.title")));
        main->topActionBar().setVisible(true);
        main->bottomMenu().setIncludeInLayout(false);
        main->backBtn().setIncludeInLayout(true);
        main->backBtn().setVisible(true);
    }
    void destroy() override {
        main->backBtn().setVisible(false);
        main->topActionBar().setVisible(false);
        view->tapSignal().remove(this, &RecentRoomsViewMediator::onTap);
        view->dispose();
    }

private:
    void onTap(int index) {
        // Stops the -1 that stands for no selection, before the cast to size_t would turn it into
        // a huge index.
        if (index < 0 || index >= static_cast<int>(rows.size())) return;
        const QString& address = rows[static_cast<size_t>(index)].address;
        if (!address.isEmpty()) runtime->openUrl(QUrl(address, QUrl::StrictMode));
    }

    std::shared_ptr<ISaveData> saveData;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IRuntime> runtime;
    std::shared_ptr<IResourceManager> texts;
    std::vector<RoomRow> rows;
};
