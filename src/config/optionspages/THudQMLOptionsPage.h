/*
 * Declares the page for the displays over the player and creatures and for the status bar and
 * panel. QML reads and writes the fields directly through MEMBER properties, whose generated
 * setters emit changed when a value differs. The fields are a working copy, carried from and to
 * the options by readOptions and writeOptions.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace dravo::config {

// The heads-up display over the player and over creatures, the status bar and the status panel.
class THudQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool playerHudEnabled MEMBER m_playerHudEnabled NOTIFY changed)
    Q_PROPERTY(bool playerHudShowBars MEMBER m_playerHudShowBars NOTIFY changed)
    Q_PROPERTY(bool playerHudShowArcs MEMBER m_playerHudShowArcs NOTIFY changed)
    Q_PROPERTY(double playerHudArcDistance MEMBER m_playerHudArcDistance NOTIFY changed)
    Q_PROPERTY(double playerHudArcOpacity MEMBER m_playerHudArcOpacity NOTIFY changed)
    Q_PROPERTY(double playerHudArcHeight MEMBER m_playerHudArcHeight NOTIFY changed)
    Q_PROPERTY(int playerHudArcWidth MEMBER m_playerHudArcWidth NOTIFY changed)
    Q_PROPERTY(bool playerShowName MEMBER m_playerShowName NOTIFY changed)
    Q_PROPERTY(bool playerShowHealth MEMBER m_playerShowHealth NOTIFY changed)
    Q_PROPERTY(bool playerShowMana MEMBER m_playerShowMana NOTIFY changed)
    Q_PROPERTY(bool playerShowMarks MEMBER m_playerShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureHudEnabled MEMBER m_creatureHudEnabled NOTIFY changed)
    Q_PROPERTY(bool creatureShowName MEMBER m_creatureShowName NOTIFY changed)
    Q_PROPERTY(bool creatureShowHealth MEMBER m_creatureShowHealth NOTIFY changed)
    Q_PROPERTY(bool creatureShowMarks MEMBER m_creatureShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureNpcShowIcon MEMBER m_creatureNpcShowIcon NOTIFY changed)
    Q_PROPERTY(bool statusBarEnabled MEMBER m_statusBarEnabled NOTIFY changed)
    Q_PROPERTY(bool statusPanelEnabled MEMBER m_statusPanelEnabled NOTIFY changed)

public:
    // Overwrites all fields, so edits not yet written to the options are lost.
    void readOptions(const TClientOptions &options) override;
    // Stores the fields as they are, including the details of a display that is switched off.
    void writeOptions(TClientOptions &options) const override;

signals:
    void changed();

private:
    // Static because the rows name fields, not one page's values; the page to work on is passed
    // along with the table.
    static const std::vector<TOptionPageMember<THudQMLOptionsPage>> &members();

    // These initial values hold until the first readOptions. Switching this off leaves the flags
    // below untouched, so the player's selection is still there when it is switched on again.
    bool m_playerHudEnabled = true;
    bool m_playerHudShowBars = true;
    // Independent of the bars: the page allows both, either or neither.
    bool m_playerHudShowArcs = false;
    // The three arc values below are fractional and stored as QML sets them; this page applies no
    // range.
    double m_playerHudArcDistance = 0.25;
    double m_playerHudArcOpacity = 1.0;
    double m_playerHudArcHeight = 0.35;
    // A whole number, unlike the other arc measures, so a fraction set from QML does not survive.
    int m_playerHudArcWidth = 10;
    bool m_playerShowName = true;
    bool m_playerShowHealth = true;
    bool m_playerShowMana = true;
    bool m_playerShowMarks = true;
    bool m_creatureHudEnabled = true;
    bool m_creatureShowName = true;
    bool m_creatureShowHealth = true;
    bool m_creatureShowMarks = true;
    // Paired in the table with the option creatueShowNpcIcon, whose name orders its words
    // differently.
    bool m_creatureNpcShowIcon = true;
    bool m_statusBarEnabled = true;
    bool m_statusPanelEnabled = false;
};

} // namespace dravo::config
