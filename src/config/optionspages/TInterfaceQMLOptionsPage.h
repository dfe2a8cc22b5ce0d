#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <QStringList>

#include <vector>

namespace dravo::config {

// The mouse cursor, the cooldown bar, the link warning, the loot colouring and where expiry times show.
class TInterfaceQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool highlightMouseTarget MEMBER m_highlightMouseTarget NOTIFY changed)
    Q_PROPERTY(bool systemCursor MEMBER m_systemCursor NOTIFY changed)
    Q_PROPERTY(bool animatedMouseCursor MEMBER m_animatedMouseCursor NOTIFY changed)
    Q_PROPERTY(bool bigMouseCursor MEMBER m_bigMouseCursor NOTIFY changed)
    Q_PROPERTY(bool showCooldownBar MEMBER m_showCooldownBar NOTIFY changed)
    Q_PROPERTY(bool showLinkCopyWarning MEMBER m_showLinkCopyWarning NOTIFY changed)
    Q_PROPERTY(bool showExpireInInventory MEMBER m_showExpireInInventory NOTIFY changed)
    Q_PROPERTY(bool showExpireInContainers MEMBER m_showExpireInContainers NOTIFY changed)
    Q_PROPERTY(bool showExpireWhenUnused MEMBER m_showExpireWhenUnused NOTIFY changed)
    Q_PROPERTY(
        int colorizeLootStyleIndex READ colorizeLootStyleIndex WRITE setColorizeLootStyleIndex NOTIFY changed)
    Q_PROPERTY(QStringList colorizeLootStyleListModel READ colorizeLootStyleListModel NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

    // The entry of the combo box is the style itself: 0 none, 1 normal, 2 compact.
    int colorizeLootStyleIndex() const { return m_colorizeLootStyle; }
    // An index outside the list stores none.
    void setColorizeLootStyleIndex(int index);
    QStringList colorizeLootStyleListModel() const;

signals:
    void changed();

private:
    // The values before and after the one the page converts.
    static const std::vector<TOptionPageMember<TInterfaceQMLOptionsPage>> &membersBefore();
    static const std::vector<TOptionPageMember<TInterfaceQMLOptionsPage>> &membersAfter();

    bool m_highlightMouseTarget = true;
    bool m_systemCursor = false;
    bool m_animatedMouseCursor = true;
    bool m_bigMouseCursor = false;
    bool m_showCooldownBar = true;
    bool m_showLinkCopyWarning = true;
    bool m_showExpireInInventory = true;
    bool m_showExpireInContainers = false;
    bool m_showExpireWhenUnused = true;
    int m_colorizeLootStyle = 1;
};

} // namespace dravo::config
