#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}

namespace dravo::game {

// What the edit-text dialog shows: the text being edited, whether it may be
// reported, and the object the text belongs to.
class TEditTextUIData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString editText READ editText WRITE setEditText NOTIFY editTextChanged)
    Q_PROPERTY(bool showReportButton READ showReportButton NOTIFY showReportButtonChanged)

public:
    using QObject::QObject;
    ~TEditTextUIData() override;

    QString editText() const { return m_EditText; }
    void setEditText(const QString &text);
    bool showReportButton() const { return m_ShowReportButton; }
    void setShowReportButton(bool show);
    const std::shared_ptr<appearances::TObjectAppearanceInstance> &appearanceInstance() const
    {
        return m_pAppearanceInstance;
    }
    void setAppearanceInstance(std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance);

signals:
    void editTextChanged();
    void showReportButtonChanged();

private:
    QString m_EditText;
    bool m_ShowReportButton = false;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pAppearanceInstance;
};

} // namespace dravo::game
