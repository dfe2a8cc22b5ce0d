/*
 * Holds the list models behind the highscores table and the world-type check boxes. The dialog
 * controller wraps the rows of each stored reply in a fresh THighscoresData, while it keeps a
 * single TWorldTypeModel and refills that one.
 */
#pragma once

#include "highscores/values/THighscoreEntry.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QObject>

#include <vector>

namespace dravo::highscores {

// The rows of one highscores page.
class THighscoresEntriesModel : public shared::TSimpleVectorAbstractListModel<THighscoreEntry> {
    Q_OBJECT

public:
    // Numbering starts above Qt::UserRole so that the roles cannot collide with Qt's built-in
    // ones.
    enum Roles {
        RankRole = Qt::UserRole + 1,
        CharacterRole,
        VocationRole,
        ScoreRole,
        WorldRole,
        LevelRole,
        LoyaltyTitleRole,
        IsOwnCharacterRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const THighscoreEntry &entry, int role) const override;
};

// The page received last; each reply brings a new one, so that QML rebinds
// the table at once.
class THighscoresData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *highscoreEntryModel READ highscoreEntryModel CONSTANT)

public:
    explicit THighscoresData(std::vector<THighscoreEntry> entries);

    // The model is a member, so the pointer stays valid only as long as this object lives.
    QObject *highscoreEntryModel() { return &m_entries; }

private:
    THighscoresEntriesModel m_entries;
};

// One world-type check box of the filter.
struct TWorldTypeRow {
    // The protocol's number for the type, 0 to 4, which is also the row's position in the model.
    int worldType = 0;
    QString name;
    bool checked = false;

    // The check state counts too: two rows for the same world type differ when just one is
    // checked.
    bool operator==(const TWorldTypeRow &other) const
    {
        return worldType == other.worldType && name == other.name && checked == other.checked;
    }
};

class TWorldTypeModel : public shared::TSimpleVectorAbstractListModel<TWorldTypeRow> {
    Q_OBJECT

public:
    enum Roles {
        WorldTypeRole = Qt::UserRole + 1,
        NameRole,
        CheckedRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TWorldTypeRow &row, int role) const override;
};

} // namespace dravo::highscores
