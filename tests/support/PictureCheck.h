#pragma once

// A check of how a window looks, for the look tests: every visible
// caption fits its control in the font it is drawn with (Thai marks above
// and below the letters included), every visible control lies within what
// holds it, and no two visible controls of one container overlap.
//
// Captions measured: labels (wrapped as they wrap on screen), command
// buttons, check boxes, option buttons, frame captions and the captions of
// a tab control's tabs; single-line text boxes and drop-down lists with the
// text they hold; the column headers of list views and grids and the text
// of their cells in sight (columns of a pixel or less are hidden ones and
// left out), a name cut by its cell passing when the cell's tooltip holds
// it whole; the entries of a drop-down list, the list dropped down as the
// user drops it; tooltips, each on one line of a 1366 pixel screen. A
// text's ink is measured, so a Thai mark cut above or below
// the line counts; a box for typed text, a list's text and a grid's rows
// also hold the tallest stacks of Thai letters and marks whole, whatever
// they hold now. A control is named as the window names it, an array
// element with its index: "lblName(3)".
//
// The check runs twice: as the window is shown, and on a 1366 x 768
// screen, the window inside the program's main window there (a child
// window) or in front of it (a dialog): the window lies wholly inside the
// main window's area for child windows, its caption and close box in
// sight, and its controls are sound at the size it gets there.
//
// One line a window in its look test:
//     CheckPicture(w, QStringLiteral("customer"));
// writes the picture to look at (kestrova-customer.png in the temporary
// folder, or in the folder KESTROVA_PICTURES names) and fails the test
// for each fault, naming the window, the control and the overflow in
// pixels. Where a window means a control to clip its text or to lie over
// another, the window's list of exceptions says so and why; an exception
// that no longer excuses anything fails too, so the lists stay true.

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace forms {
class Control;
class Form;
class MDIForm;
}

class QWidget;

namespace picturecheck {

enum class Allowed {
    Clips,     // the control's text, or the control itself, may be cut
    Overlaps,  // the control may lie over (or under) its siblings
};

struct Exception {
    QString control;
    Allowed kind;
    QString reason;
};

// The faults of the window as it is drawn now, one text each:
//   "frmdoTran: txtFieldData(12): text is 9 px wider than its control".
// Exceptions that were used are added to `used` when it is given.
QStringList PictureFaults(forms::Form& window, const std::vector<Exception>& exceptions = {},
                          std::vector<bool>* used = nullptr);

// The texts of the window's visible controls that are cut, as
// PictureFaults names them, but for the controls `exceptions` allow to
// clip and those wholly out of sight: the check of every window and dialog
// a user opens, however it was opened.
QStringList CutTexts(forms::Form& window, const std::vector<Exception>& exceptions = {});

// The same of a dialog that is no window of the program's own (a message
// box, the file or print dialog), its widgets named by their object names
// or their kinds, the dialog as `name`.
QStringList CutTexts(QWidget& dialog, const QString& name);

// The main window's area for child windows on a 1366 x 768 screen, in
// pixels: what the program's main window leaves between its menu bar and
// toolbar above and its status bar below. The shell's look test holds the
// real main window to it.
QSize MainAreaAt1366();

// The main window the check shows child windows in: the one open, or else
// a main window of a 1366 x 768 screen, opened now, its area for child
// windows MainAreaAt1366().
forms::MDIForm& MainWindowAt1366();

// The faults of the window on a 1366 x 768 screen: a main window of that
// size is opened when none is, and a child window is shown in it. The
// picture of the main window is written to `picturePng` when it is given.
QStringList ScreenFaults(forms::Form& window, const std::vector<Exception>& exceptions = {},
                         std::vector<bool>* used = nullptr, const QString& picturePng = {});

// Whether the whole control is in sight: not cut by its containers, its
// window's inside as scrolled now, its window's frame or the main window's
// area (for a child window).
bool InSight(forms::Control& control);

// Scrolls the window's inside to its end as a user drags its scroll bars;
// false when the inside does not scroll.
bool ScrollInsideToEnd(forms::Form& window);

// Where the window's inside is scrolled to now, in pixels from its top
// left corner; the scroll bars' ends as `end`. Both are (0, 0) when the
// inside does not scroll.
QPoint InsideScroll(forms::Form& window, QPoint* end = nullptr);

// Opens the window as the program's menus open it, in the main window of a
// 1366 x 768 screen, and writes the main window's picture as `picture`.
void OpenAt1366(forms::Form& window, const QString& picture);

// Shows the window when it is hidden, writes its picture named `picture`
// and adds a test failure for each fault and each unused exception.
void CheckPicture(forms::Form& window, const QString& picture, const std::vector<Exception>& exceptions = {});

}  // namespace picturecheck
