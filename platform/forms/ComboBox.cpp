/*
 * Wraps a Qt combo box as a form control. A widget subclass raises DropDown and handles the arrow
 * keys, and Qt's signals for picks and typing lead to Click and Change. The methods reach the
 * widget through combo(), which builds the edit field on first use according to the style set by
 * then. The entries live in a ComboItems model that the widget owns. Where Qt would select an
 * entry or rewrite the edit field by itself, the methods save what was shown and put it back
 * before an event runs.
 */
#include "platform/forms/ComboBox.h"

#include "platform/forms/ComboItems.h"
#include "platform/forms/Constants.h"
#include "platform/forms/EntryGuard.h"
#include "platform/forms/SortedInsert.h"
#include "platform/forms/WholeTextTip.h"
#include "platform/forms/WideListCombo.h"

#include "platform/vb/Error.h"
#include "platform/vb/ScopedFlag.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace forms {

namespace {

class ComboWidget : public WideListCombo {
public:
    ComboWidget(QWidget* parent, ComboBox& combo) : WideListCombo(parent), m_combo(combo) {}

protected:
    void showPopup() override
    {
        // DropDown runs before the list is shown, so a handler can still fill or change the
        // entries the user is about to see. Keys handled here and setDroppedDown pass through this
        // override too.
        m_combo.DropDown();
        WideListCombo::showPopup();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        if (arrow && (event->modifiers() & Qt::AltModifier)) {
            // Alt with Up or Down opens the list, as a drop-down does on the
            // desktop; it never steps to another entry.
            if (!view()->isVisible())
                showPopup();
            event->accept();
            return;
        }
        if (arrow && m_combo.ArrowsOpenList() && !view()->isVisible()) {
            // The list opens on the entry shown; the arrows then move in it.
            showPopup();
            event->accept();
            return;
        }
        // With ArrowsOpenList off, Up and Down on the closed list end here: Qt steps to the
        // neighbouring entry and emits activated, which leads to userPicked.
        QComboBox::keyPressEvent(event);
    }

private:
    ComboBox& m_combo;
};

}  // namespace

ComboBox::ComboBox(Container& container, const QString& name) : Control(container, name)
{
    auto* combo = new ComboWidget(parentWidget(), *this);
    m_items = new ComboItems(combo);
    // The model must be in place before the first entry is added, because AddItems appends to
    // m_items directly and the widget has to be listening to it.
    combo->setModel(m_items);
    // Without this, Enter in the edit field would add the typed text to the list as a new entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(8);
    // Qt emits activated for the user's picks only, not for setCurrentIndex from code, so
    // setListIndex has to run Click itself.
    QObject::connect(combo, &QComboBox::activated, combo, [this](int index) {
        guardEntry({*this, "Click"}, [this, index] { userPicked(index); });
    });
    attach(combo);
}

QComboBox* ComboBox::combo() const
{
    // Even const readers such as Text come through here, hence the cast: the first access of any
    // kind settles the style. Code that runs before that, like the constructor, uses the widget
    // directly.
    if (!m_styleApplied)
        const_cast<ComboBox*>(this)->applyStyle();
    return static_cast<QComboBox*>(widget());
}

void ComboBox::setStyle(int style)
{
    m_style = style;
    // The edit field is made when first needed: a layout usually sets the
    // style right after making the combo.
    if (m_styleApplied)
        applyStyle();
}

void ComboBox::beforeFormLoad()
{
    // Called for its side effect: a combo that nothing has touched yet gets its edit field before
    // the form loads.
    combo();
}

