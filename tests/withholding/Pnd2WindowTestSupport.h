#pragma once

// The PND2 and PND2K window tests: the certificate tests' database with an
// employee to sign and the company's area revenue office, the windows
// opened and a return of every individual payee added as a user adds it,
// and the report viewers a print leaves open.

#include "CertificateTestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

#include <vector>

namespace pnd2test {

class Pnd2WindowFixture : public certtest::CertificateFixture {
protected:
    void setUpOn(TestEngine engine) override
    {
        CertificateFixture::setUpOn(engine);
        run(QStringLiteral("UPDATE Company SET PND_PT1 = 'พื้นที่ ก', PND_PT2 = NULL"));
        run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION) VALUES "
                           "('E1', 'นาง ผู้ลงนาม', 'ผู้จัดการ')"));
    }

    // The PND2K window when `annual`, else the PND2 one, loaded and shown.
    LineEntryReturnEditor& open(bool annual)
    {
        if (annual)
            return shownWindow<frmPND2K>();
        return shownWindow<frmPND2>();
    }
    // Add, the signer picked, every individual payee added as lines.
    static void addReturnOfAll(LineEntryReturnEditor& w)
    {
        recordtest::click(w, QStringLiteral("Add"));
        w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
        w.CboEmployee.setListIndex(0);
        w.CmdAdd.Click();
    }
    // The report viewers open, in the order they were opened.
    static std::vector<ReportViewerWindow*> viewers() { return loadedWindows<ReportViewerWindow>(); }
};

}  // namespace pnd2test
