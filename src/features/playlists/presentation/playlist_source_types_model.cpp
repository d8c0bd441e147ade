/*
 * Serves a constant list of source kinds to a view: the row number indexes the array, and label
 * and icon are derived from the kind found there. The rows are fixed, so the one change it
 * announces is a new language for the labels.
 */
#include "features/playlists/presentation/playlist_source_types_model.h"

#include "core/l10n/app_localizations.h"
#include "features/playlists/data/playlist_source_type.h"
#include "features/playlists/presentation/playlist_texts.h"

#include <array>

namespace {

constexpr std::array kinds{PlaylistSourceType::Xtream, PlaylistSourceType::M3u, PlaylistSourceType::Xmltv};

} // namespace

int PlaylistSourceTypesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kinds.size());
}

QVariant PlaylistSourceTypesModel::data(const QModelIndex& index, int role) const
{
    // Rejects a row outside the array, which would make at() throw.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const PlaylistSourceType kind = kinds.at(index.row());
    switch (role) {
    case SourceTypeRole:
        return QVariant::fromValue(kind);
    case Qt::DisplayRole:
    case LabelRole:
        // Its parent is the page's controller, which the view made: the view's language.
        return playlistSourceTypeLabel(kind, AppLocalizations::of(QObject::parent()));
    case IconNameRole:
        return playlistSourceTypeIcon(kind);
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaylistSourceTypesModel::roleNames() const
{
    return {{SourceTypeRole, "sourceType"}, {LabelRole, "label"}, {IconNameRole, "iconName"}};
}

void PlaylistSourceTypesModel::retranslate()
{
    // Covers rows 0 to 2 and names just the two roles that carry the label; kind and icon do not
    // depend on the language.
    emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole, LabelRole});
}
