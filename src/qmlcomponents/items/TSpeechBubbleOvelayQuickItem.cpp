#include "qmlcomponents/items/TSpeechBubbleOvelayQuickItem.h"

#include "qmlcomponents/items/TSpeechBubbleController.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/textoverlay/TTextOverlayRecord.h"
#include "renderer/textoverlay/TextOverlayLayout.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>

namespace dravo::worldmap {

const char *const TSpeechBubbleOvelayQuickItem::TemplateUrl = "qrc:/qmlcomponents/SpeechBubbleTemplate.qml";

TSpeechBubbleOvelayQuickItem::TSpeechBubbleOvelayQuickItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TSpeechBubbleOvelayQuickItem::~TSpeechBubbleOvelayQuickItem()
{
    // The controllers hand their items back before the overlay's children go.
    m_AllControllers.clear();
}

void TSpeechBubbleOvelayQuickItem::setProviders(
    std::shared_ptr<ITextOverlaySource> pSource, std::shared_ptr<renderer::TWorldMapCamera> pCamera)
{
    m_pSource = std::move(pSource);
    m_pCamera = std::move(pCamera);
    if (m_pSource && m_pCamera)
        prepareComponent();
}

void TSpeechBubbleOvelayQuickItem::setComponent(QQmlComponent *pComponent)
{
    if (m_pComponent || !pComponent)
        return;
    m_pComponent = pComponent;
    prepareComponent();
}

const TSpeechBubbleController &TSpeechBubbleOvelayQuickItem::fixedController(int slot) const
{
    return *m_FixedTexts.at(static_cast<std::size_t>(slot));
}

void TSpeechBubbleOvelayQuickItem::componentComplete()
{
    QQuickItem::componentComplete();
    prepareComponent();
}

void TSpeechBubbleOvelayQuickItem::prepareComponent()
{
    if (m_ComponentReady || m_Disabled)
        return;
    // A broken template must not take the map down with it: the texts are
    // switched off and the reason is logged.
    if (!m_pComponent) {
        QQmlEngine *pEngine = qmlEngine(this);
        if (!pEngine)
            return;
        m_pComponent = new QQmlComponent(
            pEngine, QUrl(QString::fromLatin1(TemplateUrl)), QQmlComponent::PreferSynchronous, this);
    }
    if (m_pComponent->isError()) {
        qWarning() << "The texts over the map are off:" << m_pComponent->errorString();
        m_Disabled = true;
        return;
    }
    // The texts' items wait for a session's texts: the start screen shows
    // none, and without an incubation controller they would be made at once.
    if (!m_pComponent->isReady() || !m_pSource || !m_pCamera)
        return;
    for (auto &pFixed : m_FixedTexts)
        pFixed = createSpeechBubbleController();
    m_ComponentReady = true;
}

TSpeechBubbleController *TSpeechBubbleOvelayQuickItem::createSpeechBubbleController()
{
    auto pIncubator = std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous);
    m_pComponent->create(*pIncubator);
    auto pController = std::make_unique<TSpeechBubbleController>(std::move(pIncubator), this);
    pController->setColors(Qt::white, Qt::black);
    pController->setHtmlText(true);
    pController->setMaximumWidth(m_MaximumWidth);
    m_AllControllers.push_back(std::move(pController));
    return m_AllControllers.back().get();
}

void TSpeechBubbleOvelayQuickItem::setCreatureHudHeight(int height)
{
    height = std::max(0, height);
    if (height == m_CreatureHudHeight)
        return;
    m_CreatureHudHeight = height;
    emit creatureHudHeightChanged();
}

void TSpeechBubbleOvelayQuickItem::triggerUpdate()
{
    updateTextOverlays();
}

void TSpeechBubbleOvelayQuickItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    updateTextOverlays();
}

void TSpeechBubbleOvelayQuickItem::anchorAbove(
    TSpeechBubbleController &controller, const TTextOverlayRecord &record) const
{
    const QPoint pixel = m_pCamera->subfieldToPixel(record.mapPosition);
    const QSize size = controller.calculatedSize();
    // The speaker's name and bars hang over the top of its field: the text
    // goes above them.
    controller.setAnchor(QPoint(static_cast<int>(std::floor(pixel.x() - size.width() / 2.0)),
        pixel.y() - m_CreatureHudHeight - size.height()));
}

