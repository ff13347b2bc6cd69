#pragma once

#include <QString>

class QWidget;

// The strip along the bottom of the full-screen windows: a white line and three white labels
// (the maker's credit on the left, an empty one in the middle, the contact address on the right).
namespace common::Footer {

void add(QWidget* window, const QString& creditLabelName, const QString& creditText);

}  // namespace common::Footer
