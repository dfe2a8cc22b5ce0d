#pragma once

#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}

namespace dravo::game {

// Everything one opening of the edit-text dialog shows.
struct TEditTextContent {
    QString caption;
    QString description;
    QString text;
    bool editable = false;
    std::size_t maximumLength = 0;
    std::shared_ptr<appearances::TObjectAppearanceInstance> pObject;
    bool showPhishingWarning = false;
    bool showRecentlyTradedWarning = false;
    bool showReportButton = false;
};

// What the edit-text dialog binds to. The values are constant for one
// opening: the controller re-creates the dialog item whenever they change.
class TEditTextUIData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString dialogCaption READ dialogCaption CONSTANT FINAL)
    Q_PROPERTY(QString editDescription READ editDescription CONSTANT FINAL)
    Q_PROPERTY(QString editText READ editText CONSTANT FINAL)
    Q_PROPERTY(bool textIsEditable READ textIsEditable CONSTANT FINAL)
    Q_PROPERTY(bool textWrapsAnywhere READ textWrapsAnywhere CONSTANT FINAL)
    Q_PROPERTY(int maximumEditTextLength READ maximumEditTextLength CONSTANT FINAL)
    Q_PROPERTY(bool hasDisplaySprite READ hasDisplaySprite CONSTANT FINAL)
    Q_PROPERTY(uint objectID READ objectID CONSTANT FINAL)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT FINAL)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ
            liquidType CONSTANT FINAL)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT FINAL)
    Q_PROPERTY(bool showPhishingWarning READ showPhishingWarning CONSTANT FINAL)
    Q_PROPERTY(bool showRecentlyTradedWarning READ showRecentlyTradedWarning CONSTANT FINAL)
    Q_PROPERTY(bool showReportButton READ showReportButton CONSTANT FINAL)

public:
    using QObject::QObject;
    ~TEditTextUIData() override;

    void setContent(TEditTextContent content);
    // Lets go of the shown object once the dialog is gone.
    void releaseObject();

    QString dialogCaption() const { return m_Content.caption; }
    QString editDescription() const;
    QString editText() const { return m_Content.text; }
    bool textIsEditable() const { return m_Content.editable; }
    // The text is edited and sent back whole, however long; a run without
    // blanks longer than a word is broken anywhere, which stays cheap.
    bool textWrapsAnywhere() const { return m_TextWrapsAnywhere; }
    // The server's length, clamped to what the text area can take.
    int maximumEditTextLength() const;
    bool hasDisplaySprite() const { return objectID() != 0; }
    uint objectID() const;
    uint objectCount() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    bool showPhishingWarning() const { return m_Content.showPhishingWarning; }
    bool showRecentlyTradedWarning() const { return m_Content.showRecentlyTradedWarning; }
    bool showReportButton() const { return m_Content.showReportButton; }
    const std::shared_ptr<appearances::TObjectAppearanceInstance> &object() const
    {
        return m_Content.pObject;
    }

private:
    TEditTextContent m_Content;
    bool m_TextWrapsAnywhere = false;
};

} // namespace dravo::game
