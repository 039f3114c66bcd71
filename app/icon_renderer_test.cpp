#include "app/icon_renderer.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QTemporaryFile>

namespace {

// Points of the icon in its own 128-unit square, and what must be seen there.
struct Spot {
  double x;
  double y;
  const char* what;
};

QColor At(const QImage& image, const Spot& spot) {
  const int size = image.width();
  return image.pixelColor(static_cast<int>(spot.x * size / 128),
                          static_cast<int>(spot.y * size / 128));
}

TEST(RenderIcon, DrawsTheTreeOnItsTileAtEverySize) {
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage image = RenderIcon(QStringLiteral(ZELKOR_ICON_SVG), size);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    // The rounded corners stay transparent; the tile fills the rest.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the top left corner";
    EXPECT_EQ(image.pixelColor(size - 1, size - 1).alpha(), 0) << "the bottom right corner";
    const Spot tile{64, 10, "the tile above the tree"};
    EXPECT_EQ(At(image, tile).alpha(), 255) << tile.what;
    EXPECT_GT(At(image, tile).blue(), At(image, tile).red()) << "the tile is blue";
    // An operator node is white, an operand amber.
    const Spot root{64 - 17 + 4, 32 + 10, "the root's disc, beside its plus sign"};
    EXPECT_GT(At(image, root).lightness(), 200) << root.what;
    const Spot leaf{25, 68, "the left operand"};
    EXPECT_GT(At(image, leaf).red(), 200) << leaf.what;
    EXPECT_LT(At(image, leaf).blue(), 120) << leaf.what;
  }
}

TEST(RenderIcon, GivesNothingForWhatIsNoSvg) {
  EXPECT_TRUE(RenderIcon(QStringLiteral("no/such/icon.svg"), 16).isNull());
  QTemporaryFile notSvg;
  ASSERT_TRUE(notSvg.open());
  notSvg.write("not an icon");
  notSvg.close();
  EXPECT_TRUE(RenderIcon(notSvg.fileName(), 16).isNull());
}

}  // namespace
