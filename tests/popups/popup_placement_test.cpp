#include "popups/popup_placement.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// The frames of a 1366 by 768 and a 2560 by 1440 screen less a 30-pixel panel
// at the top; the toolbar and the choosers end 110 pixels down.
const QRect kSmall(0, 30, 1366, 738);
const QRect kLarge(0, 30, 2560, 1410);
const QSize kArticle(206, 220);

TEST(PopupPlacement, TheArticleStandsBesideTheViewerInsideTheScreenBelowTheToolbar) {
    const struct {
        const char *name;
        PopupAnchor anchor;
        QRect article;
    } cases[] = {
        {"maximised 1366x768", {kSmall, 110, 1359, 150}, QRect(QPoint(1154, 150), kArticle)},
        {"maximised 2560x1440", {kLarge, 110, 2549, 150}, QRect(QPoint(2344, 150), kArticle)},
        // Image1 higher than the toolbar's bottom: the article goes below the toolbar.
        {"Image1 above the toolbar", {kSmall, 110, 1359, 40}, QRect(QPoint(1154, 110), kArticle)},
        // A main window that is not maximised and reaches past the screen's right edge.
        {"viewer past the right edge",
         {kSmall, 400, 1500, 420},
         QRect(QPoint(1160, 420), kArticle)},
        // Too low for the article: it moves up, never out of the screen.
        {"too low", {kSmall, 110, 900, 700}, QRect(QPoint(695, 548), kArticle)},
        {"viewer left of the screen", {kSmall, 110, 100, 150}, QRect(QPoint(0, 150), kArticle)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(encyclopediaWindowPlace(c.anchor, kArticle), c.article) << c.name;
}

TEST(PopupPlacement, ThePictureGoesUnderTheArticleOrElseLeftOfIt) {
    const struct {
        const char *name;
        PopupAnchor anchor;
        QRect article;
        QSize picture;
        QRect placed;
    } cases[] = {
        {"room below, right edges aligned",
         {kSmall, 110, 1359, 150},
         QRect(QPoint(1154, 150), kArticle),
         QSize(150, 130),
         QRect(1210, 370, 150, 130)},
        {"room below on a large screen",
         {kLarge, 110, 2549, 150},
         QRect(QPoint(2344, 150), kArticle),
         QSize(400, 300),
         QRect(2150, 370, 400, 300)},
        {"no room below: left of it, tops aligned",
         {kSmall, 110, 1359, 150},
         QRect(QPoint(1154, 150), kArticle),
         QSize(300, 500),
         QRect(854, 150, 300, 500)},
        {"no room below nor left: kept inside",
         {kSmall, 110, 300, 150},
         QRect(QPoint(95, 150), kArticle),
         QSize(300, 700),
         QRect(0, 68, 300, 700)},
        {"main window not maximised",
         {kSmall, 300, 1000, 320},
         QRect(QPoint(795, 320), kArticle),
         QSize(150, 130),
         QRect(851, 540, 150, 130)},
    };
    for (const auto &c : cases) {
        const QRect placed = pictureWindowPlace(c.anchor, c.article, c.picture);
        EXPECT_EQ(placed, c.placed) << c.name;
        EXPECT_TRUE(c.anchor.available.contains(placed)) << c.name;
    }
}

} // namespace
} // namespace pluvarin
