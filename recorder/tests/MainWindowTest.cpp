/*
 * Drives the real main window through its public globals: each test builds it from a list of
 * device names, clicks or types as a user would, and reads the widgets back. The fixture waits
 * until the window is on screen and deletes it afterwards, so the tests share no widgets. Layout,
 * the device drop-down, the uKR filter, the minute buttons and the screen position are covered.
 * The position test depends on an environment variable.
 */
#include "AudioDevices.h"
#include "ButtonIn.h"
#include "MainWindow.h"
#include "alsa_fixture/portaudio_session.hpp"
#include "alsa_fixture/virtual_alsa.hpp"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Names = std::vector<std::string>;

class MainWindowTest : public testing::Test {
 protected:
  void Build(const Names& names) {
    BuildMainWindow(names);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame));
  }
  // Deleting Frame takes its child widgets with it, so the next Build starts afresh.
  void TearDown() override { delete Frame; }

  static QGridLayout* Grid() { return Frame->findChild<QGridLayout*>(); }

  static QStringList Entries() {
    QStringList items;
    for (int i = 0; i < Select->count(); ++i) items << Select->itemText(i);
    return items;
  }

  // Sends real key presses to the line edit, so the combo box reacts as it does to a user. The
  // field is emptied first because the keys would otherwise add to the text already there.
  static void Type(const QString& text) {
    Select->setEditText(QString());
    QTest::keyClicks(Select->lineEdit(), text);
  }
};

struct Cell {
  QString text;
  int row, column, columnSpan;
  Qt::Alignment horizontal;  // 0: stretched across its columns
};

// The text serves as the key by which the layout test recognises a control, whatever its widget
// class. An unknown widget gives an empty string, which matches no expected cell.
QString TextOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
  if (auto* entry = qobject_cast<QLineEdit*>(w)) return entry->text();
  if (auto* box = qobject_cast<QComboBox*>(w)) return box->currentText();
  return {};
}

TEST_F(MainWindowTest, GridHoldsEveryControlAsLaidOut) {
  Build({"Gerät eins", "uKR zwei"});
  EXPECT_EQ(Frame->windowTitle(), "Aufnahme");
  const Cell cells[] = {
      {"Aufnahmegerät", 0, 0, 1, Qt::AlignLeft},
      {"Gerät eins", 0, 1, 2, {}},
      {"uKR", 0, 3, 1, {}},
      {"Aufnahmezeit in Minuten", 1, 0, 1, Qt::AlignLeft},
      {"-", 1, 1, 1, Qt::AlignLeft},
      {"15", 1, 2, 1, {}},
      {"+", 1, 3, 1, Qt::AlignRight},
      {"Dateiname", 2, 0, 1, Qt::AlignLeft},
      {"aufnahme.wav", 2, 1, 3, {}},
      {"Start", 3, 0, 4, {}},
  };
  QGridLayout* grid = Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), 4);
  EXPECT_EQ(grid->columnCount(), 4);
  EXPECT_EQ(grid->horizontalSpacing(), 0);
  EXPECT_EQ(grid->verticalSpacing(), 0);
  EXPECT_EQ(grid->contentsMargins(), QMargins());
  ASSERT_EQ(grid->count(), static_cast<int>(std::size(cells)));
  // Items are looked up by text and not by index, so the order in which controls were added to the
  // grid does not matter.
  for (int i = 0; i < grid->count(); ++i) {
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    QLayoutItem* item = grid->itemAt(i);
    const QString text = TextOf(item->widget());
    const auto cell =
        std::find_if(std::begin(cells), std::end(cells), [&](const Cell& c) { return c.text == text; });
    ASSERT_NE(cell, std::end(cells)) << text.toStdString();
    EXPECT_EQ(row, cell->row) << text.toStdString();
    EXPECT_EQ(column, cell->column) << text.toStdString();
    EXPECT_EQ(rowSpan, 1) << text.toStdString();
    EXPECT_EQ(columnSpan, cell->columnSpan) << text.toStdString();
    // Horizontal and vertical alignment share one flag value, so each is masked out before
    // comparing. No horizontal flag means the control fills its columns.
    EXPECT_EQ(item->alignment() & Qt::AlignHorizontal_Mask, cell->horizontal) << text.toStdString();
    EXPECT_EQ(item->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter) << text.toStdString();
  }
  const int fortyFive = Select->fontMetrics().averageCharWidth() * 45;
  EXPECT_GE(Select->width(), fortyFive);
  EXPECT_GE(RecordTime->width(), fortyFive);
}

TEST_F(MainWindowTest, EnlargingTheWindowGrowsNoRowOrColumn) {
  Build({"Gerät eins"});
  QList<QRect> before;
  // findChildren returns descendants only, so Frame's own geometry, which does change, stays out
  // of the comparison.
  for (auto* w : Frame->findChildren<QWidget*>()) before << w->geometry();
  Frame->resize(Frame->width() + 300, Frame->height() + 200);
  // The resize reaches the layout through the event loop; without this wait the second reading
  // could be taken too early.
  QTest::qWait(50);
  QList<QRect> after;
  for (auto* w : Frame->findChildren<QWidget*>()) after << w->geometry();
  EXPECT_EQ(before, after);
}

