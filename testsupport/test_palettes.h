#pragma once

#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

// The two themes Zelkor's colours are checked in: light is what Qt's Fusion
// style brings; dark is the usual dark Fusion palette of Qt programs, with
// the muted text of a dark desktop.
inline QPalette LightTestPalette() {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  return fusion->standardPalette();
}

inline QPalette DarkTestPalette() {
  QPalette dark;
  const QColor face(53, 53, 53);
  const QColor white(255, 255, 255);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, face);
    dark.setColor(group, QPalette::WindowText, white);
    dark.setColor(group, QPalette::Base, QColor(42, 42, 42));
    dark.setColor(group, QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(group, QPalette::ToolTipBase, QColor(42, 42, 42));
    dark.setColor(group, QPalette::ToolTipText, white);
    dark.setColor(group, QPalette::Text, white);
    dark.setColor(group, QPalette::PlaceholderText, QColor(127, 127, 127));
    dark.setColor(group, QPalette::Button, face);
    dark.setColor(group, QPalette::ButtonText, white);
    dark.setColor(group, QPalette::BrightText, Qt::red);
    dark.setColor(group, QPalette::Link, QColor(42, 130, 218));
    dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(group, QPalette::HighlightedText, white);
    dark.setColor(group, QPalette::Mid, QColor(35, 35, 35));
  }
  return dark;
}
