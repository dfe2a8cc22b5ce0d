/*
 * Offers the control settings to QML in the form the page shows them, which for some differs from
 * the stored form. Schemes are kept as values but read and set as list positions, and the stack
 * dragging switch is the opposite of its member. The other settings are bound directly to their
 * members, and changed announces them all.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <QStringList>

#include <vector>

namespace dravo::config {

// The mouse and keyboard controls: the control and loot schemes, shown as
// positions in their lists, the keyboard delay, the keys that turn the
// character, and whether dragging a stack moves all of it.
class TControlsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(QStringList controlSchemeListModel READ controlSchemeListModel CONSTANT)
    Q_PROPERTY(QStringList lootSchemeListModel READ lootSchemeListModel CONSTANT)
    Q_PROPERTY(int defaultKeyboardDelayMillis READ defaultKeyboardDelayMillis CONSTANT)
    Q_PROPERTY(bool useDefaultKeyboardDelay MEMBER m_useDefaultKeyboardDelay NOTIFY changed)
    Q_PROPERTY(int keyboardDelayMillis MEMBER m_keyboardDelayMillis NOTIFY changed)
    Q_PROPERTY(bool rotateWithAlt MEMBER m_rotateWithAlt NOTIFY changed)
    Q_PROPERTY(bool rotateWithCtrl MEMBER m_rotateWithCtrl NOTIFY changed)
    Q_PROPERTY(bool rotateWithShift MEMBER m_rotateWithShift NOTIFY changed)
    Q_PROPERTY(int controlSchemeIndex READ controlSchemeIndex WRITE setControlSchemeIndex NOTIFY changed)
    Q_PROPERTY(int lootSchemeIndex READ lootSchemeIndex WRITE setLootSchemeIndex NOTIFY changed)
    Q_PROPERTY(bool ctrlToDragStacks READ ctrlToDragStacks WRITE setCtrlToDragStacks NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

    // Declared CONSTANT to QML, so a binding does not ask for the list again when changed is
    // emitted.
    QStringList controlSchemeListModel() const;
    QStringList lootSchemeListModel() const;
    // The same number as the initial m_keyboardDelayMillis. That member can be edited, while this
    // value stays fixed; keep the two equal if the default changes.
    int defaultKeyboardDelayMillis() const { return 250; }
    // A position outside the list is ignored.
    int controlSchemeIndex() const;
    void setControlSchemeIndex(int index);
    int lootSchemeIndex() const;
    void setLootSchemeIndex(int index);
    // Shows the stored option the other way round: with m_dragMovesAll at its initial true, this
    // is false.
    bool ctrlToDragStacks() const { return !m_dragMovesAll; }
    void setCtrlToDragStacks(bool ask);
    bool anyRotationKey() const { return m_rotateWithAlt || m_rotateWithCtrl || m_rotateWithShift; }
    bool rotateWithAlt() const { return m_rotateWithAlt; }
    bool rotateWithCtrl() const { return m_rotateWithCtrl; }
    bool rotateWithShift() const { return m_rotateWithShift; }

signals:
    void changed();

private:
    static const std::vector<TOptionPageMember<TControlsQMLOptionsPage>> &members();

    // A scheme value and not a position in the list; controlSchemeIndex looks up the position to
    // show.
    int m_controlScheme = 3;
    int m_lootScheme = 0;
    // Setting this leaves m_keyboardDelayMillis as it is, so a delay chosen by the user is kept
    // while the default is in use.
    bool m_useDefaultKeyboardDelay = true;
    int m_keyboardDelayMillis = 250;
    bool m_rotateWithAlt = false;
    bool m_rotateWithCtrl = true;
    bool m_rotateWithShift = false;
    bool m_dragMovesAll = true;
};

} // namespace dravo::config
