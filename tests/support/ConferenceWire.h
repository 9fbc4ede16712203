#pragma once
// A conference link up on the scripted RTMP server, and the calls the server logged for one
// action. A sentinel call after the action marks where its calls end, so nothing is waited for
// by time. Header only: the tests that use it link the protocol library.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <memory>
#include <vector>

#include "core/connection/BaseConnection.h"
#include "core/connection/QuorviaConnection.h"
#include "model/IConferenceParameters.h"
#include "support/FakeRtmpServer.h"
#include "support/Wait.h"

struct ConferenceWire {
    using Calls = std::vector<QString>;

    FakeRtmpServer srv;
    std::shared_ptr<QuorviaConnection> conference = std::make_shared<QuorviaConnection>();

    // The script answers "participants.getMyUserId" with `userId`.
    explicit ConferenceWire(const QString& userId)
        : srv(QJsonObject{{"replies", QJsonObject{{"participants.getMyUserId", QJsonObject{{"result", userId}}}}}}) {}

    // Connects the link through `base` as the enter reply in `params` says; true once it is up.
    bool connect(const std::shared_ptr<BaseConnection>& base, const std::shared_ptr<IConferenceParameters>& params) {
        conference->setBaseConnection(base);
        conference->setUri(QStringLiteral("rtmp://127.0.0.1:%1/conference").arg(srv.port()));
        bool up = false;
        const auto id = conference->successConnected().add([&] { up = true; });
        conference->connect(params);
        const bool ok = waitFor([&] { return up; });
        conference->successConnected().remove(id);
        mark();
        return ok;
    }
    // What came before is no action's.
    void mark() { seen_ = srv.log().size(); }

    // What the server received from `act`, as "name args" lines (the arguments as compact JSON).
    Calls calls(const std::function<void()>& act) {
        act();
        conference->sendMessage(QStringLiteral("test.sentinel"), nullptr, nullptr);
        ++sentinels_;
        EXPECT_TRUE(waitFor([&] { return srv.commands(QStringLiteral("test.sentinel")).size() == sentinels_; }));
        const auto log = srv.log();
        Calls out;
        for (qsizetype i = seen_; i < log.size(); ++i) {
            const auto& e = log[i];
            if (e["type"] != "command") continue;
            if (e["name"] == "test.sentinel") {
                seen_ = i + 1;
                break;
            }
            out.push_back(e["name"].toString() + " " +
                          QString::fromUtf8(QJsonDocument(e["args"].toArray()).toJson(QJsonDocument::Compact)));
        }
        return out;
    }

private:
    qsizetype sentinels_ = 0;
    qsizetype seen_ = 0;
};
