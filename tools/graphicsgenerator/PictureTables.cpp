/*
 * Supplies the data from which the generator draws its placeholder pictures, as lists of single
 * badges and of strips. A badge entry joins an output path, a pixel size, a colour and a pointer
 * to a function that returns a unit-cell path, while a strip entry describes a row of equal cells
 * by cell size, count and style. The fixed badge tables are copied into one list by
 * badgePictures(), which then adds the entries whose names follow a pattern. Strips need no
 * assembly, so stripPictures() hands out the stored list itself. Nothing is drawn or written here,
 * and the tables are constant, so calls leave no state behind.
 */
#include "PictureTables.h"

#include <iterator>

namespace dravo::graphicsgenerator {

namespace {

// The store's own pictures: flags, arrows, navigation and button icons,
// the store button with its indicators and the premium panel's parts.
const TBadgePicture StoreIcons[] = {
    { "images/store-flag-new.png", { 24, 24 }, QColor(0x44, 0xad, 0x25), pictograms::star },
    { "images/store-flag-sale.png", { 24, 24 }, QColor(0xff, 0x4d, 0x4d), pictograms::tag },
    { "images/store-flag-expires.png", { 24, 24 }, QColor(0xf0, 0xc0, 0x40), pictograms::hourglass },
    { "images/button-featured-offers-left.png", { 20, 40 }, QColor(0x50, 0x50, 0x58), pictograms::arrowLeft },
    { "images/button-featured-offers-left-highlight.png", { 20, 40 }, QColor(0x80, 0x80, 0x90),
        pictograms::arrowLeft },
    { "images/button-featured-offers-right.png", { 20, 40 }, QColor(0x50, 0x50, 0x58),
        pictograms::arrowRight },
    { "images/button-featured-offers-right-highlight.png", { 20, 40 }, QColor(0x80, 0x80, 0x90),
        pictograms::arrowRight },
    { "images/icon-store-home.png", { 13, 13 }, QColor(0x70, 0x90, 0x50), pictograms::house },
    { "images/icon-store-search-result.png", { 13, 13 }, QColor(0x50, 0x70, 0x90), pictograms::magnifier },
    { "images/icon-arrow7x7-down.png", { 7, 7 }, QColor(0xc0, 0xc0, 0xc0), pictograms::arrowDown },
    { "images/icon-arrow7x7-right.png", { 7, 7 }, QColor(0xc0, 0xc0, 0xc0), pictograms::arrowRight },
    { "images/icon-search.png", { 16, 16 }, QColor(0x60, 0x60, 0x70), pictograms::magnifier },
    { "images/skin/classic/icon-transfercoins.png", { 16, 16 }, QColor(0x40, 0xa0, 0xe0),
        pictograms::transfer },
    { "images/icon-charactertrade.png", { 16, 16 }, QColor(0x90, 0x60, 0x30), pictograms::person },
    { "images/icon-dravostore.png", { 20, 20 }, QColor(0xe0, 0xa0, 0x20), pictograms::bag },
    { "images/button-store-new.png", { 12, 12 }, QColor(0x44, 0xad, 0x25), pictograms::star },
    { "images/button-store-sale.png", { 12, 12 }, QColor(0xff, 0x4d, 0x4d), pictograms::tag },
    { "images/dailyreward/icon-have-premium.png", { 16, 16 }, QColor(0xe0, 0xb0, 0x30), pictograms::crown },
    { "images/dailyreward/icon-get-premium.png", { 16, 16 }, QColor(0x70, 0x70, 0x70), pictograms::crown },
    { "images/icon-dailyrewarddone.png", { 16, 16 }, QColor(0x40, 0xa0, 0x40), pictograms::tick },
    { "images/icon-dailyrewardready.png", { 16, 16 }, QColor(0xe0, 0xb0, 0x30), pictograms::gift },
    { "images/icon-dailyrewarddeactivated.png", { 16, 16 }, QColor(0x60, 0x60, 0x60), pictograms::minus },
    // The reward wall's tiles: what a day's reward holds, an experience
    // boost, objects given, or a bag of objects to pick from.
    { "images/dailyreward/reward-xpboost.png", { 40, 40 }, QColor(0x40, 0x90, 0xd0), pictograms::arrowUp },
    { "images/dailyreward/reward-fixeditems.png", { 40, 40 }, QColor(0xc0, 0x80, 0x30), pictograms::gift },
    { "images/dailyreward/reward-pickitems.png", { 40, 40 }, QColor(0x70, 0x60, 0xb0), pictograms::bag },
    { "images/skin/classic/pic-premium.png", { 96, 40 }, QColor(0xb0, 0x90, 0x30), pictograms::crown },
    { "images/skin/classic/max-button-small-up.png", { 9, 9 }, QColor(0x60, 0x60, 0x68), pictograms::plus },
    { "images/skin/classic/max-button-small-down.png", { 9, 9 }, QColor(0x40, 0x40, 0x48), pictograms::plus },
    { "images/skin/classic/max-button-small-highlight-up.png", { 9, 9 }, QColor(0x80, 0x80, 0x88),
        pictograms::plus },
    { "images/skin/classic/max-button-small-highlight-down.png", { 9, 9 }, QColor(0x58, 0x58, 0x60),
        pictograms::plus },
    { "images/skin/classic/min-button-small-up.png", { 9, 9 }, QColor(0x60, 0x60, 0x68), pictograms::minus },
    { "images/skin/classic/min-button-small-down.png", { 9, 9 }, QColor(0x40, 0x40, 0x48),
        pictograms::minus },
};

// The sidebar widgets' title icons, 12 pixels like the battle list's.
const TBadgePicture WidgetTitleIcons[] = {
    { "images/skin/classic/icon-analyticsselector-widget.png", { 12, 12 }, QColor(0x50, 0x70, 0xa0),
        pictograms::lineChart },
    { "images/skin/classic/icon-bestiarytracker-widget.png", { 12, 12 }, QColor(0x70, 0x90, 0x40),
        pictograms::clawMarks },
    { "images/skin/classic/icon-bosscodextracker-widget.png", { 12, 12 }, QColor(0x90, 0x40, 0x40),
        pictograms::crown },
    { "images/skin/classic/icon-bosstracker-widget.png", { 12, 12 }, QColor(0xa0, 0x50, 0x30),
        pictograms::target },
    { "images/skin/classic/icon-questtracker-widget.png", { 12, 12 }, QColor(0x40, 0x90, 0x60),
        pictograms::tick },
    { "images/skin/classic/icon-defensiveanalyser-widget.png", { 12, 12 }, QColor(0x40, 0x60, 0x90),
        pictograms::shield },
    { "images/skin/classic/icon-huntingsessionanalyser-widget.png", { 12, 12 }, QColor(0x60, 0x80, 0x30),
        pictograms::clock },
    { "images/skin/classic/icon-impactanalyser-widget.png", { 12, 12 }, QColor(0xa0, 0x30, 0x30),
        pictograms::lightning },
    { "images/skin/classic/icon-imbuementtracker-widget.png", { 12, 12 }, QColor(0x50, 0x40, 0xa0),
        pictograms::gem },
    { "images/skin/classic/icon-loottracker-widget.png", { 12, 12 }, QColor(0xb0, 0x90, 0x30),
        pictograms::chest },
    { "images/skin/classic/icon-lootanalyser-widget.png", { 12, 12 }, QColor(0xc0, 0xa0, 0x30),
        pictograms::coins },
    { "images/skin/classic/icon-wasteanalyser-widget.png", { 12, 12 }, QColor(0x80, 0x50, 0x90),
        pictograms::flask },
    { "images/skin/classic/icon-partyhunt-widget.png", { 12, 12 }, QColor(0x30, 0x90, 0x40),
        pictograms::twoPeople },
    { "images/skin/classic/icon-progressanalyser-widget.png", { 12, 12 }, QColor(0x30, 0x80, 0x80),
        pictograms::bars },
    { "images/skin/classic/icon-skills-widget.png", { 12, 12 }, QColor(0x60, 0x60, 0xa0), pictograms::bars },
    { "images/skin/classic/icon-spell-list-widget.png", { 12, 12 }, QColor(0x70, 0x40, 0xa0),
        pictograms::lightning },
    { "images/skin/classic/icon-trade.png", { 12, 12 }, QColor(0x90, 0x70, 0x30), pictograms::bag },
    { "images/icon-widget-search.png", { 12, 12 }, QColor(0x50, 0x60, 0x70), pictograms::magnifier },
    // The widget's context-menu button, pressed darker.
    { "images/skin/classic/button-contextmenu-12x12-idle.png", { 12, 12 }, QColor(0x60, 0x60, 0x68),
        pictograms::menu },
    { "images/skin/classic/button-contextmenu-12x12-pressed.png", { 12, 12 }, QColor(0x40, 0x40, 0x48),
        pictograms::menu },
    // The party hunt's rows: balance, damage and healing of each member.
    { "images/skin/classic/icon-balance.png", { 12, 12 }, QColor(0xb0, 0x90, 0x30), pictograms::coins },
    { "images/skin/classic/icon-damage.png", { 12, 12 }, QColor(0xb0, 0x30, 0x30), pictograms::sword },
    { "images/skin/classic/icon-healing.png", { 12, 12 }, QColor(0x30, 0xa0, 0x40), pictograms::heart },
};

// The cyclopedia's tabs, its character page and bosses.
const TBadgePicture CyclopediaIcons[] = {
    { "images/icon-cyclopedia-iteminfo.png", { 16, 16 }, QColor(0x80, 0x70, 0x50), pictograms::box },
    { "images/icon-cyclopedia-monsterinfo.png", { 16, 16 }, QColor(0x90, 0x40, 0x40), pictograms::paw },
    { "images/icon-cyclopedia-monsterbonusinfo.png", { 16, 16 }, QColor(0x40, 0x80, 0x50), pictograms::star },
    { "images/icon-cyclopedia-map.png", { 16, 16 }, QColor(0x40, 0x70, 0x90), pictograms::mapFold },
    { "images/icon-cyclopedia-houses.png", { 16, 16 }, QColor(0x90, 0x70, 0x40), pictograms::house },
    { "images/icon-cyclopedia-characterinfo.png", { 16, 16 }, QColor(0x50, 0x60, 0x90), pictograms::person },
    { "images/icon-cyclopedia-bosscodex.png", { 16, 16 }, QColor(0x70, 0x30, 0x50), pictograms::crown },
    { "images/icon-cyclopedia-bossslots.png", { 16, 16 }, QColor(0x50, 0x30, 0x70),
        pictograms::crownOverSlots },
    { "images/cyclopedia-hunting-session-premium.png", { 16, 16 }, QColor(0xe0, 0xb0, 0x30),
        pictograms::crown },
    { "images/icon-bosscodex-bane.png", { 16, 16 }, QColor(0x70, 0x80, 0x50), pictograms::skull },
    { "images/icon-bosscodex-archfoe.png", { 16, 16 }, QColor(0x90, 0x60, 0x30), pictograms::flame },
    { "images/icon-bosscodex-nemesis.png", { 16, 16 }, QColor(0xa0, 0x30, 0x30), pictograms::crossedSwords },
    { "images/icon-cooldown-finished.png", { 12, 12 }, QColor(0x40, 0xa0, 0x50), pictograms::tick },
    { "images/icon-cooldown-running.png", { 12, 12 }, QColor(0xa0, 0x40, 0x40), pictograms::hourglass },
    { "images/icon-imminentraid.png", { 16, 16 }, QColor(0xc0, 0x40, 0x30), pictograms::warning },
    { "images/icon-map-improvedrespawn.png", { 16, 16 }, QColor(0x40, 0xa0, 0x60), pictograms::refresh },
    { "images/unknownoutfit.png", { 64, 64 }, QColor(0x40, 0x44, 0x4c), pictograms::person },
};

// Buttons and marks of the dialogs: editing lists, the character trade,
// containers, the depot search and the blessings dialog.
// The skill-wheel dialog's tab, augmentation and summary icons.
const TBadgePicture SkillWheelIcons[] = {
    { "images/icon-skillwheel-large.png", { 16, 16 }, QColor(0x50, 0x80, 0xc0), pictograms::wheel },
    { "images/icon-store-16x10.png", { 16, 10 }, QColor(0xe0, 0xa0, 0x20), pictograms::bag },
    { "images/skillwheel/icon-gematelier.png", { 16, 16 }, QColor(0x90, 0x50, 0xb0), pictograms::gem },
    { "images/skillwheel/icon-fragmentworkshop.png", { 16, 16 }, QColor(0x60, 0xa0, 0x90),
        pictograms::anvil },
    { "images/skillwheel/icon-augmentation1-active.png", { 12, 12 }, QColor(0x40, 0xb0, 0x40),
        pictograms::onePip },
    { "images/skillwheel/icon-augmentation1-inactive.png", { 12, 12 }, QColor(0x50, 0x50, 0x50),
        pictograms::onePip },
    { "images/skillwheel/icon-augmentation2-active.png", { 12, 12 }, QColor(0x40, 0xb0, 0x40),
        pictograms::twoPips },
    { "images/skillwheel/icon-augmentation2-inactive.png", { 12, 12 }, QColor(0x50, 0x50, 0x50),
        pictograms::twoPips },
    { "images/skillwheel/icon-spelldamage.png", { 14, 14 }, QColor(0xc0, 0x40, 0x30), pictograms::flame },
    { "images/skillwheel/icon-cooldown-reduction.png", { 14, 14 }, QColor(0x40, 0x70, 0xc0),
        pictograms::clock },
    { "images/skillwheel/icon-crit.png", { 14, 14 }, QColor(0xd0, 0x90, 0x20), pictograms::target },
    // The gem atelier's sockets and the fragment workshop's grade circles.
    { "images/skillwheel/socket-gematelier.png", { 120, 120 }, QColor(0x30, 0x30, 0x38),
        pictograms::hexagon },
    { "images/skillwheel/backdrop_skillwheel_socket_active.png", { 34, 34 }, QColor(0x70, 0x60, 0x40),
        pictograms::hexagon },
    { "images/skillwheel/backdrop_skillwheel_socket_inactive.png", { 34, 34 }, QColor(0x40, 0x40, 0x40),
        pictograms::hexagon },
    { "images/skillwheel/marker_skillwheelsocket.png", { 34, 34 }, QColor(0xe0, 0xe0, 0xe0),
        pictograms::corners },
    { "images/skillwheel/icon-socketed.png", { 12, 12 }, QColor(0x40, 0xa0, 0xd0), pictograms::tick },
    { "images/skillwheel/backdrop_grades_circle_top.png", { 64, 64 }, QColor(0x38, 0x38, 0x40),
        pictograms::hexagon },
    { "images/skillwheel/backdrop_grades_circle_mid.png", { 64, 64 }, QColor(0x38, 0x38, 0x40),
        pictograms::hexagon },
    { "images/skillwheel/backdrop_grades_circle_bottom.png", { 64, 64 }, QColor(0x38, 0x38, 0x40),
        pictograms::hexagon },
    { "images/skillwheel/backdrop_grades_line.png", { 4, 32 }, QColor(0x38, 0x38, 0x40), nullptr },
};

// Pictures for list editing, containers, the depot, news, imbuing, the forge and small store
// buttons. Where two entries share a pictogram and a size, the colour alone tells them apart:
// icon-delete and icon-erase-small are both a 12-pixel trash can, one in 0xa03030 and one in
// 0x804040. The same goes for the premium and no-premium crowns and for the empty and filled large
// arrows, so keep such colours distinct when editing. Sizes need not be square, as the 66 by 20
// store buttons show.
const TBadgePicture DialogIcons[] = {
    { "images/icon-edit.png", { 12, 12 }, QColor(0x50, 0x70, 0x90), pictograms::pencil },
    { "images/icon-delete.png", { 12, 12 }, QColor(0xa0, 0x30, 0x30), pictograms::trash },
    { "images/icon-erase-small.png", { 12, 12 }, QColor(0x80, 0x40, 0x40), pictograms::trash },
    { "images/icon-exclamationmark.png", { 16, 16 }, QColor(0xd0, 0x90, 0x20), pictograms::warning },
    { "images/skin/classic/icon-add.png", { 16, 16 }, QColor(0x40, 0x90, 0x40), pictograms::plus },
    { "images/skin/classic/icon-add-small.png", { 12, 12 }, QColor(0x40, 0x90, 0x40), pictograms::plus },
    { "images/skin/classic/warning-triangle.png", { 16, 16 }, QColor(0xe0, 0xc0, 0x30), pictograms::warning },
    { "images/skin/classic/show-gui-help-orange.png", { 16, 16 }, QColor(0xe0, 0x80, 0x20),
        pictograms::bulb },
    { "images/edit-list-logo.png", { 32, 32 }, QColor(0x50, 0x60, 0x80), pictograms::pencil },
    { "images/icon-boxed.png", { 11, 11 }, QColor(0x90, 0x60, 0x30), pictograms::box },
    { "images/icon-loot-container.png", { 11, 11 }, QColor(0xd8, 0xb0, 0x50), pictograms::bag },
    { "images/icon-search-tiny.png", { 13, 13 }, QColor(0x50, 0x60, 0x70), pictograms::magnifier },
    { "images/icon-container-up.png", { 13, 13 }, QColor(0x50, 0x60, 0x70), pictograms::arrowUp },
    { "images/icon-refresh.png", { 16, 16 }, QColor(0x40, 0x80, 0x60), pictograms::refresh },
    { "images/icon-displayresults.png", { 16, 16 }, QColor(0x50, 0x60, 0x90), pictograms::menu },
    { "images/icon-depot.png", { 32, 32 }, QColor(0x80, 0x60, 0x40), pictograms::chest },
    // The news dialog's category tabs and the calendar's seasonal events.
    { "images/news/icon-news-game-content.png", { 16, 16 }, QColor(0x70, 0x90, 0x40), pictograms::sword },
    { "images/news/icon-news-client-features.png", { 16, 16 }, QColor(0x50, 0x70, 0xa0),
        pictograms::monitor },
    { "images/news/icon-news-useful-info.png", { 16, 16 }, QColor(0x40, 0x90, 0x90), pictograms::bulb },
    { "images/news/icon-news-major-updates.png", { 16, 16 }, QColor(0xc0, 0x80, 0x30), pictograms::star },
    { "images/news/icon-news-support.png", { 16, 16 }, QColor(0x90, 0x50, 0x90), pictograms::bubble },
    { "images/news/icon-seasonalevent.png", { 12, 12 }, QColor(0x40, 0xa0, 0x50), pictograms::leaf },
    { "images/icon-supplystash.png", { 32, 32 }, QColor(0x60, 0x80, 0x40), pictograms::box },
    { "images/icon-inbox.png", { 32, 32 }, QColor(0x40, 0x60, 0x90), pictograms::tray },
    { "images/premium/icon-banner-premium-16x16.png", { 16, 16 }, QColor(0xe0, 0xb0, 0x30),
        pictograms::crown },
    { "images/button-store-small-up.png", { 66, 20 }, QColor(0x44, 0xad, 0x25), pictograms::bag },
    { "images/button-store-small-down.png", { 66, 20 }, QColor(0x2a, 0x70, 0x18), pictograms::bag },
    { "images/imbuing/imbuing-icon-premium.png", { 16, 16 }, QColor(0xe0, 0xb0, 0x30), pictograms::crown },
    { "images/imbuing/imbuing-icon-nopremium.png", { 16, 16 }, QColor(0x70, 0x70, 0x70), pictograms::crown },
    // The imbuing dialog's slot buttons without an imbuement: room for one,
    // and a lock.
    { "images/imbuing/imbuing-slot-empty.png", { 60, 60 }, QColor(0x30, 0x40, 0x50),
        pictograms::emptySocket },
    { "images/imbuing/imbuing-slot-locked.png", { 60, 60 }, QColor(0x50, 0x30, 0x30), pictograms::lock },
    // The forge dialog's tabs and the result dialog's arrows, empty and filled.
    { "images/icon-fusion.png", { 16, 16 }, QColor(0xc0, 0x70, 0x20), pictograms::flame },
    { "images/icon-transfer.png", { 16, 16 }, QColor(0x30, 0x80, 0xc0), pictograms::transfer },
    { "images/icon-conversion.png", { 16, 16 }, QColor(0x80, 0x50, 0xa0), pictograms::refresh },
    { "images/icon-history.png", { 16, 16 }, QColor(0x60, 0x60, 0x60), pictograms::clock },
    // What a fusion or a transfer makes while nothing is chosen.
    { "images/icon-forge-unknown-object.png", { 32, 32 }, QColor(0x90, 0x90, 0x98),
        pictograms::questionMark },
    { "images/icon-arrow-rightlarge.png", { 32, 32 }, QColor(0x50, 0x60, 0x70), pictograms::arrowRight },
    { "images/icon-arrow-rightlarge-filled.png", { 32, 32 }, QColor(0xe0, 0xa0, 0x30),
        pictograms::arrowRight },
};

// The social dialog's tabs and the marks of its friend pages.
const TBadgePicture SocialIcons[] = {
    { "images/social/icon-findpartygroup.png", { 16, 16 }, QColor(0x50, 0x80, 0x60), pictograms::twoPeople },
    { "images/social/icon-createpartygroup.png", { 16, 16 }, QColor(0x60, 0x70, 0x40),
        pictograms::personPlus },
    { "images/social/icon-friends-friendlist.png", { 16, 16 }, QColor(0x40, 0x80, 0xa0), pictograms::heart },
    { "images/social/icon-friends-invites.png", { 16, 16 }, QColor(0x80, 0x60, 0xa0), pictograms::envelope },
    { "images/social/icon-friends-accountsearch.png", { 16, 16 }, QColor(0x60, 0x60, 0x80),
        pictograms::magnifier },
    { "images/social/icon-friends-badges.png", { 16, 16 }, QColor(0xb0, 0x90, 0x30), pictograms::trophy },
    { "images/social/icon-friends-configuration.png", { 16, 16 }, QColor(0x70, 0x70, 0x70), pictograms::eye },
    { "images/social/friend-badge-locked.png", { 32, 32 }, QColor(0x50, 0x50, 0x50), pictograms::lock },
};

// The minimap's own marks, drawn centred on their place; the house status
// is a strip of its three states (assigned 0 or 1, not yet known).
const TBadgePicture MapIcons[] = {
    { "images/icon-map-npc.png", { 11, 11 }, QColor(0x40, 0x90, 0xe0), pictograms::bubble },
    { "images/icon-map-passage-idle.png", { 11, 11 }, QColor(0x80, 0x80, 0x80), pictograms::stairs },
    { "images/icon-map-passage-selected.png", { 11, 11 }, QColor(0xe0, 0xd0, 0x40), pictograms::stairs },
    { "images/icon-map-pointofinterest.png", { 11, 11 }, QColor(0xa0, 0x50, 0xd0), pictograms::star },
    { "images/icon-raid.png", { 11, 11 }, QColor(0xd0, 0x30, 0x30), pictograms::skull },
    { "images/icon-map-player.png", { 11, 11 }, QColor(0xf0, 0xf0, 0xf0), pictograms::person },
};

// The prey dialog's and widget's pictures: its tabs, the placeholders of a
// slot without monster, the automatic extensions and the hunting-task tokens.
const TBadgePicture PreyIcons[] = {
    { "images/icon-prey-preycreature.png", { 16, 16 }, QColor(0x90, 0x40, 0x30), pictograms::paw },
    { "images/icon-prey-preythuntingtask.png", { 16, 16 }, QColor(0x40, 0x70, 0x30), pictograms::target },
    { "images/prey-noprey.png", { 64, 64 }, QColor(0x40, 0x40, 0x48), pictograms::paw },
    { "images/prey-noprey-small.png", { 20, 20 }, QColor(0x40, 0x40, 0x48), pictograms::paw },
    { "images/prey-auto-extend-disabled.png", { 12, 12 }, QColor(0x50, 0x50, 0x58), pictograms::minus },
    { "images/prey-auto-reroll-enabled.png", { 12, 12 }, QColor(0x40, 0xa0, 0x40), pictograms::refresh },
    { "images/prey-auto-reroll-enabled-failing.png", { 12, 12 }, QColor(0xc0, 0x40, 0x40),
        pictograms::refresh },
    { "images/prey-lock-prey-enabled.png", { 12, 12 }, QColor(0x40, 0xa0, 0x40), pictograms::lock },
    { "images/prey-lock-prey-enabled-failing.png", { 12, 12 }, QColor(0xc0, 0x40, 0x40), pictograms::lock },
    { "images/preyhuntingtask-tokens.png", { 12, 12 }, QColor(0xb0, 0x90, 0x30), pictograms::star },
    { "images/skin/classic/icon-prey-widget.png", { 12, 12 }, QColor(0x90, 0x40, 0x30), pictograms::paw },
};

// The prey bonuses, each in a large and a small picture.
const std::pair<const char *, pictograms::TPictogram> PreyBonuses[] = { { "damage-boost", pictograms::sword },
    { "damage-reduction", pictograms::shield }, { "improved-xp", pictograms::arrowUp },
    { "improved-loot", pictograms::chest }, { "none", pictograms::minus } };

// The English names of the damage types, lower case without spaces, as the
// resistance icons are named, each with what it is made of.
const std::pair<const char *, pictograms::TPictogram> DamageTypes[] = { { "physical", pictograms::sword },
    { "fire", pictograms::flame }, { "earth", pictograms::leaf }, { "energy", pictograms::lightning },
    { "ice", pictograms::snowflake }, { "holy", pictograms::sun }, { "death", pictograms::skull },
    { "healing", pictograms::heart }, { "drowning", pictograms::drop }, { "lifeleech", pictograms::drop },
    { "manadrain", pictograms::gem }, { "agony", pictograms::clawMarks } };

// A mod's grades, one to four diamonds.
const pictograms::TPictogram GradePips[] = { pictograms::onePip, pictograms::twoPips, pictograms::threePips,
    pictograms::fourPips };

// Shared by the grade strips below and by the loop in badgePictures() that makes one badge per
// grade. It must not exceed the number of entries in GradePips, because that loop indexes the
// array without a bounds check. With 4, the backdrop strip gets 2 * 4 = 8 cells, plain and
// highlighted, and the potential strip gets 4. A fifth grade therefore needs a fifth pictogram as
// well as a new value here.
constexpr int ModGradeCount = 4;
// The animation over a grade circle and the line below it.
constexpr int GradeAnimationFrames = 27;

// The number after the cell size is the count of cells, and it has to cover each value the strip
// is indexed by. An index that starts at 0 needs its highest value plus one, so spell icons 0 to
// 160 take 161 cells. The status flags add up as 29 conditions, 2 for the resting area, 1 for
// hunger and 9 stages, which makes 41. Strips that show the same things in several sizes, such as
// the spell icons, the tiers and the wheel's perks, carry equal counts, so change those together.
const std::vector<TStripPicture> StripPictures = {
    // The status panel's 9-pixel flags: 29 conditions, the resting area
    // without and with its bonus, hunger and the nine stages of rotten blood;
    // the six player-killer marks; the guild-war flag.
    { "images/creatures/player-state-flags.png", { 9, 9 }, 41, 37, ECellStyle::Filled },
    { "images/creatures/player-state-playerkiller-flags.png", { 9, 9 }, 6, 60, ECellStyle::Filled },
    { "images/creatures/player-state-guildwar-flag.png", { 9, 9 }, 1, 0, ECellStyle::Filled },
    // The 11-pixel ones over creatures and in the battle-list rows, one per
    // value the server can send: non-player categories, summons of the
    // character and of others, player-killer marks, party and guild flags,
    // and the two sets of other icons.
    { "images/creatures/hud/flags/speech.png", { 11, 11 }, 7, 45, ECellStyle::Filled },
    { "images/creatures/hud/flags/summon.png", { 11, 11 }, 2, 90, ECellStyle::Filled },
    { "images/creatures/hud/flags/playerkiller.png", { 11, 11 }, 6, 60, ECellStyle::Filled },
    { "images/creatures/hud/flags/party.png", { 11, 11 }, 11, 30, ECellStyle::Shield },
    { "images/creatures/hud/flags/guild.png", { 11, 11 }, 5, 70, ECellStyle::Shield },
    { "images/creatures/hud/flags/quests.png", { 11, 11 }, 7, 50, ECellStyle::Filled },
    { "images/creatures/hud/flags/modifications.png", { 11, 11 }, 7, 40, ECellStyle::Filled },
    // One icon per icon index of the spell table (0 to 160) in both sizes,
    // and one per spell group (0 to 10).
    { "images/spells/spell-icons-20x20.png", { 20, 20 }, 161, 13, ECellStyle::Filled },
    { "images/spells/spell-icons-32x32.png", { 32, 32 }, 161, 13, ECellStyle::Filled },
    { "images/spells/spellgroup-icons-20x20.png", { 20, 20 }, 11, 33, ECellStyle::Filled },
    // The VIP list's icons, 12 pixels, the 11 a VIP can be given.
    { "images/creatures/vip-icons.png", { 12, 12 }, 11, 33, ECellStyle::Filled },
    // One per blessing.
    { "images/blessings/blessings-icons.png", { 32, 32 }, 9, 41, ECellStyle::Filled },
    { "images/imbuing/imbuement-icons.png", { 32, 32 }, 64, 37, ECellStyle::Pictogram },
    // Left, right and middle button and the wheel.
    { "images/tutorial/tutorial-mouse-hint-icons.png", { 32, 32 }, 4, 83, ECellStyle::Filled },
    { "images/social/friend-badge-icons.png", { 16, 16 }, 32, 37, ECellStyle::Filled },
    { "images/passiveabilities/passiveability-icons-32x32.png", { 32, 32 }, 1, 0, ECellStyle::Filled },
    { "images/dailyreward/icon-restingareabonuseslevels.png", { 16, 16 }, 8, 43, ECellStyle::Pictogram },
    // Any bonus effect a byte can name, and the 21 classes after "none".
    { "images/monster-bonus-effects.png", { 16, 16 }, 256, 37, ECellStyle::Filled },
    { "images/monster-classifications.png", { 16, 16 }, 22, 47, ECellStyle::Filled },
    { "images/store-icons-inline.png", { 16, 16 }, 24, 43, ECellStyle::Filled },
    // One per floor.
    { "images/automap-indicator-maplayers.png", { 14, 14 }, 16, 23, ECellStyle::Filled },
    // The skills widget's 9-pixel icons, experience to fishing.
    { "images/icons-skills.png", { 9, 9 }, 9, 41, ECellStyle::Filled },
    // Laid under or over an object in a 34-pixel slot: one per loot-value
    // class, 1 to 5.
    { "images/containerslot-glowingborders.png", { 34, 34 }, 5, 37, ECellStyle::Rim },
    { "images/containerslot-coloredges.png", { 34, 34 }, 5, 37, ECellStyle::Rim },
    // The character trade's 9-pixel highlight categories 0 to 14.
    { "images/icons-charactertrade-highlights.png", { 9, 9 }, 15, 29, ECellStyle::Filled },
    // The upgrade tier in an object's corner: any tier a byte can name.
    { "images/tiers-strip.png", { 9, 9 }, 255, 37, ECellStyle::Filled },
    { "images/tiers-strip-big.png", { 18, 18 }, 255, 37, ECellStyle::Filled },
    { "images/icon-map-house-status.png", { 11, 11 }, 3, 120, ECellStyle::Filled },
    // The skill wheel: perks, gems (12 variants of each vocation), sockets
    // (vessel level, domain and socketed state), basic and supreme mods, mod
    // grades with their highlighted forms, and the grade animations.
    { "images/skillwheel/icons-skillwheel-smallperks.png", { 16, 16 }, 48, 37, ECellStyle::Filled },
    { "images/skillwheel/icons-skillwheel-mediumperks.png", { 32, 32 }, 48, 37, ECellStyle::Filled },
    { "images/skillwheel/icons-skillwheel-largeperks.png", { 48, 48 }, 48, 37, ECellStyle::Filled },
    { "images/skillwheel/icons-gematelier-gemvariants.png", { 32, 32 }, 48, 23, ECellStyle::Gem },
    { "images/skillwheel/icons-skillwheel-sockets.png", { 40, 40 }, 25, 43, ECellStyle::Rim },
    { "images/skillwheel/icons-gematelier-domainaffinity.png", { 16, 16 }, 4, 90, ECellStyle::Filled },
    { "images/skillwheel/icons-skillwheel-basicmods.png", { 16, 16 }, 49, 37, ECellStyle::Filled },
    { "images/skillwheel/icons-skillwheel-suprememods.png", { 16, 16 }, 76, 37, ECellStyle::Filled },
    { "images/skillwheel/backdrop_modgrades.png", { 16, 16 }, 2 * ModGradeCount, 43, ECellStyle::Filled },
    { "images/skillwheel/icons-modgrades-potential.png", { 16, 16 }, ModGradeCount, 83, ECellStyle::Rim },
    { "images/skillwheel/backdrop_grades_circle_bottom_anim.png", { 64, 64 }, GradeAnimationFrames, 41,
        ECellStyle::Rim },
    { "images/skillwheel/backdrop_grades_circle_mid_anim.png", { 64, 64 }, GradeAnimationFrames, 41,
        ECellStyle::Rim },
    { "images/skillwheel/backdrop_grades_circle_top_anim.png", { 64, 64 }, GradeAnimationFrames, 41,
        ECellStyle::Rim },
    { "images/skillwheel/backdrop_grades_line_anim.png", { 4, 32 }, GradeAnimationFrames, 41,
        ECellStyle::Filled },
};

// The team finder's marks of leaders, applications, invitations and editing.
const TBadgePicture TeamFinderIcons[] = {
    { "images/icon-leader.png", { 12, 12 }, QColor(0xd0, 0xa0, 0x30), pictograms::crown },
    { "images/icon-pending.png", { 12, 12 }, QColor(0xc0, 0xa0, 0x40), pictograms::hourglass },
    { "images/icon-invite.png", { 12, 12 }, QColor(0x40, 0x80, 0xc0), pictograms::envelope },
};

// The pictures of the balances the dialogs' footers show beside their
// counts: prey wildcards, the forge's dust, slivers and exalted cores, the
// skill wheel's lesser and greater fragments and the reward wall's jokers.
const TBadgePicture BalanceIcons[] = {
    { "images/dailyreward/icon-jokers.png", { 12, 12 }, QColor(0x40, 0x90, 0x60), pictograms::clover },
    { "images/icon-preywildcards.png", { 12, 12 }, QColor(0x90, 0x40, 0x30), pictograms::card },
    { "images/icon-exaltation-dust.png", { 12, 12 }, QColor(0x80, 0x70, 0x60), pictograms::sparkles },
    { "images/icon-exaltation-slivers.png", { 12, 12 }, QColor(0x50, 0x80, 0xb0), pictograms::shard },
    { "images/icon-exaltation-cores.png", { 12, 12 }, QColor(0xb0, 0x50, 0x90), pictograms::sun },
    { "images/skillwheel/icon-lesser-fragments.png", { 12, 12 }, QColor(0x60, 0xa0, 0x90),
        pictograms::shard },
    { "images/skillwheel/icon-greater-fragments.png", { 12, 12 }, QColor(0x40, 0x80, 0xb0), pictograms::gem },
};

} // namespace

// The options menu's category icons.
const TBadgePicture OptionsMenuIcons[] = {
    { "images/icon-options.png", { 16, 16 }, QColor(0x70, 0x80, 0x90), pictograms::gear },
    { "images/icon-controls.png", { 16, 16 }, QColor(0x60, 0x90, 0x60), pictograms::keyboard },
    { "images/icon-interface.png", { 16, 16 }, QColor(0x60, 0x70, 0xa0), pictograms::grid },
    { "images/icon-graphics.png", { 16, 16 }, QColor(0xa0, 0x70, 0x40), pictograms::monitor },
    { "images/icon-sound.png", { 16, 16 }, QColor(0x90, 0x60, 0x90), pictograms::speaker },
    { "images/icon-misc.png", { 16, 16 }, QColor(0x80, 0x80, 0x50), pictograms::dots },
    { "images/icon-help.png", { 16, 16 }, QColor(0x50, 0x90, 0xa0), pictograms::bulb },
};

// Builds the whole badge list anew on each call: first the fixed tables, then the prey bonuses,
// the options menu, the damage types and the mod grades. The generated part adds 5 * 2 + 12 + 4 =
// 26 entries to those written out in tables. Paths are not compared, so if two tables named the
// same file, both entries would stay in the result. A new table has no effect until it is appended
// here.
std::vector<TBadgePicture> badgePictures()
{
    // The vector starts as a copy of the first table, since the arrays are const and must survive
    // for the next call. std::begin and std::end take the length from the array type, so an entry
    // can be added to a table without updating a count anywhere.
    std::vector<TBadgePicture> pictures(std::begin(StoreIcons), std::end(StoreIcons));
    // The insertion point is asked for again with pictures.end() in each of these calls. An
    // insertion may move the vector to a larger block, which invalidates earlier iterators, so an
    // end iterator kept from a previous line could not be reused. The source range lies in a
    // separate array and is not affected by that move.
    pictures.insert(pictures.end(), std::begin(WidgetTitleIcons), std::end(WidgetTitleIcons));
    // Each entry brings its own size, so a table can mix them freely: this one holds mostly
    // 16-pixel icons, two 12-pixel cooldown marks and the 64-pixel unknownoutfit picture. Nothing
    // in the assembly relies on a table having one common size.
    pictures.insert(pictures.end(), std::begin(CyclopediaIcons), std::end(CyclopediaIcons));
    // The order of the result comes from these calls and not from where the tables are declared:
    // the dialog pictures go in before the skill wheel's, although their table stands after it.
    pictures.insert(pictures.end(), std::begin(DialogIcons), std::end(DialogIcons));
    // This table brings in the one entry whose pictogram is nullptr, the 4 by 32
    // backdrop_grades_line. Code that walks the finished list must therefore test the pointer
    // before calling it. That line has the same size as one cell of backdrop_grades_line_anim in
    // the strips, so the still picture and its animation cover the same area; change both
    // together.
    pictures.insert(pictures.end(), std::begin(SkillWheelIcons), std::end(SkillWheelIcons));
    // These marks are all 11 by 11. An odd side leaves a true middle pixel, with 5 on either side,
    // which suits marks that are centred on their place. The house status mentioned at the table
    // does not arrive through this call; it is the three-cell entry icon-map-house-status.png in
    // StripPictures.
    pictures.insert(pictures.end(), std::begin(MapIcons), std::end(MapIcons));
    // The seven tab icons are 16 pixels and friend-badge-locked is 32. Only the locked mark is a
    // single picture; the badges themselves form a strip of 32 cells, friend-badge-icons.png, in
    // StripPictures.
    pictures.insert(pictures.end(), std::begin(SocialIcons), std::end(SocialIcons));
    // The crown, hourglass and envelope used here also serve other tables. An entry stores only a
    // pointer to the drawing function, so sharing a pictogram costs nothing, and changing its
    // shape changes each picture that refers to it. Colours and sizes belong to the entry and can
    // be altered without touching the others.
    pictures.insert(pictures.end(), std::begin(TeamFinderIcons), std::end(TeamFinderIcons));
    // Only the prey pictures with fixed names come from this table; the bonus pictures follow from
    // the loop below. The enabled and enabled-failing variants of reroll and lock use the same
    // pictogram at 12 pixels, so the change from green 0x40a040 to red 0xc04040 is all that
    // separates the two states.
    pictures.insert(pictures.end(), std::begin(PreyIcons), std::end(PreyIcons));
    // Slivers and lesser fragments are both drawn as a shard at 12 pixels and differ only in
    // colour, 0x5080b0 against 0x60a090. Giving them the same colour would make the two balances
    // look alike.
    pictures.insert(pictures.end(), std::begin(BalanceIcons), std::end(BalanceIcons));
    // Each bonus yields two entries, so the five names give ten pictures. The binding is a const
    // reference, so the pairs are read in place. The name "none" runs through the same path and
    // gets its own pair of files with a minus sign, so no special case is needed for a missing
    // bonus.
    for (const auto &[name, pictogram] : PreyBonuses) {
        // The table's name replaces %1, so "damage-boost" becomes
        // images/prey-bonus-damage-boost.png at 32 by 32. The name thus goes into the file name
        // exactly as spelled, and editing it in the table renames the output. QLatin1String only
        // wraps the characters without copying them and reads each byte as one Latin-1 character,
        // so the names should stay plain ASCII.
        pictures.push_back({ QStringLiteral("images/prey-bonus-%1.png").arg(QLatin1String(name)), { 32, 32 },
            QColor(0xa0, 0x80, 0x30), pictogram });
        // The suffix comes after the bonus name, giving images/prey-bonus-damage-boost-small.png
        // for the example above. Colour and pictogram repeat those of the large picture, so a
        // change to one colour has to be made in both calls to keep the pair matching.
        pictures.push_back({ QStringLiteral("images/prey-bonus-%1-small.png").arg(QLatin1String(name)),
            { 12, 12 }, QColor(0xa0, 0x80, 0x30), pictogram });
    }
    // This table stands outside the unnamed namespace, but a const array at namespace scope is
    // still local to its source file unless an earlier declaration makes it extern. It is added
    // between the two generated groups, so the fixed tables do not form one unbroken run at the
    // front of the result.
    pictures.insert(pictures.end(), std::begin(OptionsMenuIcons), std::end(OptionsMenuIcons));
    // Hue in degrees for the next damage type. It lives outside the loop because a range-based for
    // gives no index to compute it from. It starts at 0, which is red, so the first type,
    // "physical", is red.
    int hue = 0;
    // Colours follow the position in DamageTypes: fire comes second and gets 30, earth third and
    // gets 60. Inserting or moving a type therefore recolours those after it, and changing the
    // number of types also changes the step between them.
    for (const auto &[name, pictogram] : DamageTypes) {
        // Saturation 150 and value 170, out of 255, are the same for each type, so the icons look
        // equally strong and differ by hue. This matters where the pictogram repeats: drowning and
        // life leech are both a drop, told apart by hue 240 against 270. For "fire" the path
        // becomes images/monster-icon-fire-resist.png.
        pictures.push_back({ QStringLiteral("images/monster-icon-%1-resist.png").arg(QLatin1String(name)),
            { 16, 16 }, QColor::fromHsv(hue, 150, 170), pictogram });
        // Spreads the types evenly round the colour circle. Twelve types give a step of 360 / 12 =
        // 30 and hues from 0 to 330; the 360 reached after the last pass is never used. Integer
        // division rounds down, so the hues stay below 360 for other counts too: 13 types would
        // step by 27 and end at 324. The cast keeps the division in int, like hue itself.
        hue += 360 / int(std::size(DamageTypes));
    }
    // Grades count from 1 because the number goes into the file name, hence grade - 1 for the
    // array. Grade 1 gives icon-modgrade1.png with hue 60 and one diamond, grade 4 gives
    // icon-modgrade4.png with hue 240 and four diamonds. QColor accepts hues only up to 359, so
    // the factor 60 works for at most five grades; a sixth would reach 360 and need a smaller
    // step.
    for (int grade = 1; grade <= ModGradeCount; ++grade)
        pictures.push_back({ QStringLiteral("images/skillwheel/icon-modgrade%1.png").arg(grade), { 16, 16 },
            QColor::fromHsv(grade * 60, 140, 170), GradePips[grade - 1] });
    // The list is returned by value and belongs to the caller, who may sort, filter or change it
    // without touching the tables. Since nothing is cached, a caller that needs it more than once
    // should keep the result.
    return pictures;
}

// Unlike badgePictures(), this returns a reference to the one stored list, so repeated calls cost
// nothing and yield the same object. The reference is const; a caller that wants to alter the
// entries has to copy the vector first.
const std::vector<TStripPicture> &stripPictures()
{
    // The vector is filled during the start-up of this source file and lives until the program
    // ends, so the reference stays valid throughout main(). An initializer of a global in another
    // source file must not rely on it, because the order of start-up between source files is not
    // fixed and the vector might not be built yet.
    return StripPictures;
}

} // namespace dravo::graphicsgenerator
