/*
 * Keeps keyed pictures in a vector whose order gives their positions, counted from 1 outside and
 * from 0 inside. Key lookups go through one linear search, and the getters rely on vb::Raise not
 * returning, since they index the vector right after it.
 */
#include "platform/forms/ImageList.h"

#include "platform/vb/Error.h"

#include <QImage>

namespace forms {

ImageList::ImageList(Container& container, const QString& name) : Control(container, name) {}

void ImageList::Add(const QString& key, const forms::Picture& picture, int index)
{
    if (!key.isEmpty() && IndexOf(key) > 0)
        vb::Raise(35602, QStringLiteral("Key is not unique in collection"), Name());
    // With three images, index 2 inserts at offset 1, while 0 or 9 falls outside 1 to 4 and
    // appends at offset 3.
    const int at = index >= 1 && index <= Count() + 1 ? index - 1 : Count();
    m_images.insert(m_images.begin() + at, Entry{key, picture});
    // Only a picture that becomes the sole entry sets the image size, replacing one set
    // beforehand.
    if (Count() == 1 && !picture.IsEmpty()) {
        m_imageWidth = picture.image().width();
        m_imageHeight = picture.image().height();
    }
}

const forms::Picture& ImageList::Picture(int index) const
{
    if (index < 1 || index > Count())
        vb::Raise(35600, QStringLiteral("Index out of bounds"), Name());
    return m_images[size_t(index - 1)].picture;
}

const forms::Picture& ImageList::Picture(const QString& key) const
{
    const int at = IndexOf(key);
    if (at == 0)
        vb::Raise(35601, QStringLiteral("Element not found"), Name());
    return m_images[size_t(at - 1)].picture;
}

QString ImageList::Key(int index) const
{
    if (index < 1 || index > Count())
        vb::Raise(35600, QStringLiteral("Index out of bounds"), Name());
    return m_images[size_t(index - 1)].key;
}

int ImageList::IndexOf(const QString& key) const
{
    for (size_t i = 0; i < m_images.size(); ++i) {
        if (m_images[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

}  // namespace forms