void TSpeechBubbleOvelayQuickItem::showRecords(const std::vector<TTextOverlayRecord> &records,
    std::vector<TSpeechBubbleController *> &controllers, bool forcePlainText)
{
    for (TSpeechBubbleController *pController : controllers)
        pController->setHidden();
    while (controllers.size() < records.size())
        controllers.push_back(createSpeechBubbleController());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TTextOverlayRecord &record = records[i];
        controllers[i]->setText(record.shown, record.text, record.color, record.isHtml && !forcePlainText);
        anchorAbove(*controllers[i], record);
    }
}

void TSpeechBubbleOvelayQuickItem::updateTextOverlays()
{
    if (!m_pSource || !m_pCamera || !m_ComponentReady)
        return;
    try {
        for (const TTextOverlayRecord &record : m_pSource->takeChangedFixedTexts()) {
            if (record.slotKind >= 0 && record.slotKind < FixedTextCount)
                m_FixedTexts[static_cast<std::size_t>(record.slotKind)]->setText(
                    record.shown, record.text, record.color, record.isHtml);
        }
        // The characters' texts arrive as rich text that the source has made
        // safe; speech bubbles come as players typed them and are always shown
        // as the characters they are.
        showRecords(m_pSource->positionedTexts(), m_PositionedTexts, false);
        showRecords(m_pSource->speechBubbles(), m_SpeechBubbles, true);
        layoutTextOverlays();
    } catch (const std::exception &error) {
        // Runs from the frame callback: a fault here must not reach the event loop.
        qCritical() << "The texts over the map could not be updated:" << error.what();
    }
}

void TSpeechBubbleOvelayQuickItem::layoutTextOverlays()
{
    const double overlayWidth = width();
    const double overlayHeight = height();
    const auto centredX = [&](const QSize &size) {
        return static_cast<int>(std::floor(overlayWidth / 2 - size.width() / 2.0));
    };
    const auto anchorFixed = [&](int slot, double y) {
        TSpeechBubbleController &controller = *m_FixedTexts[static_cast<std::size_t>(slot)];
        controller.setAnchor(QPoint(centredX(controller.calculatedSize()), static_cast<int>(std::floor(y))));
    };
    const auto fixedHeight = [&](int slot) {
        return m_FixedTexts[static_cast<std::size_t>(slot)]->calculatedSize().height();
    };
    anchorFixed(0, overlayHeight - fixedHeight(0) - m_Margin);
    // The message in the middle, a look at a sign say, ends above the own
    // character's name and bars over the middle field, as the texts hanging
    // over a field do: it lay on the name.
    const double halfField = 16.0 * m_pCamera->scaleFactor();
    anchorFixed(1, overlayHeight / 2 - halfField - m_CreatureHudHeight - fixedHeight(1));
    anchorFixed(2, overlayHeight / 2);
    anchorFixed(3, overlayHeight / 4 - fixedHeight(3));

    std::vector<TTextOverlayBox> boxes;
    std::vector<TSpeechBubbleController *> boxControllers;
    for (const auto &pController : m_AllControllers) {
        pController->adoptIncubatedItem();
        if (pController->isHidden()) {
            pController->setVisible(false);
            continue;
        }
        const QSize size = pController->calculatedSize();
        const bool fixed =
            std::find(m_FixedTexts.cbegin(), m_FixedTexts.cend(), pController.get()) != m_FixedTexts.cend();
        boxes.push_back(
            { static_cast<double>(pController->anchor().x()), static_cast<double>(pController->anchor().y()),
                static_cast<double>(size.width()), static_cast<double>(size.height()), !fixed });
        boxControllers.push_back(pController.get());
    }
    if (overlayWidth > 0 && overlayHeight > 0)
        layoutTextOverlayBoxes(boxes, size().toSize(), MaximumRelaxationPasses, m_CreatureNames);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxControllers[i]->setPosition(
            QPoint(static_cast<int>(std::floor(boxes[i].x)), static_cast<int>(std::floor(boxes[i].y))));
        boxControllers[i]->setVisible(true);
    }
}

} // namespace dravo::worldmap
