#pragma once
// The participants page's own rows: the participant list's records themselves, in the order
// the page added them, never sorted. Each row keeps its drawn look; a row is drawn again when
// its record announces a change or changes an observable field, and only a row whose look
// changed is reported to the list view, so a talking change redraws that one row.

#include <QAbstractListModel>
#include <QHash>
#include <memory>
#include <vector>

#include "view/navigation/pages/participants/ParticipantItemRenderer.h"

class User;

class ParticipantsListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { LabelRole = Qt::UserRole + 1, SubLabelRole, MicIconStyleRole, UserIdRole, FirstPartRole };

    explicit ParticipantsListModel(ParticipantItemRenderer::Texts texts, QObject* parent = nullptr);
    ~ParticipantsListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    void append(const std::shared_ptr<User>& user);
    // Removes the row of that record; false when it has none.
    bool remove(const User* user);
    // Draws the record's row again; false when it has no row or its look did not change.
    bool refresh(const User* user);
    // -1 when the record has no row.
    int indexOf(const User* user) const;
    std::shared_ptr<User> userAt(int row) const;
    const ParticipantItemRenderer::Look* lookAt(int row) const;

signals:
    void countChanged();

private:
    struct Row {
        std::shared_ptr<User> user;
        ParticipantItemRenderer::Look look;
    };
    ParticipantItemRenderer::Texts texts_;
    std::vector<Row> rows_;
    QHash<const User*, int> index_;
};
