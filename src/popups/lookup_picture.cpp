#include "popups/lookup_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QPainter>

namespace pluvarin {

LookupPicture::LookupPicture(QSize designSize, QWidget *parent)
    : QWidget(parent) {
    resize(designSize);
    // Focusable, so that a screen reader lands on the picture and names it.
    setFocusPolicy(Qt::StrongFocus);
}

LookupPicture::~LookupPicture() = default;

bool LookupPicture::SetPictureFromData(const QByteArray &bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    QImageReader reader(buffer.get());
    // A format that may animate (GIF) is read as a movie, which decodes only the
    // first frame before showing it; it plays when it has more than one.
    if (reader.supportsAnimation()) {
        reader.setDevice(nullptr);
        buffer->seek(0);
        auto movie = std::make_unique<QMovie>(buffer.get());
        if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentPixmap().isNull())
            return false;
        m_still = QPixmap();
        m_movie = std::move(movie);
        m_movieBytes = std::move(buffer);
        connect(m_movie.get(), &QMovie::updated, this, [this] { update(); });
        resize(m_movie->currentPixmap().deviceIndependentSize().toSize());
        if (m_movie->frameCount() > 1)
            m_movie->start();
        update();
        return true;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    m_movie.reset();
    m_movieBytes.reset();
    m_still = QPixmap::fromImage(std::move(image));
    resize(m_still.deviceIndependentSize().toSize());
    update();
    return true;
}

bool LookupPicture::IsAnimated() const {
    return m_movie != nullptr && m_movie->frameCount() > 1;
}

void LookupPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_movie)
        painter.drawPixmap(0, 0, m_movie->currentPixmap());
    else if (!m_still.isNull())
        painter.drawPixmap(0, 0, m_still);
}

} // namespace pluvarin
