#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/THotkeyActionSetting.h"

#include <QColor>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <memory>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}

namespace dravo::options {

// One row of the hotkeys page: what a binding does and the two keys shown
// for it. The page owns the rows and rebuilds them whole; a row only keeps
// its own setting, keys and icon.
class TDravoHotkeyActionSettingQmlWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString firstHotkeyText READ firstHotkeyText NOTIFY changed)
    Q_PROPERTY(QString secondHotkeyText READ secondHotkeyText NOTIFY changed)
    Q_PROPERTY(QString chatText READ chatText WRITE setChatText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool isChatText READ isChatText NOTIFY changed)
    Q_PROPERTY(bool isUseObject READ isUseObject NOTIFY changed)
    Q_PROPERTY(bool isUseWithObject READ isUseWithObject NOTIFY changed)
    Q_PROPERTY(bool isStaticAction READ isStaticAction NOTIFY changed)
    Q_PROPERTY(int useObjectType READ useObjectType WRITE setUseObjectType NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ smartModeEnabled WRITE setSmartModeEnabled NOTIFY changed)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY changed)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ sendAutomatically WRITE setSendAutomatically NOTIFY changed)
    Q_PROPERTY(uint objectID READ objectID NOTIFY changed)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY changed)
    Q_PROPERTY(int liquidType READ liquidType NOTIFY changed)
    Q_PROPERTY(int hookDirection READ hookDirection NOTIFY changed)

public:
    explicit TDravoHotkeyActionSettingQmlWrapper(
        config::THotkeyActionSetting setting, QKeySequence firstKey = QKeySequence());
    ~TDravoHotkeyActionSettingQmlWrapper() override;

    const config::THotkeyActionSetting &actionSetting() const { return m_setting; }
    void setActionSetting(const config::THotkeyActionSetting &setting);
    // The icon of an object row; none for other rows or without a session.
    void setObject(const appearances::TObjectAppearanceInstanceTypeID &objectType,
        std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance);

    const QKeySequence &firstKey() const { return m_firstKey; }
    const QKeySequence &secondKey() const { return m_secondKey; }
    void setFirstKey(const QKeySequence &key);
    void setSecondKey(const QKeySequence &key);
    // Takes the key off the row, from whichever column holds it.
    void removeKey(const QKeySequence &key);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    QString firstHotkeyText() const;
    QString secondHotkeyText() const;
    const QString &chatText() const { return m_setting.chatText; }
    void setChatText(const QString &text);
    bool isEmpty() const { return m_setting.isEmpty(); }
    bool isChatText() const { return !m_setting.chatText.isEmpty(); }
    bool isUseObject() const { return m_setting.useObject != 0; }
    bool isUseWithObject() const { return m_setting.useType != config::EHotkeyUseObjectType::Use; }
    bool isStaticAction() const { return !m_setting.action.isEmpty(); }
    // A use outside the known ones reads as a plain use.
    int useObjectType() const;
    void setUseObjectType(int useType);
    bool canHaveSmartMode() const { return m_canHaveSmartMode; }
    bool smartModeEnabled() const { return m_setting.equipSmartMode; }
    void setSmartModeEnabled(bool enabled);
    // Kept with the setting: sorting and filtering read it for every row.
    const QString &descriptionText() const { return m_descriptionText; }
    QColor descriptionColor() const;
    bool sendAutomatically() const { return m_setting.sendAutomatically; }
    void setSendAutomatically(bool send);
    uint objectID() const;
    uint objectCount() const { return m_pObject ? 1 : 0; }
    int liquidType() const;
    int hookDirection() const;

signals:
    void changed();

private:
    void changeSetting(const config::THotkeyActionSetting &setting);

    config::THotkeyActionSetting m_setting;
    QString m_descriptionText;
    appearances::TObjectAppearanceInstanceTypeID m_objectType;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pObject;
    QKeySequence m_firstKey;
    QKeySequence m_secondKey;
    bool m_canHaveSmartMode = false;
    bool m_visible = true;
};

// The shown text of a key: its native text, with Backtab shown as the Tab
// key it is pressed with.
QString hotkeyDisplayText(const QKeySequence &key);

} // namespace dravo::options
