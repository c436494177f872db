/*
 * Lays out the Qt window in which the device, minutes and file name of a recording are entered,
 * and answers its buttons. BuildMainWindow has to run first, since it creates the widgets that the
 * handlers and SelectedPosition use without a null check. SelectList and the drop-down's entries
 * are replaced together, so a position in one is valid in the other. The step buttons only rewrite
 * the minutes text, while the start button hands over to Record, which reads the fields through
 * these globals.
 */
#include "MainWindow.h"

#include "DeviceNames.h"
#include "MinutesText.h"
#include "Placement.h"
#include "Record.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <optional>

std::vector<std::string> SelectList;
QComboBox* Select = nullptr;
QLineEdit* RecordTime = nullptr;
QLineEdit* FileName = nullptr;
QWidget* Frame = nullptr;
int W = 0;
int H = 0;

namespace {

constexpr int kEntryChars = 45;

enum class Fit { Left, Right, Full };

Qt::Alignment AlignmentOf(Fit fit) {
  // Vertical centring keeps every control at its natural height.
  switch (fit) {
    case Fit::Left:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case Fit::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    // Without a horizontal flag the grid stretches the widget across the whole cell.
    case Fit::Full:
      break;
  }
  return Qt::AlignVCenter;
}

void SetItems(const std::vector<std::string>& names) {
  Select->clear();
  for (const auto& name : names) Select->addItem(QString::fromStdString(name));
  if (!names.empty()) Select->setCurrentIndex(0);
}

QPushButton* Button(const char* text, void (*handler)()) {
  auto* button = new QPushButton(QString::fromUtf8(text));
  QObject::connect(button, &QPushButton::clicked, handler);
  return button;
}

// A line entry wide enough for the given number of average characters.
void SetWidthInChars(QLineEdit* entry, int chars) {
  const QMargins text = entry->textMargins();
  // For 45 characters averaging 8 pixels, no text margins and a 2-pixel frame this gives 360 + 4 +
  // 4 = 368 pixels.
  entry->setMinimumWidth(entry->fontMetrics().averageCharWidth() * chars + text.left() + text.right() +
                         2 * entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4);
}

// When the step returns nothing, the entry keeps what the user typed.
void RewriteMinutes(std::optional<std::string> (*step)(std::string_view)) {
  if (auto text = step(RecordTime->text().toStdString())) RecordTime->setText(QString::fromStdString(*text));
}

}  // namespace

void PlaceWindow(QWidget* window) {
  // A screen of 1920 by 1080 gives the corner 864, 486, so W and H must be set before this call.
  const Corner corner = PlacementCorner(W, H);
  window->move(corner.x, corner.y);
}

// Searches for the shown text because typing does not move the box's current index; among equal
// names the first position wins.
int SelectedPosition() { return Select->findText(Select->currentText()); }

void BuildMainWindow(const std::vector<std::string>& deviceNames) {
  SelectList = deviceNames;

  Frame = new QWidget;
  const QSize screen = QGuiApplication::primaryScreen()->size();
  W = screen.width();
  H = screen.height();
  PlaceWindow(Frame);
  Frame->setWindowTitle(QStringLiteral("Aufnahme"));

  Select = new QComboBox;
  Select->setEditable(true);
  Select->setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes an entry
  Select->setCompleter(nullptr);                 // nor is it completed to one
  Select->setMinimumContentsLength(kEntryChars);
  Select->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  SetItems(SelectList);

  RecordTime = new QLineEdit(QStringLiteral("15"));
  SetWidthInChars(RecordTime, kEntryChars);
  FileName = new QLineEdit(QStringLiteral("aufnahme.wav"));

  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  grid->setContentsMargins(0, 0, 0, 0);
  // Rows and columns are counted from 1 here and from 0 in Qt: row 1, column 2, span 2 becomes row
  // 0, columns 1 and 2.
  const auto place = [grid](QWidget* w, int row, int column, int span, Fit fit) {
    grid->addWidget(w, row - 1, column - 1, 1, span, AlignmentOf(fit));
  };
  place(new QLabel(QString::fromUtf8("Aufnahmegerät")), 1, 1, 1, Fit::Left);
  place(Select, 1, 2, 2, Fit::Full);
  place(Button("uKR", HandlerJust_uKR), 1, 4, 1, Fit::Full);
  place(new QLabel(QStringLiteral("Aufnahmezeit in Minuten")), 2, 1, 1, Fit::Left);
  place(Button("-", HandlerMinus), 2, 2, 1, Fit::Left);
  place(RecordTime, 2, 3, 1, Fit::Full);
  place(Button("+", HandlerPlus), 2, 4, 1, Fit::Right);
  place(new QLabel(QStringLiteral("Dateiname")), 3, 1, 1, Fit::Left);
  place(FileName, 3, 2, 3, Fit::Full);
  place(Button("Start", HandlerStart), 4, 1, 4, Fit::Full);

  // The grid keeps its natural size; a larger window only adds empty space right and below.
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addLayout(grid);
  row->addStretch();
  // The widgets were created without a parent; they become children of Frame once the nested
  // layouts are added to this one.
  auto* outer = new QVBoxLayout(Frame);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addLayout(row);
  outer->addStretch();

  Frame->show();
}

void Just_uKR() {
  auto narrowed = NamesWithUkr(SelectList);
  // With no match the list stays as it is, since Record does nothing on an empty one. A successful
  // narrowing drops the other names for good, until BuildMainWindow fills the list again.
  if (narrowed.empty()) return;
  SelectList = std::move(narrowed);
  SetItems(SelectList);
}

void HandlerJust_uKR() { Just_uKR(); }
void HandlerMinus() { RewriteMinutes(MinutesMinus); }
void HandlerPlus() { RewriteMinutes(MinutesPlus); }
void HandlerStart() { Record(); }
