// The outfit dialogs' views with their controllers: each mode of the
// select-outfit dialog offers its own settings and choices, and the podium,
// hireling and memorial dialogs load on the shared frame.
#include "client/ClientResources.h"
#include "game/outfits/TOutfitDialogData.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/protocol/GameProtocolValues.h"
#include "game/view/outfits/TConfigureCreaturePodiumDialogController.h"
#include "game/view/outfits/THirelingDialogControllers.h"
#include "game/view/outfits/TOutfitMemorialDialogController.h"
#include "game/view/outfits/TSelectOutfitDialogController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using dravo::game::TSelectOutfitDialogController;
using dravo::game::TSelectOutfitDialogData;

// One row of the table: the mode and the choices put into the request, followed by what the view
// must then show.
struct TOutfitViewCase {
    const char *name;
    int mode;
    bool withMounts;
    bool withSummons;
    // The option types offered: 0 outfits, 1 mounts, 2 summons, 3 presets.
    QVariantList optionTypes;
    bool okVisible;
    bool mountShown;
    bool mountEnabled;
};

// GoogleTest finds this by the type of its argument and prints the row's name in messages instead
// of its raw bytes.
void PrintTo(const TOutfitViewCase &row, std::ostream *pOut)
{
    *pOut << row.name;
}

class OutfitDialogViewTest : public ::testing::TestWithParam<TOutfitViewCase> {
protected:
    void SetUp() override
    {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
        // Set before the controller is connected, so that a lookup made while connecting already
        // gets this storage.
        ON_CALL(*m_pSession, getOutfitDialogStorage()).WillByDefault(::testing::Return(m_pStorage));
        m_Controller.connectToGameSession(m_pSession);
    }

    // Puts a request into the storage and then tells the controller to show the dialog. The call
    // carries no data, so the request has to be in place first.
    void open(const TOutfitViewCase &row)
    {
        auto pRequest = std::make_shared<TSelectOutfitDialogData>();
        pRequest->dialogMode = row.mode;
        // The same for every row, so where mountShown is true it comes from the mode and not from
        // the request.
        pRequest->isMounted = false;
        pRequest->outfitId = 128;
        pRequest->outfits = { { 128, "Citizen", 0, 3, dravo::game::OutfitTypeOwned } };
        // Without the flag the list stays empty, which is how a row describes a player who has no
        // mounts to choose from.
        if (row.withMounts)
            pRequest->mounts = { { 21, "Rat", 0, dravo::game::OutfitTypeOwned } };
        if (row.withSummons)
            pRequest->summons = { { 27, "Wolf", 0, dravo::game::OutfitTypeOwned } };
        m_pStorage->m_pSelectOutfitDialogData = pRequest;
        m_Controller.onShowSelectOutfitDialog();
    }

    // Reads a property of the view by name. A QML property holding a script array can arrive
    // wrapped in a QJSValue, which toList() would not open, so it is turned into a plain variant
    // first; other values pass unchanged. The dialog item must exist.
    QVariant viewValue(const char *name) const
    {
        const QVariant value = m_Controller.dialogItem()->property(name);
        return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    }

    // Gives null if the view has no such object, and the callers use the result without asking, so
    // a renamed setting in the QML would crash the test.
    QObject *setting(const char *name) const { return viewValue(name).value<QObject *>(); }

    // The engine and the parent item are declared before the controller that holds pointers to
    // them, so they outlive it.
    QQmlEngine m_Engine;
    QQuickItem m_DialogParent;
    std::shared_ptr<dravo::game::TOutfitDialogStorage> m_pStorage =
        std::make_shared<dravo::game::TOutfitDialogStorage>();
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    TSelectOutfitDialogController m_Controller { nullptr, nullptr, &m_Engine, &m_DialogParent };
};

