#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <functional>
#include <optional>

namespace forms {

class DataCursor;
class DataSource;

// The link of one bound control to one field of a data source's cursor
// (see DataSource.h). The control gives two functions: how to show a
// value, and what it has to write back (nothing when unchanged).
class BoundField {
public:
    using Show = std::function<void(const vb::Variant&)>;
    using TakeChange = std::function<std::optional<vb::Variant>()>;

    BoundField(Show show, TakeChange takeChange);
    ~BoundField();
    BoundField(const BoundField&) = delete;
    BoundField& operator=(const BoundField&) = delete;

    const QString& DataField() const { return m_field; }
    const QString& DataMember() const { return m_member; }
    DataSource* Source() const { return m_source; }
    void setDataField(const QString& field);
    void setDataMember(const QString& member);
    // Binds to the member of the source (raises 545 when the source offers
    // the member but not the field).
    void setDataSource(DataSource* source);

    // Shows the current record's value again.
    void refresh();
    // Writes a pending change into the field now.
    void commit();
    DataCursor* cursor() const { return m_cursor; }
    // Whether the bound field holds a number (see DataCursor).
    bool holdsNumber() const;
    int fieldIndex() const { return m_index; }

private:
    friend class DataCursor;
    friend class DataSource;

    void bind();
    void detachCursor();
    void sourceGone() { m_source = nullptr; m_cursor = nullptr; m_index = -1; }
    void cursorGone() { m_cursor = nullptr; m_index = -1; }

    Show m_show;
    TakeChange m_takeChange;
    QString m_field;
    QString m_member;
    DataSource* m_source = nullptr;
    DataCursor* m_cursor = nullptr;
    int m_index = -1;
};

}  // namespace forms
