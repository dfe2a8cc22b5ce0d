// The interface's push button is heard when it is pressed, with the mouse or
// the keyboard, and still does what its owner asks of it.
#include "input/gameactions/FeatureGameActions.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/services/TSoundHelperService.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

using dravo::qmlcomponents::TSoundHelperService;

// Reads the spy's recorded emissions in order and keeps the numeric effect ids. An emission that
// is no sound trigger, or whose sound is of another kind, adds nothing, so the result can be
// shorter than the spy's own count.
std::vector<std::uint32_t> soundsOf(const QSignalSpy &published)
{
    std::vector<std::uint32_t> sounds;
    for (const QList<QVariant> &arguments : published) {
        // A variant holding another type yields a null pointer here; the cast below then gives
        // null too and the entry is skipped.
        const auto pAction = arguments.at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
        const auto *pTrigger = dynamic_cast<const dravo::input::TGameActionSoundTrigger *>(pAction.get());
        if (pTrigger == nullptr)
            continue;
        // The cast to a reference throws if the action carries another type, so a changed payload
        // fails the test instead of passing as silence.
        const auto &data = std::any_cast<const dravo::sound::TSoundTriggerData &>(pTrigger->getValue());
        if (const auto *pSound = std::get_if<dravo::sound::TNumericSound>(&data))
            sounds.push_back(pSound->numericSoundEffectID);
    }
    return sounds;
}

TEST(DravoButtonTest, APressIsHeardOnceAndTheClickStillReachesItsOwner)
{
    // The spy stores the signal's argument in a QVariant, which needs the pointer type known to
    // the meta-type system.
    qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "import \"qrc:/qmlcomponents\"\n"
                      "DravoButton { property int clicks: 0; width: 80; height: 30; text: \"OK\";"
                      " focus: true; onClicked: ++clicks }\n",
        QUrl(QStringLiteral("qrc:/test/DravoButtonTest.qml")));
    std::unique_ptr<QQuickItem> pButton(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(pButton, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(100, 50);
    // This sets only the visual parent; the unique_ptr still owns the button. It sits at the
    // window's origin with 80 x 30, so the point (40, 15) used below is its centre.
    pButton->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.requestActivate();
    // The space key further down reaches the button only while it has the active focus.
    pButton->forceActiveFocus();

    // Listening starts after the window is shown and focused, so the counts below begin at zero
    // with the press.
    QSignalSpy published(TSoundHelperService::instance().get(), &TSoundHelperService::publishGameAction);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 15));
    EXPECT_EQ(soundsOf(published), std::vector<std::uint32_t> { TSoundHelperService::BUTTON_PRESS })
        << "heard on the press, not first on the release";
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 15));
    EXPECT_EQ(pButton->property("clicks").toInt(), 1);
    // This counts every published action, not only sounds, so a release that published something
    // else would fail as well.
    EXPECT_EQ(published.count(), 1) << "the release is silent";

    // A key click is a press and a release, so the clicks go from 1 to 2.
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(pButton->property("clicks").toInt(), 2);
    EXPECT_EQ(soundsOf(published),
        (std::vector<std::uint32_t> { TSoundHelperService::BUTTON_PRESS, TSoundHelperService::BUTTON_PRESS }))
        << "a key press is heard as well";
}

} // namespace
