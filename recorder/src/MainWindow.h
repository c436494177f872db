#pragma once
// The main window "Aufnahme" and its module-wide state. Only the GUI thread touches it.
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

extern std::vector<std::string> SelectList;  // names offered by the drop-down
extern QComboBox* Select;                    // editable drop-down of device names
extern QLineEdit* RecordTime;                // minutes, free text
extern QLineEdit* FileName;                  // output file name, free text
extern QWidget* Frame;                       // the main window
extern int W;                                // screen width in pixels, read once at start-up
extern int H;                                // screen height in pixels, read once at start-up

// Builds, places and shows the main window with the given device names as entries.
void BuildMainWindow(const std::vector<std::string>& deviceNames);

// The position in SelectList of the entry the box shows, or -1 for text that equals no entry.
int SelectedPosition();

// Moves a window to the corner that the placement rule gives for W and H.
void PlaceWindow(QWidget* window);

void Just_uKR();
void HandlerJust_uKR();
void HandlerMinus();
void HandlerPlus();
void HandlerStart();
