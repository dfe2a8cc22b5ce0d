/*
 * Keeps a sparse map from bar number to first visible button and converts it to and from a JSON
 * object whose member names are the bar numbers in decimal.
 */
#include "config/actionbars/TActionBarOptions.h"

namespace dravo::config {
namespace {

const QString FirstVisibleButtonsKey = QStringLiteral("firstVisibleButtons");

} // namespace

QString TActionBarOptions::getConfigurationName() const
{
    return QStringLiteral("actionbars");
}

QJsonObject TActionBarOptions::saveConfiguration() const
{
    QJsonObject buttons;
    for (const auto &[actionBar, button] : m_firstVisibleButtons)
        buttons.insert(QString::number(actionBar), button);
    return QJsonObject { { FirstVisibleButtonsKey, buttons } };
}

void TActionBarOptions::loadConfiguration(const QJsonObject &configuration)
{
    const QJsonValue buttons = configuration.value(FirstVisibleButtonsKey);
    // Without the object, the positions held so far stay; with it, they are replaced as a whole.
    // Loading emits no change signal.
    if (!buttons.isObject())
        return;
    m_firstVisibleButtons.clear();
    const QJsonObject buttonsObject = buttons.toObject();
    // A name that is no number converts to 0 and so sets bar 0; the name "300" lands on bar 44. A
    // value that is no whole number becomes 0.
    for (auto it = buttonsObject.begin(); it != buttonsObject.end(); ++it) {
        // Bar numbers are bytes; a name beyond 255 wraps like the stored byte did.
        const auto actionBar = static_cast<std::uint8_t>(it.key().toInt());
        m_firstVisibleButtons[actionBar] = it.value().toInt(0);
    }
}

std::int32_t TActionBarOptions::getFirstVisibleButton(std::uint8_t actionBar) const
{
    const auto entry = m_firstVisibleButtons.find(actionBar);
    return entry == m_firstVisibleButtons.end() ? 0 : entry->second;
}

void TActionBarOptions::setFirstVisibleButton(std::uint8_t actionBar, std::int32_t button)
{
    const auto entry = m_firstVisibleButtons.find(actionBar);
    // Setting the stored value again emits nothing, while a bar's first entry emits even for
    // button 0.
    if (entry != m_firstVisibleButtons.end() && entry->second == button)
        return;
    m_firstVisibleButtons[actionBar] = button;
    emit configurationChangedFromUserInput();
}

} // namespace dravo::config
