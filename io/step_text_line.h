#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The term line of the pane "Schritt für Schritt": every character of the
// text in a cell of its own, read ones grey and struck through, the one read
// in this step bold, underlined and highlighted, the rest plain. The cells
// are laid out once a text (and again only when the width or the font
// changes), each as wide as its character in bold, so that a step changes
// only how cells are drawn, never where: a step asks for no layout pass.
class TStepTextLine : public QWidget {
  Q_OBJECT

 public:
  enum class Look { Unread, Read, Current };

  explicit TStepTextLine(QWidget* parent = nullptr);

  // Shows nothing.
  void Clear();
  // Shows `text`, every character unread; an empty text says so.
  void SetText(std::string_view text);
  // The first `read` characters are read, `current` is the one read now.
  void SetProgress(std::size_t read, std::optional<std::size_t> current);

  std::size_t Size() const { return text_.size(); }
  Look LookOf(std::size_t index) const;
  // Where character `index` is drawn, in the widget.
  QRect CellOf(std::size_t index) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Forgets the widths of the cells: the font changed.
  void Measure();
  // The width of a cell of `character`, measured at its first use in a font.
  int CellWidth(unsigned char character) const;
  // Each cell's place for the widget's width.
  void Place(int width);
  int LineHeight() const;
  QStaticText& Glyphs(unsigned char character, Look look);
  // Draws the cells in `area`, or with `changedOnly` those whose look is
  // not the one `pictured_` has, onto `picture_`.
  void DrawCells(QPainter& painter, const QRect& area, bool changedOnly);
  void UpdateAccessibleName();

  std::string text_;
  bool shown_ = false;
  std::size_t read_ = 0;
  std::optional<std::size_t> current_;
  // One font for each look.
  std::array<QFont, 3> fonts_;
  std::array<QString, 256> visible_;
  mutable std::array<int, 256> widths_{};
  std::array<std::array<std::optional<QStaticText>, 256>, 3> glyphs_;
  std::vector<QRect> cells_;
  int placedWidth_ = -1;
  QStaticText empty_;
  // The line as last painted on the screen, and each cell's look in it.
  QImage picture_;
  qint64 pictureColours_ = 0;
  std::vector<std::optional<Look>> pictured_;
};
