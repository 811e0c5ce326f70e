#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

#include <vector>

namespace forms {

// Pictures for toolbars and menus, reached by key or by position (from 1).
class ImageList : public Control {
public:
    ImageList(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("ImageList"); }

    // ListImages.Add: appends (or inserts at `index`, from 1) a picture
    // under a key; a key already used raises 35602.
    void Add(const QString& key, const forms::Picture& picture, int index = 0);
    int Count() const { return int(m_images.size()); }
    // By position from 1, or by key (letter case ignored); a missing one
    // raises 35600 / 35601.
    const forms::Picture& Picture(int index) const;
    const forms::Picture& Picture(const QString& key) const;
    QString Key(int index) const;
    // The position of a key, 0 when absent.
    int IndexOf(const QString& key) const;
    void Clear() { m_images.clear(); }

    int ImageWidth() const { return m_imageWidth; }
    void setImageWidth(int pixels) { m_imageWidth = pixels; }
    int ImageHeight() const { return m_imageHeight; }
    void setImageHeight(int pixels) { m_imageHeight = pixels; }

private:
    struct Entry {
        QString key;
        forms::Picture picture;
    };
    std::vector<Entry> m_images;
    int m_imageWidth = 16;
    int m_imageHeight = 16;
};

}  // namespace forms
