/*
 * Answers a request for a tutorial hint by looking up its caption and picture in a fixed table and
 * putting them on screen. handleGameAction is the entry: it picks the QML file, fills the texts,
 * announces them, and then creates and shows the dialog. The QML side reads the texts through
 * properties that share one change signal, and can close the dialog through requestClose. The QML
 * file must be chosen before createDialog, which builds from whatever file was set last.
 */
#include "tutorial/view/TTutorialHintDialogController.h"

#include "input/gameactions/TGameActionValue.h"

#include <array>

namespace dravo::tutorial {

const char *const TTutorialHintDialogController::HintDialogUrl = "qrc:/qml/TutorialHintDialog.qml";
const char *const TTutorialHintDialogController::WelcomePopupUrl = "qrc:/qml/BrinmoorTutorialPopup.qml";

namespace {

// A caption's translation id, resolved with qtTrId when the hint is shown, and the path of its
// picture.
struct THint {
    const char *captionID;
    const char *imagePath;
};

// By hint id from 1; the vocation changes and arrivals take the four
// character classes in the order knight, paladin, sorcerer, druid. The
// welcome popup shows no picture, but it carries the first one.
constexpr std::array<THint, 10> Hints { {
    { "tutorialhintdialog_caption_alternative_controls", "/images/tutorial/hint_01_alternativecontrols.png" },
    { "tutorialhintdialog_caption_welcome_to_brinmoor", "/images/tutorial/hint_01_alternativecontrols.png" },
    { "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_vocationchange_knight.png" },
    { "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_vocationchange_paladin.png" },
    { "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_vocationchange_sorcerer.png" },
    { "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_vocationchange_druid.png" },
    { "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_arrival_knight.png" },
    { "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_arrival_paladin.png" },
    { "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_arrival_sorcerer.png" },
    { "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_arrival_druid.png" },
} };

} // namespace

TTutorialHintDialogController::TTutorialHintDialogController(
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QQuickItem *pMapWindowPane)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
    , m_pMapWindowPane(pMapWindowPane)
{
}

TTutorialHintDialogController::~TTutorialHintDialogController() = default;

void TTutorialHintDialogController::setCaption(const QString &caption)
{
    // An unchanged caption sends no signal, so writing the same value back from a binding ends
    // here.
    if (caption == m_Caption)
        return;
    m_Caption = caption;
    emit displayDataChanged();
}

void TTutorialHintDialogController::setImagePath(const QString &imagePath)
{
    if (imagePath == m_ImagePath)
        return;
    m_ImagePath = imagePath;
    emit displayDataChanged();
}

void TTutorialHintDialogController::createDialog()
{
    createDialogItem(m_QmlFile);
}

void TTutorialHintDialogController::requestClose()
{
    closeDialog();
}

void TTutorialHintDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Actions of other types are passed over before any state is touched.
    const auto *pHint = dynamic_cast<const input::TGameActionShowTutorialHint *>(pGameAction.get());
    if (pHint == nullptr)
        return;
    // Set anew for each hint, or an ordinary hint after the welcome popup would still open the
    // popup's file.
    m_QmlFile = QUrl(QString::fromLatin1(HintDialogUrl));
    const std::int32_t hintID = pHint->getValue();
    if (hintID < 1 || hintID > static_cast<std::int32_t>(Hints.size())) {
        // An unknown hint forgets the texts but leaves an open dialog alone.
        m_Caption.clear();
        m_ImagePath.clear();
        return;
    }
    // Ids count from 1 and the table from 0: hint 3 reads entry 2, the knight's vocation change.
    const THint &hint = Hints[static_cast<std::size_t>(hintID - 1)];
    m_Caption = qtTrId(hint.captionID);
    m_ImagePath = QString::fromLatin1(hint.imagePath);
    if (hintID == WelcomeHintID) {
        // The popup is another view: an open hint dialog gives way to it.
        m_QmlFile = QUrl(QString::fromLatin1(WelcomePopupUrl));
        destroyDialog();
    }
    // The fields were written directly instead of through the setters, so this one signal covers
    // both caption and picture.
    emit displayDataChanged();
    createDialog();
    showDialog();
}

} // namespace dravo::tutorial
