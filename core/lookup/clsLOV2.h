#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <memory>
#include <vector>

class frmList3;

// A pick list over a query read by its own data control: column 1 of the
// rows listed. Create, Title, AssignCon, AssignSQL, Initialize, then
// GetCode, GetDesc and GetDesc2 of the first row whose column 1 is the
// picked text. A double-click, Enter or Esc picks; closing the window
// picks nothing (GetDesc is then " : ").
class clsLOV2 {
public:
    clsLOV2();
    ~clsLOV2();
    clsLOV2(const clsLOV2&) = delete;
    clsLOV2& operator=(const clsLOV2&) = delete;

    bool isSelect = false;

    void setTitle(const QString& sTitle);
    void AssignCon(const QString& Connect);
    void AssignSQL(const QString& sSql);
    void Initialize();
    vb::Variant GetCode() const { return m_code; }
    vb::Variant GetDesc() const { return m_desc; }
    vb::Variant GetDesc2() const { return m_desc2; }

    frmList3& window() { return *m_frmLOV; }

private:
    void pick();
    void setPickedValues();

    frmList3* m_frmLOV;
    vb::Variant m_code;
    vb::Variant m_desc;
    vb::Variant m_desc2;
    std::vector<std::shared_ptr<void>> m_listeners;
};
