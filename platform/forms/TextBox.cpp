#include "platform/forms/TextBox.h"

#include "platform/forms/BoundField.h"
#include "platform/forms/BoxNote.h"
#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/WholeTextTip.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/ScopedFlag.h"
#include "platform/vb/StorableText.h"

#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QValidator>

#include <algorithm>
#include <functional>

namespace forms {

namespace {

// Typing or a paste that would make the text longer than the limit keeps
// only what fits, and `note` is told how much was left out; text already
// longer (set by code) may still be shortened, and code sets any text.
class MaxLengthValidator : public QValidator {
public:
    struct Box {
        std::function<int()> maxLength;
        std::function<int()> lastLength;
        std::function<bool()> settingByCode;
        std::function<QString()> before;
        std::function<void(int dropped)> note;
    };
    MaxLengthValidator(QObject* parent, Box box) : QValidator(parent), m_box(std::move(box)) {}
    State validate(QString& input, int& pos) const override
    {
        const int max = m_box.maxLength();
        const int allowed = std::max(max, m_box.lastLength());
        if (max <= 0 || input.size() <= allowed || m_box.settingByCode())
            return Acceptable;
        // What was typed or pasted ends at the caret: its end goes.
        const int excess = int(input.size()) - allowed;
        if (pos < excess)
            return Invalid;
        QString kept = input;
        kept.remove(pos - excess, excess);
        m_box.note(excess);
        if (kept == m_box.before())
            return Invalid;
        input = kept;
        pos -= excess;
        return Acceptable;
    }

private:
    Box m_box;
};

// A display pattern of a number: "#,##0.00", "0.00", "0", "0.00%".
bool isNumberPattern(const QString& pattern)
{
    if (pattern.isEmpty())
        return false;
    bool digit = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            digit = true;
        else if (c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char('%') && c != QLatin1Char('-'))
            return false;
    }
    return digit;
}

// The program's own placeholder in a box to be filled: dashes alone.
bool isPlaceholder(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('-'); });
}

QString toCrLf(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out;
}

QString fromCrLf(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

// A multi-line box shows a line break as one character of its document
// and gives it as CR LF in Text(): positions counted in Text() are moved
// to the document's and back here.
int documentPosition(const QString& document, int textPosition)
{
    int counted = 0;
    for (int i = 0; i < document.size(); ++i) {
        if (counted >= textPosition)
            return i;
        counted += document.at(i) == QLatin1Char('\n') ? 2 : 1;
    }
    return int(document.size());
}

int textPosition(const QString& document, int documentPosition)
{
    const int at = std::clamp(documentPosition, 0, int(document.size()));
    return at + int(QStringView(document).left(at).count(QLatin1Char('\n')));
}

}  // namespace

TextBox::TextBox(Container& container, const QString& name) : Control(container, name)
{
    attach(makeWidget(false));
}

TextBox::~TextBox() = default;

QWidget* TextBox::makeWidget(bool multiLine)
{
    if (multiLine) {
        auto* edit = new QPlainTextEdit(parentWidget());
        edit->setTabChangesFocus(true);
        edit->setReadOnly(m_locked);
        edit->setLineWrapMode(m_scrollBars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy(m_scrollBars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(m_scrollBars & 1 ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
            guardEntry({*this, "Change"}, [this] { userEdited(); });
        });
        return edit;
    }
    auto* edit = new QLineEdit(parentWidget());
    edit->setReadOnly(m_locked);
    edit->setFrame(m_borderStyle != 0);
    if (m_maxLength > 0)
        addLengthValidator(*edit);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
            guardEntry({*this, "Change"}, [this] { userEdited(); });
        });
    // The box's own menu: a figure box's Paste is typed as keys.
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [this](const QPoint& at) {
        guardEntry({*this, "Paste"}, [&] { showContextMenu(at); });
    });
    edit->setAcceptDrops(!FigureEntry());
    m_wholeTextTip = new WholeTextTip(*edit, [this] { return ToolTipText(); });
    return edit;
}

