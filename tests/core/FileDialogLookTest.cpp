// The program's file dialog as a Thai user sees it: its list shows each
// file's size, kind and date whole, its column captions too, and the
// dialog fits a 1366 x 768 screen. The picture is written as
// kestrova-file-dialog.png to look at.

#include "PictureCheck.h"
#include "ShownTextRoom.h"

#include "platform/forms/FileDialogSetup.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/QtThaiTexts.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// The default locale Thai while it lives, as on a Thai user's machine: the
// kinds of files are named in Thai.
struct ThaiLocale {
    QLocale before;
    ThaiLocale() { QLocale::setDefault(QLocale(QLocale::Thai, QLocale::Thailand)); }
    ~ThaiLocale() { QLocale::setDefault(before); }
};

// A folder of the files a user opens and saves: returns, exports, the
// data link, a logo, and a folder; all changed on the widest date of the
// year.
void fillFolder(const QDir& folder)
{
    ASSERT_TRUE(folder.mkdir(QStringLiteral("รายงานประจำเดือน")));
    const QDateTime changed(QDate(2024, 12, 28), QTime(23, 58));
    for (const char* name : {"แบบ ภ.ง.ด.1 ธันวาคม.pdf", "ยื่นออนไลน์ ภ.ง.ด.53.txt", "datalink.udl",
                             "ทะเบียนภาษีซื้อ.xlsx", "โลโก้บริษัท.png", "สำรองข้อมูล.zip"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(123456, 'x'));
        ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
}

// Lets the dialog list the folder and work out each entry's kind.
void waitForListing(QFileDialog& dialog, const QString& folder, int entries)
{
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        QApplication::processEvents();
        const QModelIndex root = model->index(folder);
        if (model->rowCount(root) == entries && !model->data(model->index(entries - 1, 3, root)).toString().isEmpty())
            break;
        QThread::msleep(20);
    }
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

}  // namespace

TEST(FileDialogLook, TheListShowsEachFilesSizeKindAndDateWhole)
{
    forms::InstallQtThaiTexts();
    ThaiLocale thai;
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir folder(temporary.path());
    fillFolder(folder);

    forms::MDIForm& main = picturecheck::MainWindowAt1366();
    QFileDialog dialog(forms::qtWidget(main), QStringLiteral("บันทึกไฟล์ยื่นภาษีออนไลน์"), folder.path());
    forms::prepareFileDialog(dialog);
    dialog.setNameFilters({QStringLiteral("ทุกไฟล์ (*)")});
    dialog.show();
    waitForListing(dialog, folder.path(), 7);

    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible()) << "the list shows the details";
    const QString picture = QDir(qEnvironmentVariable("KESTROVA_PICTURES", QDir::tempPath()))
                                .filePath(QStringLiteral("kestrova-file-dialog.png"));
    EXPECT_TRUE(dialog.grab().save(picture, "PNG")) << qPrintable(picture);

    QHeaderView& header = *list->header();
    const QAbstractItemModel& model = *list->model();
    for (int column = 0; column < header.count(); ++column) {
        const QString caption = model.headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_LE(shownroom::headerCaptionOverflow(header, column), 0) << "the caption is cut";
        // The names are the user's, as long as they are; the rest is whole.
        if (column == 0)
            continue;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < model.rowCount(root); ++row) {
            const QString text = model.data(model.index(row, column, root)).toString();
            SCOPED_TRACE(text.toStdString());
            EXPECT_LE(shownroom::textWidth(list->font(), text) - shownroom::itemTextRoom(*list, list->columnWidth(column)),
                      0)
                << "the cell is cut";
        }
    }
    // Every column in sight as the dialog opens, and the dialog on the screen.
    EXPECT_LE(header.length(), list->viewport()->width()) << "the columns need scrolling";
    EXPECT_LE(dialog.frameGeometry().width(), 1366);
    EXPECT_LE(dialog.frameGeometry().height(), 768);
}
