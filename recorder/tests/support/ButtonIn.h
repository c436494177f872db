#pragma once
// Finds a push button of a window by its text, the way a user finds it.
#include <QPushButton>
#include <QWidget>

inline QPushButton* ButtonIn(QWidget* window, const QString& text) {
  for (auto* button : window->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}
