// Build-time tool: renders the SVG icon as a square PNG of the given size, so
// that the bitmap icons are always the vector icon's own pixels.
//   render_icon ICON.svg SIZE OUT.png
#include <QSaveFile>
#include <QString>
#include <cstdio>

#include "app/icon_renderer.h"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: render_icon ICON.svg SIZE OUT.png\n", stderr);
    return 2;
  }
  bool is_number = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&is_number);
  if (!is_number || size < 1 || size > 4096) {
    std::fprintf(stderr, "render_icon: bad size %s\n", argv[2]);
    return 2;
  }
  const QImage image = RenderIcon(QString::fromLocal8Bit(argv[1]), size);
  if (image.isNull()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  // Written whole or not at all, so that a failed run leaves no half icon
  // that a later build would take for finished.
  QSaveFile file(QString::fromLocal8Bit(argv[3]));
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
