#pragma once

#include <QObject>
#include <qqml.h>

namespace dravo::qmlcomponents {

// How the controls' shared tooltip reads the ToolTip.text of the item that
// says it ("SharedToolTip.textFormat: Text.StyledText"): a Text.textFormat
// value, plain text unless said. Only a text whose markup is the client's
// own, every text of data in it escaped, is shown so.
class TSharedToolTipAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(int textFormat READ textFormat WRITE setTextFormat NOTIFY textFormatChanged)

public:
    explicit TSharedToolTipAttached(QObject *pItem);

    int textFormat() const { return m_TextFormat; }
    void setTextFormat(int format);

    // The format the item says, plain text for an item that says none.
    static int textFormatOf(QObject *pItem);

signals:
    void textFormatChanged();

private:
    int m_TextFormat = Qt::PlainText;
};

// The name QML attaches the format under ("SharedToolTip"); never made.
class TSharedToolTip : public QObject {
    Q_OBJECT

public:
    static TSharedToolTipAttached *qmlAttachedProperties(QObject *pItem);
};

} // namespace dravo::qmlcomponents

QML_DECLARE_TYPEINFO(dravo::qmlcomponents::TSharedToolTip, QML_HAS_ATTACHED_PROPERTIES)
