#include "platform/forms/DataCombo.h"

#include "platform/ado/Recordset.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/Constants.h"
#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/WholeTextTip.h"
#include "platform/forms/WideListCombo.h"
#include "platform/vb/Convert.h"
#include "platform/vb/ScopedFlag.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace forms {

namespace {
QComboBox* box(QWidget* w)
{
    return static_cast<QComboBox*>(w);
}

class DataComboWidget : public WideListCombo {
public:
    DataComboWidget(QWidget* parent, const DataCombo& combo) : WideListCombo(parent), m_combo(combo) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A pick-only list opens on Enter and the space bar too; in the open
        // list Enter picks.
        const int key = event->key();
        const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (opens && m_combo.Style() == DataCombo::dbcDropdownList && !m_combo.Locked()
            && event->modifiers() == Qt::NoModifier && !view()->isVisible()) {
            showPopup();
            event->accept();
            return;
        }
        WideListCombo::keyPressEvent(event);
    }

private:
    const DataCombo& m_combo;
};

// Enter in an empty combo that takes typing opens its list, before the
// window hears of the key: there is nothing to move on with yet. With a
// text, Enter stays the window's key.
class EmptyEnterOpensList : public QObject {
public:
    EmptyEnterOpensList(DataComboWidget& box, const DataCombo& combo) : QObject(&box), m_box(box), m_combo(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || key->modifiers() != Qt::NoModifier || m_combo.Style() != DataCombo::dbcDropdownCombo
            || m_combo.Locked() || !m_combo.Text().isEmpty() || m_box.view()->isVisible())
            return false;
        m_box.showPopup();
        return true;
    }

private:
    DataComboWidget& m_box;
    const DataCombo& m_combo;
};

}  // namespace

DataCombo::DataCombo(Container& container, const QString& name) : Control(container, name)
{
    auto* combo = new DataComboWidget(parentWidget(), *this);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    QObject::connect(combo, &QComboBox::activated, combo, [this](int index) {
        guardEntry({*this, "Click"}, [this, index] { userPicked(index); });
    });
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this] {
        guardEntry({*this, "Change"}, [this] { userTyped(); });
    });
    attach(combo);
    watch(combo->lineEdit());
    // Installed after the window's watch, so it hears Enter first, in the
    // box (which holds the focus) and in its edit field.
    auto* enter = new EmptyEnterOpensList(*combo, *this);
    combo->installEventFilter(enter);
    combo->lineEdit()->installEventFilter(enter);
    // Hovered, a text too long for the field shows whole; the combo's own
    // tip is the field's otherwise.
    new WholeTextTip(*combo->lineEdit(), [] { return QString(); });
}

DataCombo::~DataCombo()
{
    if (rowSourceAlive())
        m_rowSource->records().unsubscribe(m_refreshListener);
}

bool DataCombo::rowSourceAlive() const
{
    if (!m_rowSource)
        return false;
    const auto& controls = Parent().Controls();
    return std::find(controls.begin(), controls.end(), static_cast<Control*>(m_rowSource)) != controls.end();
}

void DataCombo::setRowSource(Adodc* source)
{
    if (rowSourceAlive())
        m_rowSource->records().unsubscribe(m_refreshListener);
    m_rowSource = source;
    if (source)
        m_refreshListener = source->records().onRefresh([this] { ReFill(); });
    ReFill();
}

void DataCombo::setListField(const QString& field)
{
    m_listField = field;
    ReFill();
}

void DataCombo::setBoundColumn(const QString& column)
{
    m_boundColumn = column;
    ReFill();
}

void DataCombo::setStyle(int style)
{
    m_style = style;
    box(widget())->lineEdit()->setReadOnly(m_locked || style == dbcDropdownList);
}

void DataCombo::setLocked(bool locked)
{
    m_locked = locked;
    box(widget())->lineEdit()->setReadOnly(locked || m_style == dbcDropdownList);
}

void DataCombo::ReFill()
{
    m_rows.clear();
    if (m_rowSource && !m_listField.isEmpty()) {
        ado::DataControl& data = m_rowSource->records();
        // Read from a recordset of its own, so the row source's position,
        // filter and events stay the window's.
        if (data.connection().State() == ado::adStateOpen && !data.RecordSource().trimmed().isEmpty()) {
            ado::Recordset rows;
            rows.setCursorLocation(ado::adUseClient);
            rows.Open(data.RecordSource(), data.connection(), ado::adOpenStatic, ado::adLockReadOnly,
                      data.CommandType());
            const int shown = rows.fieldIndex(m_listField);
            const int bound = rows.fieldIndex(BoundColumn());
            if (shown >= 0) {
                while (!rows.IsEOF()) {
                    m_rows.push_back({vb::TextOf(rows.value(shown)),
                                      bound >= 0 ? rows.value(bound) : rows.value(shown)});
                    rows.MoveNext();
                }
            }
        }
    }
    showList();
}

void DataCombo::showList()
{
    auto* combo = box(widget());
    const QString text = combo->lineEdit()->text();
    const vb::ScopedFlag byCode(m_settingByCode);
    combo->clear();
    // One insertion for the whole list: the box tells its view once, not
    // once a row.
    QStringList shown;
    shown.reserve(qsizetype(m_rows.size()));
    for (const Row& r : m_rows)
        shown << r.shown;
    combo->addItems(shown);
    combo->lineEdit()->setText(text);
    selectShownRow();
}

void DataCombo::selectShownRow()
{
    auto* combo = box(widget());
    const QString text = combo->lineEdit()->text();
    const vb::ScopedFlag byCode(m_settingByCode);
    // The list opens on this row, and Up and Down move from it.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->lineEdit()->setText(text);
    // Shown by the program or picked, a long text shows from its start.
    combo->lineEdit()->setCursorPosition(0);
}

QString DataCombo::List(int index) const
{
    return index >= 0 && index < ListCount() ? m_rows[size_t(index)].shown : QString();
}

QString DataCombo::Text() const
{
    return box(widget())->lineEdit()->text();
}

void DataCombo::setText(const QString& text)
{
    if (text == Text())
        return;
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        box(widget())->lineEdit()->setText(text);
    }
    selectShownRow();
    m_lastText = text;
    Change();
}

vb::Variant DataCombo::BoundText() const
{
    const QString text = Text();
    for (const Row& r : m_rows) {
        if (r.shown == text)
            return r.bound;
    }
    return vb::Variant(text);
}

bool DataCombo::onMousePress(int button, int shift, float x, float y)
{
    const bool consumed = Control::onMousePress(button, shift, x, y);
    if (m_locked || button != vbLeftButton)
        return consumed;
    // A list without an edit field opens wherever it is pressed, one with
    // an edit field on its arrow.
    auto* combo = static_cast<DataComboWidget*>(box(widget()));
    const QPoint at(qRound(x / 15.0f), qRound(y / 15.0f));
    return combo->openFromPress(at, m_style == dbcDropdownList) || consumed;
}

void DataCombo::userTyped()
{
    if (m_settingByCode)
        return;
    m_lastText = Text();
    Change();
}

void DataCombo::userPicked(int index)
{
    if (index < 0 || index >= ListCount() || m_locked)
        return;
    const QString picked = m_rows[size_t(index)].shown;
    Click(dbcAreaList);
    // The pick shows in the edit field; a pick of the text already there
    // changes nothing. (The box itself showed the pick already.)
    auto* combo = box(widget());
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        combo->lineEdit()->setText(m_lastText);
    }
    setText(picked);
}

}  // namespace forms
