#pragma once

#include <QString>

#include <memory>

class QImage;

namespace vb {

// A picture held by an image control, a picture box, a window's icon or an
// image list: LoadPicture's result. Copies share the image. An empty
// Picture is "no picture" (Nothing).
class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&);
    Picture& operator=(const Picture&);

    bool IsEmpty() const;
    // The original's units: HiMetric (hundredths of a millimetre).
    int Width() const;
    int Height() const;
    // The size in screen pixels at the image's physical size.
    double WidthPixels() const;
    double HeightPixels() const;
    // The file it was loaded from, when it was.
    const QString& FileName() const;

    // For the forms layer and the report engine.
    const QImage& image() const;
    static Picture fromImage(const QImage& image, const QString& fileName = {});

private:
    struct Data;
    std::shared_ptr<const Data> d;
};

// Loads a JPG, BMP, GIF, PNG or ICO file. An empty path gives no picture;
// a missing file raises 53, a file that is no picture raises 481.
Picture LoadPicture(const QString& path = {});

}  // namespace vb
