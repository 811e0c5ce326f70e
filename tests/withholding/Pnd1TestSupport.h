#pragma once

// The PND1 return tests: the shipped database with the company, its
// approval letter and three employees, and the return window driven as a
// user drives it.

#include "CertificateTestSupport.h"

#include "withholding/pnd1/frmPND1.h"

#include <QStringList>

namespace pnd1test {

class Pnd1Fixture : public certtest::CertificateFixture {
protected:
    void setUpOn(TestEngine engine) override;

    // The window, loaded and shown.
    frmPND1& pnd1();
    static int thisMonth();
    static QString thisYear();
    // Add, the payer "นาง ผู้ลงนาม" picked: a new return without lines.
    static void addReturn(frmPND1& w);
    // The chooser's entry `choice` (0: every employee) added as lines.
    static void addLines(frmPND1& w, int choice = 0);
    // The grid as "type|name|income|tax" rows, the blank row left out.
    static QStringList gridLines(frmPND1& w);
    // A stored return of this period with its lines ("type|name|income|tax");
    // the header's other columns as a saved return has them.
    static void storeReturn(const QString& id, const QStringList& lines, const QString& month = {},
                            const QString& extra = {});
    // A new return of every employee, saved, No to printing; its ID.
    QString saveNew(frmPND1& w);
    // The stored lines of a return, as gridLines gives them, in stored order.
    static QStringList storedLines(const QString& id);
};

}  // namespace pnd1test
