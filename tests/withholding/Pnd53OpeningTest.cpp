// How the return windows open on a 1366 x 768 screen, where the PND3 and
// PND53 returns are taller than the main window's area: at their top, no
// button current (the online-filing button lies at their foot).

#include "PictureCheck.h"
#include "Pnd3TestSupport.h"

#include "platform/forms/QtBridge.h"
#include "withholding/pnd1/frmPND1.h"
#include "withholding/pnd1k/frmPND1K.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"
#include "withholding/pnd53/frmPND53.h"
#include "withholding/pnd54/frmPND54.h"

#include <QApplication>
#include <QPushButton>

#include <functional>

namespace {

struct Pnd53Opening : pnd3test::EnginePnd3Fixture {};

template <class Window>
forms::Form& openedReturn()
{
    Window& w = forms::New<Window>();
    forms::Load(w);
    return w;
}

}  // namespace

TEST_P(Pnd53Opening, OpensAtItsTopAt1366x768)
{
    gConnection->Execute(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    frmPND53& w = forms::New<frmPND53>();
    forms::Load(w);
    picturecheck::OpenAt1366(w, QStringLiteral("pnd53-open-1366"));
    QPoint end;
    EXPECT_EQ(picturecheck::InsideScroll(w, &end), QPoint(0, 0));
    EXPECT_GT(end.y(), 0) << "the window does not scroll at 1366 x 768";
    // Browsing, no box takes the focus: the window keeps it, its record
    // keys working, rather than the export button at its foot.
    EXPECT_EQ(QApplication::focusWidget(), forms::qtWidget(w));
    // The toolbar's record counter and the first choice of the withholder
    // are in sight.
    EXPECT_TRUE(picturecheck::InSight(w.txtRecords));
    EXPECT_TRUE(picturecheck::InSight(w.radioField(CertificateReturnEditor::BoxOwnCompany)));
    // Adding, the window stays at its top.
    certtest::click(w, QStringLiteral("Add"));
    QApplication::processEvents();
    EXPECT_EQ(picturecheck::InsideScroll(w), QPoint(0, 0));
}

TEST_P(Pnd53Opening, EveryReturnWindowOpensAtItsTopWithNoButtonCurrent)
{
    gConnection->Execute(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    struct Case {
        const char* name;
        std::function<forms::Form&()> open;
    } cases[] = {
        {"PND3", openedReturn<frmPND3>},   {"PND53", openedReturn<frmPND53>}, {"PND54", openedReturn<frmPND54>},
        {"PND1", openedReturn<frmPND1>},   {"PND1K", openedReturn<frmPND1K>}, {"PND2", openedReturn<frmPND2>},
        {"PND2K", openedReturn<frmPND2K>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::Form& w = c.open();
        picturecheck::OpenAt1366(w, QStringLiteral("open-1366-") + QString::fromLatin1(c.name));
        EXPECT_EQ(picturecheck::InsideScroll(w), QPoint(0, 0));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus == forms::qtWidget(w) || forms::qtWidget(w)->isAncestorOf(focus));
        EXPECT_EQ(qobject_cast<QPushButton*>(focus), nullptr) << "a button is current";
        // A box current is one in sight.
        if (forms::Control* box = w.ActiveControl()) {
            EXPECT_TRUE(picturecheck::InSight(*box)) << qPrintable(box->Name());
        }
        forms::Unload(w);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pnd53Opening, bothEngines(), engineCaseName);
