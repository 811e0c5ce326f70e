#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado {
class Recordset;
}
class frmList;

// A pick list over a query on gConnection: column 1 of the rows listed in
// the query's order, column 0 their codes. Create, Title, AssignSQL,
// Initialize (shows the list until it closes), then GetCode and GetDesc:
// the entry highlighted when the list closed, however it closed (the first
// entry is highlighted at the start).
class clsLOV {
public:
    clsLOV();
    ~clsLOV();
    clsLOV(const clsLOV&) = delete;
    clsLOV& operator=(const clsLOV&) = delete;

    void setTitle(const QString& sTitle);
    void AssignSQL(const QString& sSql);
    void Initialize();
    vb::Variant GetCode() const { return m_code; }
    vb::Variant GetDesc() const { return m_desc; }

    frmList& window() { return *m_frmLOV; }

private:
    void layOut();
    void frmLOV_Unload();

    std::unique_ptr<ado::Recordset> m_rs;
    frmList* m_frmLOV;
    std::vector<vb::Variant> m_codes;
    vb::Variant m_code;
    vb::Variant m_desc;
    std::vector<std::shared_ptr<void>> m_listeners;
};
