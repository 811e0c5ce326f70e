#include "platform/forms/TextBox.h"

#include "platform/forms/BoundField.h"
#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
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

namespace forms {

namespace {

// Refuses typing that would make the text longer than the limit; text
// already longer (set by code) may still be shortened.
class MaxLengthValidator : public QValidator {
public:
    MaxLengthValidator(QObject* parent, const int& maxLength, const int& lastLength)
        : QValidator(parent), m_max(maxLength), m_last(lastLength)
    {
    }
    State validate(QString& input, int&) const override
    {
        if (m_max > 0 && input.size() > m_max && input.size() > m_last)
            return Invalid;
        return Acceptable;
    }

private:
    const int& m_max;
    const int& m_last;
};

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
        edit->setValidator(new MaxLengthValidator(edit, m_maxLength, m_lastLength));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
            guardEntry({*this, "Change"}, [this] { userEdited(); });
        });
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
    // A figure the program puts in an amount box, even the one it shows, is
    // typed over whole.
    m_wholeOnClick = m_amountEntry;
    if (text == Text()) {
        if (fromBinding)
            m_dataChanged = false;
        return;
    }
    showText(text);
    if (QLineEdit* edit = lineEdit())
        edit->setCursorPosition(0);
    m_dataChanged = !fromBinding;
    Change();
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

// A multi-line box refuses typing past MaxLength as a single-line box does:
// the text of before comes back, the caret where the typing began. Text
// already longer (set by code) may still be shortened.
bool TextBox::refusedPastMaxLength(QPlainTextEdit& edit)
{
    const QString now = Text();
    if (m_maxLength <= 0 || now.size() <= m_maxLength || now.size() <= m_lastLength)
        return false;
    const QString before = fromCrLf(m_acceptedText);
    const int typed = int(edit.toPlainText().size() - before.size());
    const int caret = std::clamp(edit.textCursor().position() - typed, 0, int(before.size()));
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        edit.setPlainText(before);
    }
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(caret);
    edit.setTextCursor(cursor);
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
        edit->setValidator(new MaxLengthValidator(edit, m_maxLength, m_lastLength));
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

void TextBox::setAmountEntry(bool on)
{
    m_amountEntry = on;
    QWidget* edit = widget();
    edit->setAcceptDrops(!on);
    edit->setContextMenuPolicy(on ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    if (on) {
        QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [this](const QPoint& at) {
            guardEntry({*this, "Paste"}, [&] { showContextMenu(at); });
        });
    } else {
        QObject::disconnect(edit, &QWidget::customContextMenuRequested, nullptr, nullptr);
    }
}

// The box's own menu, its Paste typing the clipboard's text key by key.
void TextBox::showContextMenu(const QPoint& at)
{
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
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
    if (m_amountEntry) {
        selectWhole();
        m_wholeOnClick = true;
    }
    Control::onFocusIn();
    // A click that gives the focus would place the caret where it lands,
    // after GotFocus ran: a selection GotFocus made is kept for it.
    if (QApplication::mouseButtons() != Qt::NoButton && SelLength() > 0)
        m_focusSelection = std::pair{SelStart(), SelLength()};
}

void TextBox::onFocusReturned()
{
    if (!m_amountEntry)
        return;
    selectWhole();
    m_wholeOnClick = true;
}

void TextBox::onFocusOut()
{
    m_focusSelection.reset();
    m_wholeOnClick = false;
    m_holdingSelection = false;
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
    if (m_binding)
        m_binding->refresh();
}

}  // namespace forms
