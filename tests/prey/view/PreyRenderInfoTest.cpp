/*
 * Checks what a single slot's render info offers to a view: texts, icons, progress values, list
 * models and the signals its clicks raise. A render info is built from one slot of the prey
 * storage and the clock, and the tests then change the storage or move the clock and read the info
 * again without rebuilding it. One test loads a small QML object to prove that the enumerations
 * and the click method work from there. Another one feeds the monster list model directly, without
 * a slot.
 */
#include "PreyViewFixture.h"
#include "input/gameactions/FeatureGameActions.h"
#include "prey/view/PreyViewQmlTypeRegistration.h"
#include "prey/view/TPreyRenderInfo.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

namespace {

using dravo::prey::EPreyAutomaticExtendType;
using dravo::prey::EPreyBonusType;
using dravo::prey::EPreyUnlockOption;
using dravo::prey::TPreyMonsterListModel;
using dravo::prey::TPreyRenderInfo;

using PreyRenderInfoTest = PreyViewFixture;

TEST_F(PreyRenderInfoTest, TimesReadAsTheirTexts)
{
    // Stands between a long text and its short form within one string, so a view can choose the
    // one that fits.
    const QChar separator(0x9c);
    const std::vector<std::pair<std::int64_t, QString>> freeRerolls {
        { 0,
            QStringLiteral("prey_list_reroll_is_free") + separator +
                QStringLiteral("prey_list_reroll_is_free_short") },
        { 60,
            QStringLiteral("time_less_than_one_minute") + separator +
                QStringLiteral("time_less_than_one_minute_short") },
        { 61, QStringLiteral("00:01") },
        { 3725, QStringLiteral("01:02") },
    };
    // The limit lies between 60 and 61 seconds: 60 still reads as less than a minute, 61 as 00:01.
    // Seconds are dropped, so 3725, which is 1 hour, 2 minutes and 5 seconds, reads 01:02.
    for (const auto &[seconds, text] : freeRerolls)
        EXPECT_EQ(TPreyRenderInfo::formatTimeUntilFreeListReroll(seconds), text) << seconds;

    auto info = std::make_unique<TPreyRenderInfo>(m_pPreyStorage->getPreyData()[0], m_pClock);
    // The remaining time has a different limit from the free reroll: 60 seconds already read 00:01
    // here, only 59 is less than a minute, and 0 gives an empty text.
    for (const auto &[seconds, text] : { std::pair<std::int64_t, const char *> { 0, "" },
             { 59, "time_less_than_one_minute" }, { 60, "00:01" }, { 7200, "02:00" } }) {
        m_pPreyStorage->setTimeLeft(0, seconds);
        EXPECT_EQ(info->timeLeft(), QString::fromLatin1(text)) << seconds;
    }
    // Still uses the 7200 seconds left by the loop's last round, which count as the full time.
    EXPECT_DOUBLE_EQ(info->timeLeftProgress(), 1.0);

    EXPECT_TRUE(info->hasFreeListReroll()) << "no reroll time is free";
    m_pPreyStorage->setTimeUntilFreeListReroll(0, 7200);
    EXPECT_FALSE(info->hasFreeListReroll());
    EXPECT_EQ(info->timeToFreeListReroll(), QStringLiteral("02:00"));
    // The same 7200 seconds are only a tenth here, so the reroll time is measured against 72000
    // seconds and not against the 7200 of the remaining time.
    EXPECT_DOUBLE_EQ(info->timeToFreeListRerollProgress(), 0.1);
    // The clock counts in milliseconds. Moving it by the whole waiting time makes the reroll free
    // without any further call to the storage.
    m_pClock->now += 7200 * 1000;
    EXPECT_TRUE(info->hasFreeListReroll()) << "the session's clock decides";
}

TEST_F(PreyRenderInfoTest, TheBonusShowsItsGradeIconAndTexts)
{
    auto info = std::make_unique<TPreyRenderInfo>(m_pPreyStorage->getPreyData()[1], m_pClock);
    // A slot without a bonus still has a text, an icon and ten hollow stars to show, so a view
    // needs no case of its own for it.
    EXPECT_EQ(info->bonusValueText(), QStringLiteral("+??%"));
    EXPECT_EQ(info->bonusIcon(), QStringLiteral("/images/prey-bonus-none.png"));
    EXPECT_EQ(info->bonusTypeText(), QStringLiteral("prey_bonus_type_name_none"));
    EXPECT_EQ(info->preyDescription(), QStringLiteral("prey_bonus_description_name_none"));
    EXPECT_EQ(info->bonusGradeText(), QString(10, QChar(0x2606)));

    // The numbers are the bonus value, shown as +25%, and the grade, shown as ten filled stars.
    m_pPreyStorage->setActive(1, EPreyBonusType::ImprovedLoot, 25, 10, { QStringLiteral("Rat"), nullptr });
    EXPECT_TRUE(info->isActive());
    EXPECT_EQ(info->bonusValueText(), QStringLiteral("+25%"));
    EXPECT_EQ(info->bonusIconSmall(), QStringLiteral("/images/prey-bonus-improved-loot-small.png"));
    EXPECT_EQ(info->bonusGradeText(), QString(10, QChar(0x2605)));
    EXPECT_EQ(info->monsterName(), QStringLiteral("Rat"));
}

TEST_F(PreyRenderInfoTest, TheRacesToChooseFromAreFilteredAndTheHuntedComeFirst)
{
    // Built before the storage receives any races, so the model has to follow the changes made
    // afterwards.
    auto info = std::make_unique<TPreyRenderInfo>(m_pPreyStorage->getPreyData()[2], m_pClock);
    m_pPreyStorage->setHuntingTaskRaces({ RatRace });
    // Deliberately unsorted: the rat, which has a hunting task, moves from third place to the
    // front, and the others follow by name.
    m_pPreyStorage->setListSelection(2, { DragonRace, DemonRace, RatRace, DragonLordRace });
    const auto *pModel = static_cast<QAbstractItemModel *>(info->bestiarySelectionModel());
    const auto names = [pModel] {
        QStringList shown;
        for (int row = 0; row < pModel->rowCount(); ++row)
            shown << pModel->index(row, 0).data(Qt::UserRole + 2).toString();
        return shown;
    };
    EXPECT_EQ(names(), (QStringList { "Rat", "Demon", "Dragon", "Dragon Lord" })) << "the hunted rat first";
    // Case does not matter. Being hunted does not exempt the rat from the filter, so it disappears
    // together with the demon.
    for (const char *filter : { "DRA", "dra" }) {
        info->setMonsterRacesFilter(QString::fromLatin1(filter));
        EXPECT_EQ(names(), (QStringList { "Dragon", "Dragon Lord" })) << filter;
    }
    // An empty filter lets all four races through again.
    info->setMonsterRacesFilter(QString());
    EXPECT_EQ(names().size(), 4);
}

// A new offer of as many monsters updates the grid in place: only the cells
// whose monster differs.
TEST_F(PreyRenderInfoTest, ANewOfferReportsOnlyTheMonstersThatDiffer)
{
    TPreyMonsterListModel monsters;
    const auto names = [&monsters] {
        QStringList shown;
        for (int row = 0; row < monsters.rowCount(); ++row)
            shown << monsters.index(row, 0).data(monsters.roleNames().key("monsterName")).toString();
        return shown;
    };
    monsters.setMonsters({ { QStringLiteral("Rat"), nullptr }, { QStringLiteral("Wolf"), nullptr } });
    ASSERT_EQ(names(), (QStringList { "Rat", "Wolf" }));

    // Attached after the first filling, so only the two later offers are recorded.
    QSignalSpy changed(&monsters, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&monsters, &QAbstractItemModel::modelReset);
    // The length stays at two and only the second name differs, so a single change spanning row 1
    // is expected.
    monsters.setMonsters({ { QStringLiteral("Rat"), nullptr }, { QStringLiteral("Bear"), nullptr } });
    EXPECT_EQ(names(), (QStringList { "Rat", "Bear" }));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);