QLineEdit* TextBox::lineEdit() const
{
    return m_multiLine ? nullptr : static_cast<QLineEdit*>(widget());
}

QString TextBox::Text() const
{
    if (QLineEdit* edit = lineEdit())
        return edit->text();
    return toCrLf(static_cast<QPlainTextEdit*>(widget())->toPlainText());
}

void TextBox::setText(const QString& text)
{
    setTextInternal(text, false);
}

void TextBox::setTextInternal(const QString& text, bool fromBinding)
{
    // A figure the program puts in a figure box, even the one it shows, is
    // typed over whole; so is its placeholder.
    m_wholeOnClick = selectsWholeOnEntry(text);
    if (text == Text()) {
        if (fromBinding)
            m_dataChanged = false;
        // The text the user left in the box, shown again as the record's
        // (saved, or met again moving on), reads from its start as well;
        // where the user is at work the caret stays.
        if (!widget()->hasFocus())
            showFromStart();
        return;
    }
    showText(text);
    showFromStart();
    m_dataChanged = !fromBinding;
    Change();
}

void TextBox::showFromStart()
{
    // A value longer than the box shows its beginning, not its tail.
    if (QLineEdit* edit = lineEdit())
        edit->setCursorPosition(0);
}

void TextBox::userEdited()
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
        m_lastLength = int(edit->text().size());
    } else {
        if (!m_settingByCode && refusedPastMaxLength(*static_cast<QPlainTextEdit*>(widget())))
            return;
        m_lastLength = int(Text().size());
    }
    if (m_settingByCode)
        return;
    m_wholeOnClick = false;
    m_runDropped = 0;
    if (vb::HoldsUnstorableCharacter(Text())) {
        // Typed or pasted text that could not be stored: the box keeps
        // what it held before, and the user is told which box refused it.
        showText(m_acceptedText);
        vb::Raise(vb::ErrNo::InvalidProcedureCall, vb::UnstorableTextMessage(QStringLiteral("ช่อง ") + boxName()));
    }
    m_acceptedText = Text();
    m_dataChanged = true;
    Change();
}

// A multi-line box takes typing past MaxLength as a single-line box does:
// of what was typed or pasted only what fits stays, the caret after it,
// and the note says how much was left out; true when nothing of it was
// taken. Text already longer (set by code) may still be shortened.
bool TextBox::refusedPastMaxLength(QPlainTextEdit& edit)
{
    const QString now = Text();
    if (m_maxLength <= 0 || now.size() <= m_maxLength || now.size() <= m_lastLength)
        return false;
    const int allowed = std::max(m_maxLength, m_lastLength);
    const int excess = int(now.size()) - allowed;
    // Counted in the document, where a line break is one character.
    const QString document = edit.toPlainText();
    const int caret = edit.textCursor().position();
    int from = caret;
    for (int counted = 0; from > 0 && counted < excess; --from)
        counted += document.at(from - 1) == QLatin1Char('\n') ? 2 : 1;
    QString kept = document;
    kept.remove(from, caret - from);
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        edit.setPlainText(kept);
    }
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(std::clamp(from, 0, int(kept.size())));
    edit.setTextCursor(cursor);
    noteLengthReached(excess);
    return toCrLf(kept) == m_acceptedText;
}

void TextBox::pasteTypingBegins()
{
    m_pasteDropped = 0;
}

void TextBox::pasteTypingEnds()
{
    const int dropped = m_pasteDropped.value_or(0);
    m_pasteDropped.reset();
    if (dropped > 0)
        noteLengthReached(dropped);
}

