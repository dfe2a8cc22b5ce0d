/*
 * Follows text from an input field to the copy action that is published for it. The text copy
 * controller reads the properties of a field, publishes its selected text and, for a cut, also
 * removes the selection from the field. The link warning controller holds a requested text until
 * its message dialog is answered, then publishes it as trusted or forgets it. Both fixtures record
 * the published actions as pairs of type and text, and the tests judge the controllers by these
 * pairs.
 */
#include "TFakeTextInput.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/textcopy/TLinkCopyWarningDialogController.h"
#include "gamewindow/textcopy/TTextCopyController.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>
#include <memory>

namespace {

using dravo::input::IGameAction;
using dravo::input::TGameActionCopyTextToClipboard;
// The copy action's type and text.
using TCopy = std::pair<dravo::input::EGameActionType, QString>;
// A copy or cut from a field is published with the first type; the second marks a text the user
// has confirmed in the link warning.
constexpr auto Checked = dravo::input::EGameActionType::CopyTextToClipboard;
constexpr auto Trusted = dravo::input::EGameActionType::CopyTrustedTextToClipboard;

class TextCopyTest : public ::testing::Test {
protected:
    TextCopyTest()
    {
        QObject::connect(
            &m_controller, &dravo::gamewindow::TTextCopyController::publishGameAction, [this](auto pAction) {
                // The signal hands over a general action, and the text can be read only through
                // the copy action's own type.
                const auto pCopy = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pAction);
                m_copies.emplace_back(pCopy->getActionType(), pCopy->getText());
            });
    }

    dravo::gamewindow::TTextCopyController m_controller;
    std::vector<TCopy> m_copies;
};

TEST_F(TextCopyTest, CutAndCopyFollowTheFieldsKind)
{
    // The first three members describe the field, the last two say whether a cut and a copy are
    // expected to publish an action.
    struct Case {
        bool hasSelection;
        int echoMode;
        bool readOnly;
        bool cuts;
        bool copies;
    };
    // Each later row changes one property of the first: echo mode 2 stops both operations,
    // read-only stops the cut alone, and a missing selection stops both.
    const std::vector<Case> cases = {
        { true, 0, false, true, true },
        { true, 2, false, false, false }, // a password field
        { true, 0, true, false, true }, // read-only
        { false, 0, false, false, false },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        TFakeTextInput field(c.hasSelection, c.echoMode, c.readOnly);
        // Text and range are set even in the case without a selection, so there the hasSelection
        // flag alone has to prevent the copy.
        field.setProperty("selectedText", QStringLiteral("platinum"));
        field.setProperty("selectionStart", 2);
        field.setProperty("selectionEnd", 10);

        m_copies.clear();
        m_controller.copyFromTextInputQmlItemIfPossible(&field);
        EXPECT_EQ(m_copies.size(), c.copies ? 1u : 0u) << "case " << i;
        EXPECT_TRUE(field.calls.isEmpty()) << "copying leaves the text alone";

        // The copy's action is dropped here so that the next count belongs to the cut alone.
        m_copies.clear();
        m_controller.cutFromTextInputQmlItemIfPossible(&field);
        EXPECT_EQ(m_copies.size(), c.cuts ? 1u : 0u) << "case " << i;
        // The order matters: the range 2 to 10, the eight letters of the selected text, is removed
        // first and the selection is dropped after it.
        EXPECT_EQ(field.calls, (c.cuts ? QStringList { "remove 2 10", "deselect" } : QStringList()))
            << "case " << i;
        if (c.cuts) {
            EXPECT_EQ(m_copies.front(), TCopy(Checked, QStringLiteral("platinum")));
        }
    }
}

// Qt Quick's text inputs say what is selected only by their selected text.
TEST_F(TextCopyTest, QtQuickTextInputsAreCopiedAndCutByTheirSelection)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nTextInput { text: \"silver and gold\" }\n", QUrl());
    std::unique_ptr<QObject> pField(component.create());
    ASSERT_NE(pField, nullptr) << component.errorString().toStdString();

    m_controller.copyFromTextInputQmlItemIfPossible(pField.get());
    EXPECT_TRUE(m_copies.empty()) << "nothing is selected";
    // The range 0 to 6 covers "silver". The method is called by name because the field is held as
    // a plain QObject.
    QMetaObject::invokeMethod(pField.get(), "select", Q_ARG(int, 0), Q_ARG(int, 6));
    m_controller.copyFromTextInputQmlItemIfPossible(pField.get());
    m_controller.cutFromTextInputQmlItemIfPossible(pField.get());
    // One entry comes from the copy and one from the cut; the attempt without a selection added
    // none.
    EXPECT_EQ(m_copies,
        (std::vector<TCopy> {
            { Checked, QStringLiteral("silver") }, { Checked, QStringLiteral("silver") } }));
    // Six letters are cut from "silver and gold", and the blank that followed them stays in front.
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral(" and gold"));
}

class LinkCopyWarningTest : public ::testing::Test {
protected:
    LinkCopyWarningTest()
    {
        QObject::connect(&m_warning, &dravo::gamewindow::TLinkCopyWarningDialogController::publishGameAction,
            [this](auto pAction) {
                const auto pCopy = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pAction);
                m_copies.emplace_back(pCopy->getActionType(), pCopy->getText());
            });
    }
    // Sends the text as a request for confirmation, which the controller keeps as pending until
    // its dialog is answered.
    void request(const char *text)
    {
        m_warning.handleGameAction(
            std::make_shared<dravo::input::TGameActionRequestConformationForCopyingTextToClipboard>(
                QString::fromLatin1(text)));
    }

    dravo::gamewindow::TLinkCopyWarningDialogController m_warning { nullptr, nullptr };
    std::vector<TCopy> m_copies;
};

TEST_F(LinkCopyWarningTest, YesCopiesTheLastTextAsTrusted)
{
    request("see http://first.example");
    // The second request arrives while the first is unanswered and replaces it, so one answer
    // leads to one copy.
    request("see http://second.example");
    EXPECT_EQ(m_warning.messageDialog().caption(), QStringLiteral("link_copy_warning_caption"));
    // The return key is the yes. It publishes the pending text under the trusted type and leaves
    // nothing pending.
    m_warning.messageDialog().onDialogReturnKeyPressed();
    EXPECT_EQ(m_copies, (std::vector<TCopy> { { Trusted, QStringLiteral("see http://second.example") } }));
    EXPECT_TRUE(m_warning.pendingText().isEmpty());
}

TEST_F(LinkCopyWarningTest, NoOrEscapeCopiesNothingAndForgets)
{
    request("http://example.invalid");
    // Escape is the no: the pending text goes without an action being published.
    m_warning.messageDialog().onDialogEscapeKeyPressed();
    EXPECT_TRUE(m_copies.empty());
    EXPECT_TRUE(m_warning.pendingText().isEmpty());

    // A plain copy action goes through the same handler and must not become a pending text.
    m_warning.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(
        dravo::input::EGameActionType::CopyTextToClipboard, QStringLiteral("plain")));
    EXPECT_TRUE(m_warning.pendingText().isEmpty()) << "only the request for confirmation is its business";
}

} // namespace
