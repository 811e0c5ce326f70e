#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QFont;
class QLineEdit;

namespace forms {

// A text its place cannot show whole (a long name in a grid's cell or in
// a box) is whole in the place's tooltip: the text, trimmed, when its one
// line in `font` runs past `room` pixels; nothing when it fits, is blank
// or holds a line break.
QString wholeTextTip(const QString& text, const QFont& font, int room);

// The pixels a line edit draws its text in.
int lineEditTextRoom(const QLineEdit& edit);

// Keeps a line edit's tooltip: its whole text while the text runs past its
// room, else the tip its control was given (`ownTip`); it follows the
// text, the size and the font. A box that hides what is typed shows only
// its own tip. Lives as a child of the edit.
class WholeTextTip : public QObject {
public:
    WholeTextTip(QLineEdit& edit, std::function<QString()> ownTip);
    // Sets the tooltip again (the control's own tip changed).
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& m_edit;
    std::function<QString()> m_ownTip;
};

}  // namespace forms
