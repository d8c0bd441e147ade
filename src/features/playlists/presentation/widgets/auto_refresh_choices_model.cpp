/*
 * Presents the fixed table of auto-refresh intervals as list rows, working out each role from the
 * row's minutes on every read instead of storing texts. The selection is kept as a minutes value,
 * not a row, and goes through the normaliser first, so it is one of the table's entries. A new
 * selection or language leaves the rows in place and only signals which roles to read again.
 */
#include "features/playlists/presentation/widgets/auto_refresh_choices_model.h"

#include "core/l10n/app_localizations.h"
#include "features/playlists/presentation/widgets/catalog_auto_refresh.h"

#include <algorithm>

namespace {

QString choiceLabel(int minutes, const AppLocalizations& l10n)
{
    switch (minutes) {
    case 720:
        return l10n.arEvery12h();
    case 1440:
        return l10n.arDaily24h();
    case 2880:
        return l10n.arEvery2d();
    case 4320:
        return l10n.arEvery3d();
    default:
        return l10n.arOff();
    }
}

// The row of a listed interval, such as 2 for 1440. An unlisted value would give 5, one past the
// last row, so callers pass normalised minutes.
int rowOf(int minutes)
{
    return static_cast<int>(std::ranges::find(catalogAutoRefreshChoices, minutes) - catalogAutoRefreshChoices.begin());
}

} // namespace

int AutoRefreshChoicesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(catalogAutoRefreshChoices.size());
}

QVariant AutoRefreshChoicesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    // The index check above has already bounded the row, so at() cannot throw here.
    const int minutes = catalogAutoRefreshChoices.at(index.row());
    // The parent is the picker, which the view made: the view's language.
    const AppLocalizations l10n = AppLocalizations::of(QObject::parent());
    switch (role) {
    case MinutesRole:
        return minutes;
    case Qt::DisplayRole:
    case LabelRole:
        return choiceLabel(minutes, l10n);
    case SubtitleRole:
        return l10n.autoRefreshLabelForMinutes(minutes);
    case IconNameRole:
        return minutes == 0 ? QStringLiteral("block") : QStringLiteral("schedule");
    case SelectedRole:
        return minutes == m_selection;
    default:
        return {};
    }
}

QHash<int, QByteArray> AutoRefreshChoicesModel::roleNames() const
{
    return {{MinutesRole, "minutes"}, {LabelRole, "label"}, {SubtitleRole, "subtitle"}, {IconNameRole, "iconName"},
        {SelectedRole, "selected"}};
}

void AutoRefreshChoicesModel::setSelection(int minutes)
{
    const int previous = m_selection;
    m_selection = normalizeCatalogAutoRefreshSelection(minutes);
    if (previous == m_selection) {
        return;
    }
    // Only the row losing the mark and the row gaining it are announced: going from 0 to 1440
    // touches rows 0 and 2.
    for (const int row : {rowOf(previous), rowOf(m_selection)}) {
        emit dataChanged(index(row), index(row), {SelectedRole});
    }
}

void AutoRefreshChoicesModel::retranslate()
{
    // Minutes, icon and selection do not depend on the language, so their roles are left out.
    emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole, LabelRole, SubtitleRole});
}