void TextBox::noteLengthReached(int dropped)
{
    if (m_pasteDropped) {
        *m_pasteDropped += dropped;
        return;
    }
    // Keys typed on into the full box while its note shows add to it.
    if (m_lengthNote.isEmpty() || boxnote::shown() != m_lengthNote)
        m_runDropped = 0;
    m_runDropped += dropped;
    m_lengthNote = QStringLiteral("ช่องนี้ใส่ได้ไม่เกิน %1 ตัวอักษร: ไม่ได้ใส่ %2 ตัวอักษรที่เกิน")
                       .arg(m_maxLength)
                       .arg(m_runDropped);
    boxnote::show(*widget(), m_lengthNote);
}

bool TextBox::refusesPaste(const QString& pasted)
{
    // A count pasted with a point or a word is another count: none of it
    // is taken. A figure's letters are left out key by key.
    return CountLargest() > 0 && refusesTyped(pasted);
}

bool TextBox::refusesTyped(const QString& typed)
{
    if (!FigureEntry() || m_locked)
        return false;
    const QString note = m_figureKeys.refusal(Text(), SelStart(), SelLength(), typed);
    if (note.isEmpty())
        return false;
    boxnote::show(*widget(), note);
    return true;
}

void TextBox::showText(const QString& text)
{
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        if (QLineEdit* edit = lineEdit()) {
            edit->setText(text);
            m_lastLength = int(text.size());
        } else {
            static_cast<QPlainTextEdit*>(widget())->setPlainText(fromCrLf(text));
        }
    }
    m_acceptedText = text;
}

QString TextBox::boxName() const
{
    if (!DataField().isEmpty())
        return DataField();
    return Index() < 0 ? Name() : QStringLiteral("%1(%2)").arg(Name()).arg(Index());
}

void TextBox::setMaxLength(int length)
{
    m_maxLength = std::max(0, length);
    auto* edit = qobject_cast<QLineEdit*>(widget());
    if (edit && m_maxLength > 0 && !edit->validator())
        addLengthValidator(*edit);
}

void TextBox::addLengthValidator(QLineEdit& edit)
{
    edit.setValidator(new MaxLengthValidator(
        &edit, {[this] { return m_maxLength; }, [this] { return m_lastLength; }, [this] { return m_settingByCode; },
                [this] { return m_acceptedText; }, [this](int dropped) { noteLengthReached(dropped); }}));
}

void TextBox::setToolTipText(const QString& text)
{
    Control::setToolTipText(text);
    updateWholeTextTip();
}

void TextBox::updateWholeTextTip()
{
    // Gone with its edit while the box is multi-line.
    if (m_wholeTextTip)
        static_cast<WholeTextTip*>(m_wholeTextTip.data())->update();
}

void TextBox::setPasswordChar(const QString& c)
{
    m_passwordChar = c.left(1);
    auto* edit = qobject_cast<QLineEdit*>(widget());
    if (!edit)
        return;
    if (m_passwordChar.isEmpty()) {
        edit->setEchoMode(QLineEdit::Normal);
        edit->setStyleSheet(QString());
    } else {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet(
            QStringLiteral("lineedit-password-character: %1").arg(m_passwordChar.at(0).unicode()));
    }
    updateWholeTextTip();
}

void TextBox::setMultiLine(bool on)
{
    if (on == m_multiLine)
        return;
    const QString text = Text();
    m_multiLine = on;
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        replaceWidget(makeWidget(on));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
        edit->setText(text);
    } else {
        auto* plain = static_cast<QPlainTextEdit*>(widget());
        // Clicks land on the viewport: they are the box's clicks.
        watch(plain->viewport());
        plain->setPlainText(fromCrLf(text));
    }
    applyAlignment();
}

void TextBox::setScrollBars(int bars)
{
    m_scrollBars = bars;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) {
        edit->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    }
}

void TextBox::setAlignment(int alignment)
{
    m_alignment = alignment;
    applyAlignment();
}

void TextBox::applyAlignment()
{
    Qt::Alignment a = Qt::AlignLeft;
    if (m_alignment == vbRightJustify)
        a = Qt::AlignRight;
    else if (m_alignment == vbCenter)
        a = Qt::AlignHCenter;
    if (auto* edit = qobject_cast<QLineEdit*>(widget()))
        edit->setAlignment(a | Qt::AlignVCenter);
}