void ComboBox::applyStyle()
{
    // Set first, so that a call back into combo() during the set-up below does not start it again.
    m_styleApplied = true;
    auto* combo = static_cast<QComboBox*>(widget());
    const bool editable = m_style != vbComboDropdownList;
    // A new QComboBox is not editable, so a drop-down list stops here. A change between
    // vbComboDropdown and vbComboSimple also leaves the edit field alone.
    if (combo->isEditable() == editable)
        return;
    combo->setEditable(editable);
    if (editable) {
        // Qt's own completer would finish the typed text with a matching entry.
        combo->setCompleter(nullptr);
        // The edit field losing the focus (the list dropping down takes it)
        // picks no entry, whatever its text reads: only a pick does.
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        // Each switch to editable makes a new edit field, so a lock set earlier has to be applied
        // to it again.
        combo->lineEdit()->setReadOnly(m_locked);
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this] {
            guardEntry({*this, "Change"}, [this] { userTyped(); });
        });
        watch(combo->lineEdit());
        // Hovered, a text too long for the field shows whole; the combo's
        // own tip is the field's otherwise.
        new WholeTextTip(*combo->lineEdit(), [] { return QString(); });
    }
}

bool ComboBox::onMousePress(int button, int shift, float x, float y)
{
    const bool consumed = Control::onMousePress(button, shift, x, y);
    if (button != vbLeftButton)
        return consumed;
    auto* box = static_cast<WideListCombo*>(combo());
    const QPoint at(qRound(x / 15.0f), qRound(y / 15.0f));
    // The open attempt stands first in the expression, so it is made even when the base class has
    // already consumed the press.
    return box->openFromPress(at, !box->isEditable()) || consumed;
}

void ComboBox::userPicked(int index)
{
    if (m_locked)
        return;
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        this->combo()->setCurrentIndex(index);
    }
    Click();
}

void ComboBox::userTyped()
{
    auto* combo = this->combo();
    // Typed text selects no entry, whatever it reads.
    const QString text = combo->lineEdit()->text();
    // Setting the index to -1 empties the edit field, and setText moves the cursor to the end.
    // Both text and cursor are kept here and restored, or typing in the middle of a word would
    // jump. setText does not emit textEdited, so this method is not entered again.
    const int cursor = combo->lineEdit()->cursorPosition();
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        combo->setCurrentIndex(-1);
        combo->lineEdit()->setText(text);
        combo->lineEdit()->setCursorPosition(cursor);
    }
    Change();
}

void ComboBox::AddItem(const QString& item, int index)
{
    auto* combo = this->combo();
    const QString current = combo->isEditable() ? combo->lineEdit()->text() : QString();
    int at = index;
    // An index from 0 to the count is used as given, even in a sorted list. With 3 entries, 3 adds
    // at the end unsorted, while -1 or 7 counts as no index and lets the sort order decide.
    if (at < 0 || at > combo->count()) {
        at = combo->count();
        if (m_sorted)
            at = sortedPosition(combo->count(), item, [combo](int i) { return combo->itemText(i); });
    }
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        const int selected = combo->currentIndex();
        // The value 0 is stored with the entry. Entries from the bulk AddItems have none, but
        // ItemData reads those as 0 as well.
        combo->insertItem(at, item, 0);
        // Adding an entry neither selects it nor changes what is shown.
        if (selected < 0) {
            // Qt selects the first entry put into an empty list, so a list without a selection is
            // set back to none.
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->lineEdit()->setText(current);
        }
    }
    m_newIndex = at;
}

void ComboBox::AddItems(const QStringList& items)
{
    AddItems(vb::PackedTexts::fromList(items));
}

void ComboBox::AddItems(vb::PackedTexts items)
{
    if (items.isEmpty())
        return;
    if (m_sorted) {
        // Each entry needs its own place, so NewIndex ends as the position of the last text given,
        // not necessarily the end of the list.
        for (qsizetype i = 0; i < items.size(); ++i)
            AddItem(items.at(i));
        return;
    }
    auto* combo = this->combo();
    const QString current = combo->isEditable() ? combo->lineEdit()->text() : QString();
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        const int selected = combo->currentIndex();
        m_items->append(std::move(items));
        // Adding entries neither selects one nor changes what is shown.
        if (selected < 0) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->lineEdit()->setText(current);
        }
    }
    m_newIndex = combo->count() - 1;
}

