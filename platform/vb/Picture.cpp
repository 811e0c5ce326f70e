#include "platform/vb/Picture.h"

#include "platform/vb/Error.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <mutex>
#include <optional>

namespace vb {

namespace {
constexpr double kScreenDpi = 96.0;
constexpr double kHiMetricPerInch = 2540.0;
}  // namespace

struct Picture::Data {
    QImage image;
    QString fileName;
};

Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture&) = default;
Picture& Picture::operator=(const Picture&) = default;

bool Picture::IsEmpty() const
{
    return !d || d->image.isNull();
}

// The image's own resolution gives its physical size; an image without
// one is taken at the screen's.
static double dpiX(const QImage& image)
{
    const int dpm = image.dotsPerMeterX();
    return dpm > 0 ? dpm * 0.0254 : kScreenDpi;
}

static double dpiY(const QImage& image)
{
    const int dpm = image.dotsPerMeterY();
    return dpm > 0 ? dpm * 0.0254 : kScreenDpi;
}

int Picture::Width() const
{
    return IsEmpty() ? 0 : int(std::lround(d->image.width() * kHiMetricPerInch / dpiX(d->image)));
}

int Picture::Height() const
{
    return IsEmpty() ? 0 : int(std::lround(d->image.height() * kHiMetricPerInch / dpiY(d->image)));
}

double Picture::WidthPixels() const
{
    return IsEmpty() ? 0 : d->image.width() * kScreenDpi / dpiX(d->image);
}

double Picture::HeightPixels() const
{
    return IsEmpty() ? 0 : d->image.height() * kScreenDpi / dpiY(d->image);
}

const QString& Picture::FileName() const
{
    static const QString none;
    return d ? d->fileName : none;
}

const QImage& Picture::image() const
{
    static const QImage none;
    return d ? d->image : none;
}

Picture Picture::fromImage(const QImage& image, const QString& fileName)
{
    Picture p;
    p.d = std::make_shared<const Data>(Data{image, fileName});
    return p;
}

namespace {

// Pictures built into the program (Qt resources, ":/…") cannot change while
// it runs: each is decoded once and shared by every window that loads it
// (the record toolbar's icons at every data window's load). Files on disk
// are read at every load, since one may be replaced.
class ResourcePictures {
public:
    bool isResource(const QString& path) const { return path.startsWith(QLatin1Char(':')); }
    std::optional<Picture> find(const QString& path)
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_pictures.constFind(path);
        return it == m_pictures.cend() ? std::nullopt : std::optional<Picture>(*it);
    }
    void keep(const QString& path, const Picture& picture)
    {
        const std::lock_guard lock(m_mutex);
        m_pictures.insert(path, picture);
    }

private:
    std::mutex m_mutex;
    QHash<QString, Picture> m_pictures;
};

ResourcePictures& resourcePictures()
{
    static ResourcePictures pictures;
    return pictures;
}

Picture readPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        vb::Raise(vb::ErrNo::FileNotFound, {}, QStringLiteral("LoadPicture"));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        vb::Raise(481, QStringLiteral("Invalid picture"), QStringLiteral("LoadPicture"));
    return Picture::fromImage(image, path);
}

}  // namespace

Picture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return Picture();
    ResourcePictures& resources = resourcePictures();
    if (!resources.isResource(path))
        return readPicture(path);
    if (std::optional<Picture> kept = resources.find(path))
        return *kept;
    const Picture picture = readPicture(path);
    resources.keep(path, picture);
    return picture;
}

}  // namespace vb