void TextBox::setLocked(bool locked)
{
    m_locked = locked;
    if (auto* edit = qobject_cast<QLineEdit*>(widget()))
        edit->setReadOnly(locked);
    else
        static_cast<QPlainTextEdit*>(widget())->setReadOnly(locked);
}

void TextBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    if (auto* edit = qobject_cast<QLineEdit*>(widget()))
        edit->setFrame(style != 0);
    else
        static_cast<QPlainTextEdit*>(widget())->setFrameShape(style ? QFrame::StyledPanel : QFrame::NoFrame);
}

int TextBox::SelStart() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget()))
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const auto* edit = static_cast<QPlainTextEdit*>(widget());
    return textPosition(edit->toPlainText(), edit->textCursor().selectionStart());
}

void TextBox::setSelStart(int start)
{
    const int at = std::clamp(start, 0, int(Text().size()));
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
        edit->deselect();
        edit->setCursorPosition(at);
        return;
    }
    auto* edit = static_cast<QPlainTextEdit*>(widget());
    QTextCursor c = edit->textCursor();
    c.setPosition(documentPosition(edit->toPlainText(), at));
    edit->setTextCursor(c);
}

int TextBox::SelLength() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget()))
        return int(edit->selectedText().size());
    const auto* edit = static_cast<QPlainTextEdit*>(widget());
    const QString document = edit->toPlainText();
    const QTextCursor c = edit->textCursor();
    return textPosition(document, c.selectionEnd()) - textPosition(document, c.selectionStart());
}

void TextBox::setSelLength(int length)
{
    const int start = SelStart();
    const int len = std::clamp(length, 0, std::max(0, int(Text().size()) - start));
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
        edit->setSelection(start, len);
        return;
    }
    auto* edit = static_cast<QPlainTextEdit*>(widget());
    const QString document = edit->toPlainText();
    QTextCursor c = edit->textCursor();
    c.setPosition(documentPosition(document, start));
    c.setPosition(documentPosition(document, start + len), QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

QString TextBox::SelText() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget()))
        return edit->selectedText();
    return toCrLf(static_cast<QPlainTextEdit*>(widget())->textCursor().selectedText().replace(
        QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void TextBox::setSelText(const QString& text)
{
    // Replacing the selection is a change like any other.
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
        const int start = SelStart();
        const int len = SelLength();
        QString t = edit->text();
        t.replace(start, len, text);
        setText(t);
        edit->setCursorPosition(start + int(text.size()));
        return;
    }
    static_cast<QPlainTextEdit*>(widget())->insertPlainText(fromCrLf(text));
}

void TextBox::typeReplacement(QWidget*, const QString& text)
{
    if (m_locked)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
        // One line: a line break has no place in it.
        if (text != QLatin1String("\n"))
            edit->insert(text);
    } else {
        static_cast<QPlainTextEdit*>(widget())->insertPlainText(text);
    }
}

bool TextBox::FigureEntry() const
{
    return m_figureDeclared || m_figureKeys.countLargest() > 0 || isNumberPattern(m_dataFormat)
           || (m_binding && m_binding->holdsNumber());
}

bool TextBox::selectsWholeOnEntry(const QString& text) const
{
    return FigureEntry() || isPlaceholder(text);
}

void TextBox::setCountEntry(int largest, const QString& name)
{
    m_figureKeys.setCount(largest, name);
    applyFigureEntry();
}

int TextBox::CountLargest() const
{
    return m_figureKeys.countLargest();
}

void TextBox::setFigureEntry(bool on)
{
    m_figureDeclared = on;
    applyFigureEntry();
}

void TextBox::applyFigureEntry()
{
    widget()->setAcceptDrops(!FigureEntry());
}

