/*
 * Turns a string of key codes into strokes and posts a press and a release for each to the focused
 * widget. Posting rather than sending leaves them in the event queue until control returns to the
 * event loop, so the calling handler finishes first. With no widget in focus the keys are dropped.
 */
#include "platform/forms/SendKeys.h"

#include "platform/forms/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWidget>

namespace forms {

namespace {

struct Stroke {
    // 0 for a plain character; SendKeys then derives the key from the text.
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

int namedKey(const QString& name)
{
    static const struct {
        const char* name;
        int key;
    } kNames[] = {{"TAB", Qt::Key_Tab},     {"ENTER", Qt::Key_Return}, {"ESC", Qt::Key_Escape},
                  {"ESCAPE", Qt::Key_Escape}, {"BACKSPACE", Qt::Key_Backspace},
                  {"BS", Qt::Key_Backspace}, {"DEL", Qt::Key_Delete}, {"DELETE", Qt::Key_Delete},
                  {"HOME", Qt::Key_Home},   {"END", Qt::Key_End},      {"LEFT", Qt::Key_Left},
                  {"RIGHT", Qt::Key_Right}, {"UP", Qt::Key_Up},        {"DOWN", Qt::Key_Down}};
    for (const auto& n : kNames) {
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return n.key;
    }
    static const QRegularExpression function(QStringLiteral("^F([0-9]{1,2})$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Qt numbers its function keys consecutively, so F5 becomes Key_F1 + 5 - 1, which is Key_F5.
    if (const auto m = function.match(name); m.hasMatch())
        return Qt::Key_F1 + m.captured(1).toInt() - 1;
    return 0;
}

QString textOf(int key)
{
    switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: return {};
    }
}

std::vector<Stroke> parse(const QString& keys)
{
    std::vector<Stroke> out;
    // Modifiers gather here until a stroke uses them: "+^a" gives one stroke with both Shift and
    // Control.
    Qt::KeyboardModifiers pending;
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('+')) {
            pending |= Qt::ShiftModifier;
            continue;
        }
        if (c == QLatin1Char('^')) {
            pending |= Qt::ControlModifier;
            continue;
        }
        if (c == QLatin1Char('~')) {
            out.push_back({Qt::Key_Return, pending, textOf(Qt::Key_Return)});
        } else if (c == QLatin1Char('{')) {
            const int close = keys.indexOf(QLatin1Char('}'), i + 1);
            // An unclosed brace ends the parsing; the strokes before it are still sent.
            if (close < 0)
                break;
            const int key = namedKey(keys.mid(i + 1, close - i - 1));
            // Qt reports Shift+Tab as a key of its own, Backtab, and moves the focus backwards on
            // that.
            if (key == Qt::Key_Tab && (pending & Qt::ShiftModifier))
                out.push_back({Qt::Key_Backtab, pending, {}});
            else if (key)
                out.push_back({key, pending, textOf(key)});
            // Continues at the closing brace, which the loop's increment then steps over. An
            // unknown name has added no stroke.
            i = close;
        } else {
            out.push_back({0, pending, QString(c)});
        }
        // Modifiers last for one stroke, so "+ab" shifts the a and not the b.
        pending = {};
    }
    return out;
}

}  // namespace

void SendKeys(const QString& keys)
{
    for (const Stroke& s : parse(keys)) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            return;
        // Qt's codes for Latin letters equal their capitals: "a" is sent as key 0x41 with the text
        // still "a".
        const int key = s.key ? s.key : (s.text.isEmpty() ? 0 : int(s.text.at(0).toUpper().unicode()));
        // The event queue takes ownership of posted events, so they must be allocated with new and
        // not deleted here.
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, s.modifiers, s.text));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, s.modifiers, s.text));
    }
}

}  // namespace forms
