#pragma once

#include "masterdata/windows/MasterDataForm.h"

// Agents who withhold and file on the company's behalf: tax id, name,
// branch number (up to five digits) and the office address in its twelve
// parts. A new agent is
// offered the next free code; a code that another installation has stored
// meanwhile brings the question whether the next free one should be used.
class frmdoTran : public MasterDataForm {
public:
    frmdoTran();

protected:
    QString recordSource() const override;
    void afterLoad() override;
};
