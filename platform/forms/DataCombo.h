#pragma once

#include "platform/forms/Control.h"
#include "platform/vb/Variant.h"

#include <vector>

namespace forms {

class Adodc;

// A combo box listing one column (ListField) of a data control's rows
// (RowSource), read when the row source is set and at each of its
// refreshes (or ReFill). Change runs whenever the text changes: typed,
// picked from the list, or set by code, inside the assignment. BoundText
// is the BoundColumn of the listed row whose ListField is the text.
// Style dbcDropdownList takes no typing: the list opens on a press in the
// box, on F4, Alt+Down, Enter or the space bar, on the row of the text
// shown, and Up and Down pick the row above or below; code still sets any
// text. Style dbcDropdownCombo opens its list on a press on its arrow, and
// on Enter while it is empty; with a text, Enter is the window's key.
class DataCombo : public Control {
public:
    enum { dbcDropdownCombo = 0, dbcSimpleCombo = 1, dbcDropdownList = 2 };
    enum { dbcAreaButton = 0, dbcAreaEdit = 1, dbcAreaList = 2 };

    DataCombo(Container& container, const QString& name);
    ~DataCombo() override;
    QString TypeName() const override { return QStringLiteral("DataCombo"); }

    Adodc* RowSource() const { return m_rowSource; }
    void setRowSource(Adodc* source);
    const QString& ListField() const { return m_listField; }
    void setListField(const QString& field);
    // The column BoundText reads; the list field when not set.
    QString BoundColumn() const { return m_boundColumn.isEmpty() ? m_listField : m_boundColumn; }
    void setBoundColumn(const QString& column);
    int Style() const { return m_style; }
    void setStyle(int style);
    bool Locked() const { return m_locked; }
    void setLocked(bool locked);

    QString Text() const;
    void setText(const QString& text);
    vb::Variant BoundText() const;
    // Reads the list again from the row source.
    void ReFill();
    int ListCount() const { return int(m_rows.size()); }
    QString List(int index) const;

    Event<> Change;
    // Area: dbcAreaButton, dbcAreaEdit or dbcAreaList; hides the base Click.
    Event<int> Click;

protected:
    bool onMousePress(int button, int shift, float x, float y) override;

private:
    struct Row {
        QString shown;
        vb::Variant bound;
    };
    void showList();
    // The list's current row is the row of the text shown (none when the
    // text is no row's), the text staying as it is.
    void selectShownRow();
    void userTyped();
    void userPicked(int index);
    bool rowSourceAlive() const;

    Adodc* m_rowSource = nullptr;
    int m_refreshListener = 0;
    QString m_listField;
    QString m_boundColumn;
    std::vector<Row> m_rows;
    QString m_lastText;  // the text before the list showed a pick
    int m_style = dbcDropdownCombo;
    bool m_locked = false;
    bool m_settingByCode = false;
};

}  // namespace forms