    monsters.setMonsters({ { QStringLiteral("Bear"), nullptr } });
    EXPECT_EQ(names(), (QStringList { "Bear" })) << "a shorter offer drops the rows it lacks";
    // Covers both later offers: the replacement and the shortening from two rows to one must each
    // do without a model reset.
    EXPECT_EQ(reset.count(), 0);
}

// The slot's grid follows the storage's offer.
TEST_F(PreyRenderInfoTest, TheGridShowsTheStoragesOffer)
{
    auto info = std::make_unique<TPreyRenderInfo>(m_pPreyStorage->getPreyData()[0], m_pClock);
    // Fetched once, before any offer exists. The same model has to show the offer of two and then
    // that of one, because a view keeps its binding to it.
    const QAbstractItemModel *pMonsters = info->listRerollData();
    m_pPreyStorage->setSelection(
        0, { { QStringLiteral("Rat"), nullptr }, { QStringLiteral("Wolf"), nullptr } });
    ASSERT_EQ(pMonsters->rowCount(), 2);
    m_pPreyStorage->setSelection(0, { { QStringLiteral("Bear"), nullptr } });
    ASSERT_EQ(pMonsters->rowCount(), 1);
    EXPECT_EQ(pMonsters->index(0, 0).data(TPreyMonsterListModel::MonsterNameRole).toString(),
        QStringLiteral("Bear"));
}

