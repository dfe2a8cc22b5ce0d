#pragma once

#include "config/clientoptions/EControlButton.h"
#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <QStringList>

#include <vector>

namespace dravo::config {

// Which buttons the button bar shows and in which order. QML names a button
// by its row in the list it stands in, never by its translated name, so two
// buttons whose names translate alike stay apart.
class TButtonBarQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(QStringList enabledButtons READ enabledButtons NOTIFY changed)
    Q_PROPERTY(QStringList disabledButtons READ disabledButtons NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

    QStringList enabledButtons() const;
    QStringList disabledButtons() const;
    const std::vector<EControlButton> &enabledButtonIds() const { return m_enabled; }
    const std::vector<EControlButton> &disabledButtonIds() const { return m_disabled; }

    // A row outside its list changes nothing.
    Q_INVOKABLE void enableButton(int DisabledRow);
    Q_INVOKABLE void disableButton(int EnabledRow);
    Q_INVOKABLE void moveEnabledButtonUp(int EnabledRow);
    Q_INVOKABLE void moveEnabledButtonDown(int EnabledRow);

signals:
    void changed();

private:
    // The disabled list sorted without repeats; no button both enabled and disabled.
    void normalise();
    void swapEnabled(int row, int otherRow);

    std::vector<EControlButton> m_enabled;
    std::vector<EControlButton> m_disabled;
};

} // namespace dravo::config