void ComboBox::RemoveItem(int index)
{
    auto* combo = this->combo();
    if (index < 0 || index >= combo->count())
        vb::Raise(5, {}, Name());
    const vb::ScopedFlag byCode(m_settingByCode);
    combo->removeItem(index);
}

void ComboBox::Clear()
{
    auto* combo = this->combo();
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        combo->clear();
        if (combo->isEditable())
            combo->lineEdit()->clear();
    }
    m_newIndex = -1;
}

int ComboBox::ListCount() const
{
    return this->combo()->count();
}

QString ComboBox::List(int index) const
{
    auto* combo = this->combo();
    // Reading outside the list gives an empty text, whereas setList and ItemData raise 381.
    return index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
}

void ComboBox::setList(int index, const QString& item)
{
    auto* combo = this->combo();
    if (index < 0 || index >= combo->count())
        vb::Raise(381, QStringLiteral("Invalid property array index"), Name());
    combo->setItemText(index, item);
}

qint32 ComboBox::ItemData(int index) const
{
    auto* combo = this->combo();
    if (index < 0 || index >= combo->count())
        vb::Raise(381, QStringLiteral("Invalid property array index"), Name());
    return combo->itemData(index).toInt();
}

void ComboBox::setItemData(int index, qint32 data)
{
    auto* combo = this->combo();
    if (index < 0 || index >= combo->count())
        vb::Raise(381, QStringLiteral("Invalid property array index"), Name());
    combo->setItemData(index, data);
}

int ComboBox::ListIndex() const
{
    return this->combo()->currentIndex();
}

void ComboBox::setListIndex(int index)
{
    auto* combo = this->combo();
    if (index < -1 || index >= combo->count())
        vb::Raise(380, {}, Name());
    const int before = combo->currentIndex();
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        combo->setCurrentIndex(index);
        if (index < 0 && combo->isEditable())
            combo->lineEdit()->clear();
    }
    // Going from entry 2 to -1 runs Click, and so does setting 2 again. Only -1 on a list with no
    // selection stays silent.
    if (index >= 0 || before >= 0)
        Click();
}

QString ComboBox::Text() const
{
    auto* combo = this->combo();
    if (combo->isEditable())
        return combo->lineEdit()->text();
    return combo->currentIndex() >= 0 ? combo->currentText() : QString();
}

void ComboBox::setText(const QString& text)
{
    auto* combo = this->combo();
    if (!combo->isEditable()) {
        // The first match wins among equal texts. Selecting it through setListIndex means Click
        // runs here, not Change.
        const int at = combo->findText(text, Qt::MatchFixedString);
        if (at < 0)
            vb::Raise(383, QStringLiteral("'Text' property is read-only"), Name());
        setListIndex(at);
        return;
    }
    if (text == combo->lineEdit()->text())
        return;
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        // The selection survives only if the new text is that of the selected entry. It is dropped
        // before the text is set, because dropping it empties the field.
        if (combo->currentIndex() >= 0 && combo->itemText(combo->currentIndex()) != text)
            combo->setCurrentIndex(-1);
        combo->lineEdit()->setText(text);
        // Set by the program, a long text shows from its start.
        combo->lineEdit()->setCursorPosition(0);
    }
    Change();
}

bool ComboBox::DroppedDown() const
{
    return combo()->view()->isVisible();
}

void ComboBox::setDroppedDown(bool open)
{
    // Without this check, opening an open list would run DropDown a second time.
    if (open == DroppedDown())
        return;
    if (open)
        combo()->showPopup();
    else
        combo()->hidePopup();
}

void ComboBox::setLocked(bool locked)
{
    m_locked = locked;
    // A drop-down list has no edit field, so lineEdit() is null there and userPicked alone looks
    // at m_locked.
    if (auto* edit = this->combo()->lineEdit())
        edit->setReadOnly(locked);
}

}  // namespace forms
