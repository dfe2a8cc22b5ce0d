/*
 * Turns a news category into the caption, tooltip and icon path of its tab. The constructor looks
 * up the text ids once and stores the translated strings, so the getters only return members.
 */
#include "news/view/dialog/TQmlNewsCategory.h"

namespace dravo::news {
namespace {

struct TCategoryTexts {
    const char *name;
    const char *description;
    const char *imageUrl;
};

TCategoryTexts textsOf(ENewsCategory category)
{
    switch (category) {
    case ENewsCategory::MAJOR_UPDATES:
        return { "news_category_majorupdates", "news_category_majorupdates_tooltip",
            "/images/news/icon-news-major-updates.png" };
    case ENewsCategory::SUPPORT:
        return { "news_category_support", "news_category_support_tooltip",
            "/images/news/icon-news-support.png" };
    case ENewsCategory::USEFUL_INFO:
        return { "news_category_usefulinfo", "news_category_usefulinfo_tooltip",
            "/images/news/icon-news-useful-info.png" };
    case ENewsCategory::GAME_CONTENTS:
        return { "news_category_gamecontents", "news_category_gamecontents_tooltip",
            "/images/news/icon-news-game-content.png" };
    // Leaves the switch for the return below, which also serves a value outside the enum, so every
    // path returns a complete set of texts.
    case ENewsCategory::CLIENT_FEATURES:
        break;
    }
    return { "news_category_clientfeatures", "news_category_clientfeatures_tooltip",
        "/images/news/icon-news-client-features.png" };
}

} // namespace

TQmlNewsCategory::TQmlNewsCategory(ENewsCategory category)
    : m_Category(category)
{
    const TCategoryTexts texts = textsOf(category);
    // Translated at construction: an object made before a language change keeps its old texts.
    m_Name = qtTrId(texts.name);
    m_Description = qtTrId(texts.description);
    m_ImageUrl = QString::fromLatin1(texts.imageUrl);
}

} // namespace dravo::news
