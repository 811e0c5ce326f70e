#pragma once

// The PP30 window with the shipped form in the program folder, for the
// tests of the amounts its items take: the window shown, its prints
// dropped, and an item's box entered as the user enters it.

#include "VatTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "vat/pp30data/Pp30Computation.h"
#include "vat/pp30/frmPP30.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace vattest {

inline const QString kPp30Layout = QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/reportpp30.rpt");

class Pp30AmountEntry : public VatFixture {
protected:
    void prepare() override
    {
        // The shipped form in the program folder the window measures by.
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        QFile::copy(kPp30Layout, QDir(gAppPath).filePath(QStringLiteral("Report/reportpp30.rpt")));
    }

    frmPP30& pp30()
    {
        frmPP30& w = forms::New<frmPP30>();
        w.printer = [](const pp30print::Pp30Texts&) {};
        forms::Load(w);
        show(w);
        return w;
    }

    static forms::TextBox& itemBox(frmPP30& w, int n) { return w.txtFieldData(pp30computation::fieldIndex(n)); }
    static QString item(frmPP30& w, int n) { return itemBox(w, n).Text(); }

    // Puts the focus in item n's box, showing its tab.
    static void enter(frmPP30& w, int n)
    {
        w.SSTab1.setTab(n <= 12 ? 1 : 2);
        itemBox(w, n).SetFocus();
        QApplication::processEvents();
    }

    // An item of the same tab as item n, to leave n's box for.
    static int neighbourOf(int n)
    {
        switch (n) {
        case 2:
            return 3;
        case 13:
            return 14;
        case 14:
            return 13;
        default:
            return 2;
        }
    }
};

}  // namespace vattest