TEST_P(OutfitDialogViewTest, EachModeOffersItsChoicesAndSettings)
{
    const TOutfitViewCase &row = GetParam();
    open(row);
    // Fatal, because viewValue() goes straight through this pointer.
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    // The remaining values are read once, without waiting, so the view must have finished setting
    // itself up by here.
    EXPECT_EVENTUALLY(viewValue("initialised").toBool());
    EXPECT_EQ(viewValue("optionTypes").toList(), row.optionTypes);
    EXPECT_EQ(viewValue("okVisible").toBool(), row.okVisible);
    EXPECT_EQ(setting("showMount")->property("value").toBool(), row.mountShown);
    EXPECT_EQ(setting("showMount")->property("enabled").toBool(), row.mountEnabled);
    // Holds for the rows without summons, such as TryMount. The rows with summons state no
    // expectation for this setting.
    if (!row.withSummons) {
        EXPECT_FALSE(setting("showSummon")->property("value").toBool());
        EXPECT_FALSE(setting("showSummon")->property("enabled").toBool());
    }
    // The request's own outfit is owned: it can be confirmed.
    EXPECT_EVENTUALLY(viewValue("canConfirm").toBool());
}

// The rows show that the mode can narrow what the request holds: mode 3 gets mounts and summons
// but offers outfits alone, and mode 6 drops the summons. In mode 2 the mount is shown although
// the request is not mounted, its switch is locked and there is no OK button. The names become
// parts of test names, so they may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, OutfitDialogViewTest,
    ::testing::Values(TOutfitViewCase { "SelectOutfit", 0, true, true, { 0, 1, 2, 3 }, true, false, true },
        TOutfitViewCase {
            "SelectOutfitWithoutMountsAndSummons", 0, false, false, { 0, 3 }, true, false, false },
        TOutfitViewCase { "TryMount", 2, true, false, { 0, 1 }, false, true, false },
        TOutfitViewCase { "HirelingSelectOutfit", 3, true, true, { 0 }, true, false, true },
        TOutfitViewCase { "ConfigureShowOffSocket", 6, true, true, { 0, 1, 3 }, true, false, true }),
    [](const testing::TestParamInfo<TOutfitViewCase> &info) { return std::string(info.param.name); });

// These dialogs are opened without a game session, so the fixture prepares just the resources and
// QML types their views load from.
class OutfitSideDialogViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
    }

    QQmlEngine m_Engine;
    QQuickItem m_DialogParent;
};

TEST_F(OutfitSideDialogViewTest, PodiumHirelingAndMemorialViewsLoadWithTheirControllers)
{
    dravo::game::TConfigureCreaturePodiumDialogController podium(
        nullptr, nullptr, &m_Engine, &m_DialogParent);
    dravo::game::THirelingConfigurationDialogController hireling(&m_Engine, &m_DialogParent);
    dravo::game::TOutfitMemorialDialogController memorial(&m_Engine, &m_DialogParent);
    // Going through the common base class puts all three through the same steps: create, check,
    // close.
    for (dravo::gamewindow::TDialogControllerBase *pController :
        std::initializer_list<dravo::gamewindow::TDialogControllerBase *> { &podium, &hireling, &memorial }) {
        pController->createDialog();
        ASSERT_NE(pController->dialogItem(), nullptr);
        // The view must hold the very controller that made it, so the pointers are compared.
        EXPECT_EQ(pController->dialogItem()->property("controller").value<QObject *>(), pController);
        pController->closeDialog();
    }

    // With the golden outfit's one-add-on owners only, the token tab has nobody.
    dravo::game::TOutfitMemorialData data;
    // The other owner lists stay empty, so a grade without owners must leave no heading behind in
    // the text.
    data.oneAddonGoldenOutfitOwners = QStringList { "Tomas Ashdown" };
    // The memorial was closed in the loop above, so this also shows that a closed dialog can be
    // opened again.
    memorial.showOutfitMemorialDialog(data);
    auto *pText = memorial.dialogItem()->findChild<QObject *>(QStringLiteral("outfitMemorialText"));
    ASSERT_NE(pText, nullptr);
    // Copied now, because the same text item shows another tab's text further down.
    const QString golden = pText->property("text").toString();
    // Without a catalogue the texts are their ids: the header, then only the
    // one-add-on grade with its list.
    EXPECT_EQ(golden.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        (QStringList { "outfitmemorial_goldenoutfit_header", "outfitmemorial_goldenoutfit_oneaddonoutfit",
            "outfitmemorial_list_entry" }))
        << golden.toStdString();
    // Switching the tab changes the text of the item already found; no new lookup is needed.
    memorial.dialogItem()->setProperty("tab", 1);
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("outfitmemorial_tokenoutfit_noowner"));
}

} // namespace
