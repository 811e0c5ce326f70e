/*
 * Loads pictures from disk and from the program's resources, and checks their sizes, the error
 * numbers of failed loads and what is shared between two loads. Pictures then go into an image
 * control, which may take on their size, and into an image list, which finds them by key or
 * position. Files are written to a temporary folder that goes away with its test.
 */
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
    // 365 pixels at 96 to the inch are 365 / 96 * 2540 = 9657 hundredths of a millimetre. The
    // margin of 5 covers the rounding of 96 dots an inch to 3780 a metre, which gives 9656.
    EXPECT_NEAR(p.Width(), 9657, 5);  // HiMetric
    EXPECT_TRUE(LoadPicture().IsEmpty());

    const auto numberOf = [](const QString& path) {
        try {
            LoadPicture(path);
        } catch (const vb::Error& e) {
            return e.number();
        }
        // Zero stands for a load that raised nothing, so it can never match an expected error
        // number.
        return 0;
    };
    EXPECT_EQ(numberOf(dir.filePath(QStringLiteral("missing.bmp"))), 53);
    QFile junk(dir.filePath(QStringLiteral("junk.gif")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    // Closing writes the bytes out before the load reads them.
    junk.close();
    EXPECT_EQ(numberOf(junk.fileName()), 481);

    // An image control takes the picture's size unless it stretches it.
    Form f(QStringLiteral("frmLogo"));
    Image img(f, QStringLiteral("Image1"));
    img.Move(0, 0, 1500, 600);
    img.setPicture(p);
    // At 15 twips a pixel the control grows from 1500 to 5475.
    EXPECT_EQ(img.Width(), 365 * 15);
    img.setStretch(true);
    // The first setPicture changed the size, so it is set back before the stretched case.
    img.Move(0, 0, 1500, 600);
    img.setPicture(p);
    EXPECT_EQ(img.Width(), 1500);
}

// A picture built into the program is decoded once and shared; a file on
// disk is read again at every load, so a replaced file shows its new image.
TEST_F(FormsFixture, LoadPictureSharesBuiltInPicturesAndRereadsFiles)
{
    const QString builtIn = QStringLiteral(":/formstest/dot.png");
    const Picture first = LoadPicture(builtIn);
    const Picture again = LoadPicture(builtIn);
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_EQ(first.image().size(), QSize(3, 2));
    // Equal cache keys mean the same image data, not merely equal pixels.
    EXPECT_EQ(again.image().cacheKey(), first.image().cacheKey());
    EXPECT_EQ(again.FileName(), builtIn);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    // The width tells which version of the file a load has read.
    const auto saved = [&](int width) {
        QImage image(width, 10, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image.save(file, "PNG");
    };
    ASSERT_TRUE(saved(20));
    EXPECT_EQ(LoadPicture(file).image().width(), 20);
    ASSERT_TRUE(saved(30));
    EXPECT_EQ(LoadPicture(file).image().width(), 30);

    // The second round shows that a failed load is not remembered as a picture.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            LoadPicture(QStringLiteral(":/formstest/missing.png"));
            ADD_FAILURE() << "a missing built-in picture loaded";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), 53);
        }
    }
}

TEST_F(FormsFixture, ImageListByKeyAndPosition)
{
    Form f(QStringLiteral("frmMain"));
    ImageList list(f, QStringLiteral("ImageList1"));
    QImage a(16, 16, QImage::Format_RGB32);
    a.fill(Qt::red);
    list.Add(QStringLiteral("New"), Picture::fromImage(a));
    list.Add(QStringLiteral("Save"), Picture::fromImage(a));
    // Keys ignore case and positions start at 1, so "save" finds the second picture, 3 is one past
    // the end, and "new" counts as a duplicate of "New".
    EXPECT_EQ(list.IndexOf(QStringLiteral("save")), 2);
    EXPECT_FALSE(list.Picture(QStringLiteral("NEW")).IsEmpty());
    EXPECT_EQ(list.Key(1), QStringLiteral("New"));
    EXPECT_THROW(list.Picture(3), vb::Error);
    EXPECT_THROW(list.Picture(QStringLiteral("Print")), vb::Error);
    EXPECT_THROW(list.Add(QStringLiteral("new"), Picture::fromImage(a)), vb::Error);
}
