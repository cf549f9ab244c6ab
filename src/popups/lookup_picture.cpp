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
    QBuffer probe;
    probe.setData(bytes);
    probe.open(QIODevice::ReadOnly);
    QImageReader reader(&probe);
    if (reader.supportsAnimation() && reader.imageCount() > 1) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        auto movie = std::make_unique<QMovie>(buffer.get());
        movie->setCacheMode(QMovie::CacheAll);
        if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentPixmap().isNull())
            return false;
        m_still = QPixmap();
        m_movie = std::move(movie);
        m_movieBytes = std::move(buffer);
        connect(m_movie.get(), &QMovie::updated, this, [this] { update(); });
        resize(m_movie->currentPixmap().deviceIndependentSize().toSize());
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

void LookupPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_movie)
        painter.drawPixmap(0, 0, m_movie->currentPixmap());
    else if (!m_still.isNull())
        painter.drawPixmap(0, 0, m_still);
}

} // namespace pluvarin