TEST_F(MainWindowTest, DropDownOffersEveryNameAndShowsTheFirst) {
  // The repeated name shows that entries are not merged, which would shift the positions of later
  // devices.
  Build({"Gerät A", "uKR B", "Gerät A"});
  EXPECT_EQ(Entries(), QStringList({"Gerät A", "uKR B", "Gerät A"}));
  EXPECT_EQ(Select->currentText(), "Gerät A");
  EXPECT_EQ(SelectedPosition(), 0);
  // Text that matches no entry gives position -1, while typing a listed name in full finds its
  // index, here 1.
  Type("nirgends");
  EXPECT_EQ(SelectedPosition(), -1);
  Type("uKR B");
  EXPECT_EQ(SelectedPosition(), 1);
  EXPECT_EQ(Entries().size(), 3) << "typed text must not become an entry";
}

TEST_F(MainWindowTest, DropDownListsTheAudioDevicesInPortAudioOrder) {
  TempDir dir;
  alsa_fixture::VirtualAlsa devices(dir.Path(), alsa_fixture::counting_stereo(4800));
  // The virtual devices must be in place before ListDeviceNames asks for the list.
  devices.apply_to_this_process();
  Build(ListDeviceNames());
  QStringList expected;
  for (const auto& name : alsa_fixture::PortAudioSession(devices).device_names())
    expected << QString::fromStdString(name);
  EXPECT_EQ(Entries(), expected);
  // Devices that can only play back are listed too; the drop-down does not sort out those without
  // inputs.
  EXPECT_TRUE(expected.contains(alsa_fixture::kLiveDevice));
  EXPECT_TRUE(expected.contains(alsa_fixture::kPlaybackOnlyDevice));
  EXPECT_EQ(Select->currentText(), expected.value(0));
}

TEST_F(MainWindowTest, NoDevicesGivesAnEmptyDropDown) {
  Build({});
  EXPECT_EQ(Select->count(), 0);
  EXPECT_EQ(Select->currentText(), "");
  EXPECT_EQ(SelectedPosition(), -1);
  // Filtering an empty list must leave both the drop-down and SelectList empty.
  ButtonIn(Frame, "uKR")->click();
  EXPECT_EQ(Select->count(), 0);
  EXPECT_TRUE(SelectList.empty());
}

TEST_F(MainWindowTest, UkrNarrowsTheListAndSelectsItsFirstEntry) {
  Build({"uKR eins", "Lautsprecher", "zwei uKR", "ukr klein"});
  Type("getippt");
  ButtonIn(Frame, "uKR")->click();
  EXPECT_EQ(Entries(), QStringList({"uKR eins", "zwei uKR"}));
  // SelectList has to shrink together with the visible entries, so that a position means the same
  // device in both.
  EXPECT_EQ(SelectList, Names({"uKR eins", "zwei uKR"}));
  EXPECT_EQ(Select->currentText(), "uKR eins");
  // The second click finds nothing left to remove, yet it must still move the selection from entry
  // 1 back to entry 0.
  Select->setCurrentIndex(1);
  ButtonIn(Frame, "uKR")->click();
  EXPECT_EQ(Select->currentText(), "uKR eins");
  EXPECT_EQ(SelectedPosition(), 0);
}

TEST_F(MainWindowTest, UkrWithoutAMatchChangesNothing) {
  // Both names contain the letters only in another case, so nothing matches; the list and even the
  // typed text must then stay as they were.
  Build({"ukr klein", "UKR gross"});
  Type("getippt");
  ButtonIn(Frame, "uKR")->click();
  EXPECT_EQ(Entries(), QStringList({"ukr klein", "UKR gross"}));
  EXPECT_EQ(Select->currentText(), "getippt");
  EXPECT_EQ(SelectedPosition(), -1);
}

TEST_F(MainWindowTest, MinusAndPlusButtonsRewriteTheMinutes) {
  Build({});
  // Minus stops at 1 and plus at 60, but neither applies the other's limit: 75 becomes 74, and -5
  // becomes -4. Text that is no whole number stays untouched.
  const struct {
    const char* before;
    const char* button;
    const char* after;
  } cases[] = {{"15", "-", "14"}, {"1", "-", "1"},     {"75", "-", "74"}, {"59", "+", "60"},
               {"-5", "+", "-4"}, {"2.5", "+", "2.5"}, {"", "-", ""}};
  for (const auto& c : cases) {
    RecordTime->setText(c.before);
    ButtonIn(Frame, c.button)->click();
    EXPECT_EQ(RecordTime->text(), c.after) << c.before << ' ' << c.button;
  }
}

// CTest runs this binary on screens of several sizes and names the corner it expects.
TEST_F(MainWindowTest, ShownWindowSitsAtFortyFivePercentOfTheScreen) {
  const char* expected = std::getenv("EXPECTED_CORNER");
  ASSERT_NE(expected, nullptr) << "EXPECTED_CORNER=x,y not set";
  Build({"Gerät eins"});
  const QStringList xy = QString(expected).split(',');
  const QSize screen = QGuiApplication::primaryScreen()->size();
  EXPECT_EQ(W, screen.width());
  EXPECT_EQ(H, screen.height());
  // geometry() leaves out the window manager's frame, so the expected corner is that of the
  // content area. The next check asks for the same point through mapToGlobal.
  EXPECT_EQ(Frame->geometry().topLeft(), QPoint(xy[0].toInt(), xy[1].toInt()));
  EXPECT_EQ(Frame->mapToGlobal(QPoint(0, 0)), QPoint(xy[0].toInt(), xy[1].toInt()));
  // Saves a picture only when SCREENSHOT names a file; the short wait gives the window time to
  // paint.
  if (const char* shot = std::getenv("SCREENSHOT")) {
    QTest::qWait(100);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(Frame->winId()).save(shot));
  }
}

}  // namespace
