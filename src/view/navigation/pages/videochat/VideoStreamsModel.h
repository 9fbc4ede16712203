/*
 * Holds a snapshot of the rows' looks as a Qt list model. setRows works out each look once and
 * data only reads it back, so a changed name or voice state shows after the next setRows and not
 * before.
 */
#pragma once
// The stream list's rows for the layout, each drawn by VideoStreamsItemRenderer; every refresh
// draws all rows again.

#include <QAbstractListModel>
#include <vector>

#include "view/navigation/pages/videochat/VideoStreamsItemRenderer.h"

class VideoStreamsModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Starts above Qt::UserRole, as the values up to there belong to Qt's own roles.
    enum Role { Title = Qt::UserRole + 1, MicIcon, Speaking, MicOffIcon, ListenOnlyIcon, PresentationIcon };

    void setRows(const std::vector<UserStreamName>& rows, const QString& youText) {
        // The looks may change only between the begin and end calls; views drop their old indices
        // on the reset.
        beginResetModel();
        looks_.clear();
        for (const auto& r : rows) looks_.push_back(VideoStreamsItemRenderer::of(r, youText));
        endResetModel();
    }
    // A flat list: a valid parent is a row, and rows have no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(looks_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(looks_.size())) return {};
        const auto& l = looks_[index.row()];
        switch (role) {
        case Title: return l.title;
        case MicIcon: return l.micIcon;
        case Speaking: return l.speaking;
        case MicOffIcon: return l.micOffIcon;
        case ListenOnlyIcon: return l.listenOnlyIcon;
        case PresentationIcon: return l.presentationIcon;
        default: return {};
        }
    }
    QHash<int, QByteArray> roleNames() const override {
        return {{Title, "title"},
                {MicIcon, "micIconShown"},
                {Speaking, "speaking"},
                {MicOffIcon, "micOffIconShown"},
                {ListenOnlyIcon, "listenOnlyIconShown"},
                {PresentationIcon, "presentationIconShown"}};
    }

private:
    std::vector<VideoStreamsItemRenderer> looks_;
};
