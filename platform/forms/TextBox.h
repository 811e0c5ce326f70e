#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/FigureKeys.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <utility>

class QLineEdit;
class QPlainTextEdit;

namespace forms {

class BoundField;
class DataSource;

// An entry box. Change runs on every change of Text: typed, set by code or
// shown by the data binding, at once inside the assignment (so a handler
// that sets Text again runs nested). Setting the text it already holds
// changes nothing and raises nothing.
//
// A text the program sets (a record shown, a lookup filled) shows from its
// start, even the text the box holds already, unless the box has the focus;
// typing moves the caret as usual. A one-line box whose text runs past its
// room holds the whole text in its tooltip, following the text as it
// changes; a password box never does.
//
// MaxLength limits typing only: text set by code or by the binding is kept
// whole. A key typed into a full box, or the part of a paste past the
// length, is not taken, and a short note at the box says so (its largest
// length, and how much was left out: every key of a run of typing, counted
// while the note shows, until the box takes text or is left): nothing is
// dropped without a word. Multi-line boxes read and write line breaks as CR LF. Typed or
// pasted text holding U+0000, which no database stores, is refused: the
// box keeps its text and an error naming the box reaches the entry guard.
class TextBox : public Control {
public:
    TextBox(Container& container, const QString& name);
    ~TextBox() override;
    QString TypeName() const override { return QStringLiteral("TextBox"); }

    QString Text() const;
    void setText(const QString& text);
    // A one-line box too narrow for its text holds the whole text in its
    // tooltip (in place of this one while it lasts).
    void setToolTipText(const QString& text) override;

    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);  // 0: no limit
    QString PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString& c);
    bool MultiLine() const { return m_multiLine; }
    void setMultiLine(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both (multi-line boxes).
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int bars);
    // vbLeftJustify, vbRightJustify, vbCenter.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    // Typing is refused; code may still set the text.
    bool Locked() const { return m_locked; }
    void setLocked(bool locked);
    // 0 no border, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // A figure box (an amount, a rate, a percentage, a quantity, a count):
    // what is typed into it replaces the figure it shows. A box is one by
    // what it holds: a number pattern as its display format ("#,##0.00",
    // "0.00"), a bound column that holds numbers, or a window's table of
    // boxes declaring it one (setFigureEntry). Its whole text is selected
    // when it takes the focus (by Tab, by code, by a click, or coming back
    // with its window), and the first click on it after the program set
    // its text selects the whole text too, neither moving the caret nor
    // dragging a selection; any other click into it while it has the focus
    // places the caret as in any box. A paste is typed key by key through
    // KeyPress, so it is checked as typing is; Ctrl+A, Ctrl+C and Ctrl+X
    // work whatever its key filter keeps; nothing is dropped onto it.
    bool FigureEntry() const;
    void setFigureEntry(bool on);
    // A figure box refuses, where it is typed, what is no figure: a key
    // other than a digit, ".", "," or "-" is not taken, a paste's as its
    // typed keys, with a short note at the box. A count box
    // (setCountEntry) takes digits alone, up to its largest, and refuses a
    // paste holding anything else whole. Ctrl keys work as ever, and a
    // locked box refuses nothing (it takes no typing).
    //
    // A count or a sequence number kept as text (an additional filing's
    // number, a count of sheets, an order): a figure box that takes digits
    // alone, holding at most `largest`, `name` naming it in the note.
    void setCountEntry(int largest, const QString& name);
    int CountLargest() const;
    // A box that holds the program's own placeholder, a text of dashes
    // alone ("---"), takes the focus as a figure box does: its whole text
    // selected, so that what is typed replaces it.

    // Selection, counted in characters from 0.
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    // Data binding (see DataSource.h).
    QString DataField() const;
    void setDataField(const QString& field);
    QString DataMember() const;
    void setDataMember(const QString& member);
    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    // A display pattern for the bound value ("#,##0.00", "dd/MM/yyyy").
    const QString& DataFormat() const { return m_dataFormat; }
    void setDataFormat(const QString& pattern);
    // True after the text changed by typing or code since the record was shown.
    bool DataChanged() const { return m_dataChanged; }
    void setDataChanged(bool changed) { m_dataChanged = changed; }

    Event<> Change;

protected:
    void typeReplacement(QWidget* target, const QString& text) override;
    bool wantsEnterKey() const override { return m_multiLine; }
    bool onMousePress(int button, int shift, float x, float y) override;
    bool onMouseRelease(int button, int shift, float x, float y) override;
    void onFocusIn() override;
    void onFocusOut() override;
    bool onMouseDrag() override;
    void onFocusReturned() override;
    bool pastesAsTyped() const override { return FigureEntry(); }
    void pasteTypingBegins() override;
    void pasteTypingEnds() override;
    bool refusesTyped(const QString& typed) override;
    bool refusesPaste(const QString& pasted) override;

private:
    QWidget* makeWidget(bool multiLine);
    // The single-line editor; none while the box is multi-line (its widget
    // is then a QPlainTextEdit). The kind follows m_multiLine, so no cast
    // has to find it out.
    QLineEdit* lineEdit() const;
    void setTextInternal(const QString& text, bool fromBinding);
    // A text set by the program shows from its start, scrolled to the left.
    void showFromStart();
    void updateWholeTextTip();
    void userEdited();
    bool refusedPastMaxLength(QPlainTextEdit& edit);
    // The note at the box when typing or a paste went past MaxLength and
    // `dropped` characters were not taken.
    void noteLengthReached(int dropped);
    void applyFigureEntry();
    // Its whole text is selected as it takes the focus: a figure box, or
    // a box holding the placeholder.
    bool selectsWholeOnEntry(const QString& text) const;
    void addLengthValidator(QLineEdit& edit);
    // Shows text without a Change event; it becomes the accepted text.
    void showText(const QString& text);
    // The box as a message names it: its bound column, else its name.
    QString boxName() const;
    void applyAlignment();
    void selectWhole();
    void showContextMenu(const QPoint& at);
    BoundField& binding();

    std::unique_ptr<BoundField> m_binding;
    // The one-line edit's WholeTextTip, a child of the edit.
    QPointer<QObject> m_wholeTextTip;
    // The selection GotFocus made when a click gave the focus (start,
    // length), until that click's press.
    std::optional<std::pair<int, int>> m_focusSelection;
    QString m_passwordChar;
    QString m_dataFormat;
    QString m_acceptedText;  // the text before the last edit, to go back to
    int m_maxLength = 0;
    int m_scrollBars = 0;
    int m_alignment = 0;
    int m_borderStyle = 1;
    int m_lastLength = 0;
    bool m_multiLine = false;
    bool m_locked = false;
    bool m_dataChanged = false;
    bool m_settingByCode = false;
    bool m_figureDeclared = false;
    // While a paste is typed key by key: the characters the length left
    // out so far (none: no paste under way).
    std::optional<int> m_pasteDropped;
    // The characters the length left out since text was last taken, while
    // the box keeps the focus and its note (m_lengthNote) shows.
    int m_runDropped = 0;
    QString m_lengthNote;
    FigureKeys m_figureKeys;
    // A figure box's next click selects its whole text.
    bool m_wholeOnClick = false;
    // The press that selected is held: the mouse drags no selection.
    bool m_holdingSelection = false;
};

}  // namespace forms