// The box's own menu; a figure box's Paste types the clipboard's text key
// by key.
void TextBox::showContextMenu(const QPoint& at)
{
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (!FigureEntry() || action->objectName() != QLatin1String("edit-paste"))
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, edit, [this, edit] {
            guardEntry({*this, "Paste"}, [&] { Parent().pasteAsTyped(*this, edit); });
        });
    }
    menu->exec(edit->mapToGlobal(at));
}

void TextBox::selectWhole()
{
    setSelStart(0);
    setSelLength(int(Text().size()));
}

void TextBox::onFocusIn()
{
    m_focusSelection.reset();
    // A click into the box once it has the focus places the caret.
    m_wholeOnClick = false;
    if (selectsWholeOnEntry(Text()))
        selectWhole();
    Control::onFocusIn();
    // A click that gives the focus would place the caret where it lands,
    // after GotFocus ran: a selection GotFocus made is kept for it.
    if (QApplication::mouseButtons() != Qt::NoButton && SelLength() > 0)
        m_focusSelection = std::pair{SelStart(), SelLength()};
}

void TextBox::onFocusReturned()
{
    if (!selectsWholeOnEntry(Text()))
        return;
    selectWhole();
    m_wholeOnClick = true;
}

void TextBox::onFocusOut()
{
    m_focusSelection.reset();
    m_wholeOnClick = false;
    m_holdingSelection = false;
    m_runDropped = 0;
    Control::onFocusOut();
}

bool TextBox::onMousePress(int button, int shift, float x, float y)
{
    const bool consumed = Control::onMousePress(button, shift, x, y);
    if (!m_focusSelection && m_wholeOnClick && button == vbLeftButton) {
        m_wholeOnClick = false;
        m_holdingSelection = true;
        selectWhole();
        return true;
    }
    m_wholeOnClick = false;
    if (!m_focusSelection)
        return consumed;
    m_holdingSelection = true;
    // The press that gave the focus: the box neither moves its caret nor
    // starts a drag for it.
    const auto [start, length] = *m_focusSelection;
    m_focusSelection.reset();
    setSelStart(start);
    setSelLength(length);
    return true;
}

bool TextBox::onMouseDrag()
{
    return m_holdingSelection;
}

bool TextBox::onMouseRelease(int button, int shift, float x, float y)
{
    m_holdingSelection = false;
    Control::onMouseRelease(button, shift, x, y);
    if (button == vbLeftButton)
        Click();
    return false;
}

// --- binding --------------------------------------------------------------

BoundField& TextBox::binding()
{
    if (!m_binding) {
        m_binding = std::make_unique<BoundField>(
            [this](const vb::Variant& value) {
                const QString shown = m_dataFormat.isEmpty() || value.isNull() || value.isEmpty()
                    ? vb::TextOf(value)
                    : vb::Format(value, m_dataFormat);
                applyFigureEntry();
                setTextInternal(shown, true);
            },
            [this]() -> std::optional<vb::Variant> {
                if (!m_dataChanged)
                    return std::nullopt;
                m_dataChanged = false;
                return vb::Variant(Text());
            });
    }
    return *m_binding;
}

QString TextBox::DataField() const
{
    return m_binding ? m_binding->DataField() : QString();
}

void TextBox::setDataField(const QString& field)
{
    binding().setDataField(field);
}

QString TextBox::DataMember() const
{
    return m_binding ? m_binding->DataMember() : QString();
}

void TextBox::setDataMember(const QString& member)
{
    binding().setDataMember(member);
}

DataSource* TextBox::dataSource() const
{
    return m_binding ? m_binding->Source() : nullptr;
}

void TextBox::setDataSource(DataSource* source)
{
    binding().setDataSource(source);
}

void TextBox::setDataFormat(const QString& pattern)
{
    m_dataFormat = pattern;
    applyFigureEntry();
    if (m_binding)
        m_binding->refresh();
}

}  // namespace forms
