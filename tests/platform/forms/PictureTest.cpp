#include "FormsTestSupport.h"

#include "platform/forms/Image.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/Picture.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace forms;
using formstest::FormsFixture;

TEST_F(FormsFixture, LoadPictureSizesAndErrors)
{
    QTemporaryDir dir;
    QImage logo(365, 120, QImage::Format_RGB32);
    logo.fill(Qt::white);
    logo.setDotsPerMeterX(3780);  // 96 dots an inch
    logo.setDotsPerMeterY(3780);
    const QString jpg = dir.filePath(QStringLiteral("logo.jpg"));
    ASSERT_TRUE(logo.save(jpg, "JPG"));
    const Picture p = LoadPicture(jpg);
    EXPECT_NEAR(p.WidthPixels(), 365, 0.5);
    EXPECT_NEAR(p.HeightPixels(), 120, 0.5);
    EXPECT_NEAR(p.Width(), 9657, 5);  // HiMetric
    EXPECT_TRUE(LoadPicture().IsEmpty());

    const auto numberOf = [](const QString& path) {
        try {
            LoadPicture(path);
        } catch (const vb::Error& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(numberOf(dir.filePath(QStringLiteral("missing.bmp"))), 53);
    QFile junk(dir.filePath(QStringLiteral("junk.gif")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_EQ(numberOf(junk.fileName()), 481);

    // An image control takes the picture's size unless it stretches it.
    Form f(QStringLiteral("frmLogo"));
    Image img(f, QStringLiteral("Image1"));
    img.Move(0, 0, 1500, 600);
    img.setPicture(p);
    EXPECT_EQ(img.Width(), 365 * 15);
    img.setStretch(true);
    img.Move(0, 0, 1500, 600);
    img.setPicture(p);
    EXPECT_EQ(img.Width(), 1500);
}

TEST_F(FormsFixture, ImageListByKeyAndPosition)
{
    Form f(QStringLiteral("frmMain"));
    ImageList list(f, QStringLiteral("ImageList1"));
    QImage a(16, 16, QImage::Format_RGB32);
    a.fill(Qt::red);
    list.Add(QStringLiteral("New"), Picture::fromImage(a));
    list.Add(QStringLiteral("Save"), Picture::fromImage(a));
    EXPECT_EQ(list.IndexOf(QStringLiteral("save")), 2);
    EXPECT_FALSE(list.Picture(QStringLiteral("NEW")).IsEmpty());
    EXPECT_EQ(list.Key(1), QStringLiteral("New"));
    EXPECT_THROW(list.Picture(3), vb::Error);
    EXPECT_THROW(list.Picture(QStringLiteral("Print")), vb::Error);
    EXPECT_THROW(list.Add(QStringLiteral("new"), Picture::fromImage(a)), vb::Error);
}