TEST_F(PreyRenderInfoTest, ClicksBecomeRequestsOrActionsOfTheirOwnSlot)
{
    TPreyRenderInfo info(m_pPreyStorage->getPreyData()[2], m_pClock);
    QSignalSpy published(&info, &TPreyRenderInfo::publishGameAction);
    std::vector<std::pair<int, dravo::prey::EPreyAutomaticExtendType>> extensions;
    // Collects the one click that is passed on as a request; it does not appear among the
    // published actions.
    QObject::connect(&info, &TPreyRenderInfo::requestChangeAutoExtendType,
        [&extensions](std::uint8_t slot, dravo::prey::EPreyAutomaticExtendType type) {
            extensions.emplace_back(slot, type);
        });
    // The index is cut to 8 bits: 260 - 256 leaves 4.
    info.confirmGridPreyCreatureClicked(260);
    // The race is cut to 16 bits: 70000 - 65536 leaves 4464.
    info.confirmBestiaryPreyCreatureClicked(70000);
    info.unlockPermanentlyClicked();
    info.autoExtendPreydClicked(EPreyAutomaticExtendType::LockPrey);
    // Four clicks give three actions, since the automatic extension is only requested and left to
    // whoever listens to the signal.
    ASSERT_EQ(published.count(), 3);
    const auto pGrid = action<dravo::input::TGameActionSelectPreyMonsterFromList>(published, 0);
    // The helper returns null for an action of another type, so this check has to come before the
    // pointer is used.
    ASSERT_TRUE(pGrid);
    EXPECT_EQ(std::tuple(pGrid->getPreySlot(), pGrid->getValue()), std::tuple(2, 4)) << "the index in 8 bits";
    const auto pRace = action<dravo::input::TGameActionSelectPreyMonsterFromBestiary>(published, 1);
    ASSERT_TRUE(pRace);
    EXPECT_EQ(pRace->getValue(), 4464);
    const auto pStore = action<dravo::input::TGameActionOpenStore>(published, 2);
    ASSERT_TRUE(pStore);
    EXPECT_EQ(std::tuple(pStore->getValue().openAction, pStore->getValue().offerType), std::tuple(3, 0));
    EXPECT_EQ(extensions,
        (std::vector<std::pair<int, dravo::prey::EPreyAutomaticExtendType>> {
            { 2, dravo::prey::EPreyAutomaticExtendType::LockPrey } }));
}

// QML compares the slot's options with the storage's own enumerations, each
// under its name: "None" means a different number in each of them.
TEST_F(PreyRenderInfoTest, QmlReadsAndSendsTheOptionsByTheStoragesEnumerations)
{
    // Has to run before the component is compiled, as its import of the registered module would
    // fail otherwise.
    dravo::prey::registerPreyViewQmlTypes();
    TPreyRenderInfo info(m_pPreyStorage->getPreyData()[2], m_pClock);
    m_pPreyStorage->setLocked(2, EPreyUnlockOption::PremiumOrStore);
    m_pPreyStorage->setAutomaticExtendType(2, EPreyAutomaticExtendType::LockPrey);
    std::vector<EPreyAutomaticExtendType> requested;
    QObject::connect(&info, &TPreyRenderInfo::requestChangeAutoExtendType,
        [&requested](std::uint8_t, EPreyAutomaticExtendType type) { requested.push_back(type); });

    // Declared ahead of the component and the view, so it is destroyed after both of them.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import com.veltrak.qmlcomponents 1.0
        QtObject {
            property QtObject info
            readonly property bool premiumOrStore: info.unlockOption === PreyEnums.EPreyUnlockOption.PremiumOrStore
            readonly property bool locking: info.automaticPreyExtendType === PreyEnums.EPreyAutomaticExtendType.LockPrey
            readonly property var names: [PreyEnums.EPreyUnlockOption.None, PreyEnums.EPreyAutomaticExtendType.None,
                PreyEnums.EPreyBonusType.None, PreyEnums.EPreyHuntingTaskState.Finished]
            function stopExtending() { info.autoExtendPreydClicked(PreyEnums.EPreyAutomaticExtendType.None) }
            function reroll() { info.autoExtendPreydClicked(PreyEnums.EPreyAutomaticExtendType.BonusReroll) }
        })",
        QUrl());
    // Hands over the render info as an initial property, so it is set before the bindings that
    // read it are evaluated. Setting it after creation would let them run on a null object first.
    const std::unique_ptr<QObject> pView(
        component.createWithInitialProperties({ { "info", QVariant::fromValue<QObject *>(&info) } }));
    ASSERT_TRUE(pView) << component.errorString().toStdString();
    EXPECT_TRUE(pView->property("premiumOrStore").toBool());
    EXPECT_TRUE(pView->property("locking").toBool());
    // None is 2, 0 and 4 in the three enumerations and Finished is 5. Names mixed up between
    // enumerations would therefore show as wrong numbers.
    EXPECT_EQ(pView->property("names").toList(), (QVariantList { 2, 0, 4, 5 }));
    // The QML functions are called by name, and the requests have to arrive in the order of the
    // calls.
    QMetaObject::invokeMethod(pView.get(), "stopExtending");
    QMetaObject::invokeMethod(pView.get(), "reroll");
    EXPECT_EQ(requested,
        (std::vector<EPreyAutomaticExtendType> {
            EPreyAutomaticExtendType::None, EPreyAutomaticExtendType::BonusReroll }));
}

TEST_F(PreyRenderInfoTest, ARenderInfoNeedsItsSlot)
{
    // Written out instead of using a throw macro so that the message can be compared too. An
    // exception of another type is not caught here and fails the test as well.
    try {
        TPreyRenderInfo(nullptr, m_pClock);
        ADD_FAILURE() << "made without a slot";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "PreyRenderInfo created without PreyData");
    }
}

} // namespace
