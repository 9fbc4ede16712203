/*
 * Gives a presentation test its starting state: the wired fake session, one user who is "me", and
 * two records of what the page asks for. Slide changes sent to the server end up in the service's
 * page list, and download requests end up in loads through a listener on the load signal. The
 * constructor puts both in place before a test can add a view, and SetUp then checks the wiring
 * and adds the user. The static helpers build slides that a test can load at a moment it chooses.
 */
#pragma once
// The whole wiring on the fake runtime, with a presentation service that records the slides a
// presenter goes to, and the session's presentation list at hand.

#include <gtest/gtest.h>

#include <QStringList>

#include "ModelDoubles.h"
#include "command/LoadSlideSignal.h"
#include "core/services/IPresentationService.h"
#include "model/IUserSession.h"
#include "model/UserList.h"
#include "model/UserUISession.h"
#include "model/presentation/PresentationList.h"
#include "support/PageContext.h"

class RecordingPresentationService : public IPresentationService {
public:
    void setupMessageSenderReceiver() override {}
    void getPresentationInfo() override {}
    void gotoSlide(const QString& page) override { pages << page; }
    void move(double, double, double, double) override {}
    void removePresentation(const QString&) override {}
    void sendCursorUpdate(double, double) override {}
    void sharePresentation(bool, const QString&) override {}
    QStringList pages;
};

struct PresentationFixture : ::testing::Test, PageContext {
    std::shared_ptr<PresentationList> list;
    std::shared_ptr<RecordingPresentationService> service;
    std::vector<std::pair<SlidePtr, QString>> loads;

    PresentationFixture() {
        service = replaceService<IPresentationService, RecordingPresentationService>();
        // The session's own list, not a copy made here, so a change through it reaches whatever
        // else listens to that session.
        list = session->presentationList();
        ctx.injector().get<LoadSlideSignal>()->add(
            [this](const SlidePtr& s, const QString& id) { loads.emplace_back(s, id); });
    }
    void SetUp() override {
        // These checks stand in SetUp because ASSERT macros return from the function, which a
        // constructor does not allow.
        ASSERT_TRUE(parts);
        ASSERT_TRUE(ui);
        ASSERT_TRUE(service);
        auto me = std::make_shared<User>();
        me->setUserID("me1");
        session->setUserId("me1");
        session->userList()->addUser(me);
        // The swipe tests dereference me() without a check of their own.
        ASSERT_TRUE(session->userList()->me());
    }

    static SlidePtr makeSlide(int number, double x = 0, double y = 0, double w = 100, double h = 100) {
        return std::make_shared<Slide>(number, QStringLiteral("http://127.0.0.1/s%1.swf").arg(number), QString(),
                                       QString(), false, x, y, w, h, std::make_unique<FakeSlideRenderer>());
    }
    static void load(const SlidePtr& s) { s->setSwfSource(QByteArray("document")); }

    // A presentation with a slide in each listed page number (from 1), all loaded unless said.
    PresentationPtr addPresentation(const QString& name, const QString& id, int slotCount, std::vector<int> pages,
                                    bool loaded = true) {
        // slotCount may exceed the pages given: 4 slots with pages 1, 3 and 4 leave index 1 empty.
        PresentationPtr p = list->addPresentation(name, id, slotCount, false);
        for (int n : pages) {
            SlidePtr s = makeSlide(n);
            if (loaded) load(s);
            p->add(s);
        }
        return p;
    }
};
