/*
 * Builds the window shown during a recording: a status box sized in characters of its own font,
 * above a Stop button whose clicks go to HandlerStop. BuildRecordWindow leaves the window and the
 * box in two globals that are null until it runs, so other code can write status text into the box
 * or tell whether a recording window was built.
 */
#include "RecordWindow.h"

#include "MainWindow.h"
#include "Record.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

QWidget* RecordWindow = nullptr;
QPlainTextEdit* RecordTimeText = nullptr;

namespace {

constexpr int kStatusLines = 4;
constexpr int kStatusChars = 32;

// A text box sized to whole lines and characters of its font, like a terminal.
void SizeInCharacters(QPlainTextEdit* box, int lines, int chars) {
  // Measures the font the box has now, so the font must be set before this call. With digits 10
  // pixels wide, 32 characters need 320 pixels plus frame and margin.
  const QFontMetrics metrics(box->font());
  const int frame = 2 * box->frameWidth();
  const int margin = 2 * static_cast<int>(box->document()->documentMargin());
  box->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('0')) * chars + frame + margin);
  box->setFixedHeight(metrics.lineSpacing() * lines + frame + margin + 2);
}

}  // namespace

void BuildRecordWindow() {
  RecordWindow = new QWidget(Frame, Qt::Window);
  RecordWindow->setWindowTitle(QStringLiteral("Aufnahme ..."));

  // Created without a parent; adding it to the grid below makes RecordWindow its owner.
  RecordTimeText = new QPlainTextEdit(QStringLiteral("TEXT"));
  RecordTimeText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  RecordTimeText->setLineWrapMode(QPlainTextEdit::NoWrap);
  RecordTimeText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RecordTimeText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SizeInCharacters(RecordTimeText, kStatusLines, kStatusChars);

  auto* stop = new QPushButton(QStringLiteral("Stop - Beenden"));
  QObject::connect(stop, &QPushButton::clicked, HandlerStop);

  auto* grid = new QGridLayout(RecordWindow);
  grid->setSpacing(0);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(RecordTimeText, 0, 0, Qt::AlignVCenter);  // east and west
  grid->addWidget(stop, 1, 0);                              // all four sides

  PlaceWindow(RecordWindow);
  RecordWindow->show();
}
