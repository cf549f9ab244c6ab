#include "popups/lookup_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pluvarin {

namespace {

// The size the picture is shown at: no more pixels than the bound, and inside
// fit when one is given, the proportions kept.
QSize shownSize(QSize natural, QSize fit) {
    QSize shown = natural;
    const qint64 pixels = qint64(natural.width()) * natural.height();
    if (pixels > LookupPicture::kMaxPixels) {
        const double scale = std::sqrt(double(LookupPicture::kMaxPixels) / double(pixels));
        shown = QSize(std::max(1, int(natural.width() * scale)),
                      std::max(1, int(natural.height() * scale)));
    }
    if (fit.isValid() && (shown.width() > fit.width() || shown.height() > fit.height()))
        shown = shown.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return shown;
}

} // namespace

LookupPicture::LookupPicture(QSize designSize, QWidget *parent)
    : QWidget(parent)
    , m_designSize(designSize) {
    resize(designSize);
    // Focusable, so that a screen reader lands on the picture and names it.
    setFocusPolicy(Qt::StrongFocus);
}

LookupPicture::~LookupPicture() = default;

bool LookupPicture::SetPictureFromData(const QByteArray &bytes, QSize fit) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    QImageReader reader(buffer.get());
    // The header tells the size before anything is decoded.
    const QSize natural = reader.size();
    if (!natural.isValid())
        return false;
    const QSize shown = shownSize(natural, fit);
    // A format that may animate (GIF) is read as a movie, which decodes only the
    // first frame before showing it; it plays when it has more than one.
    if (reader.supportsAnimation()) {
        if (qint64(natural.width()) * natural.height() > kMaxPixels)
            return false;
        reader.setDevice(nullptr);
        buffer->seek(0);
        auto movie = std::make_unique<QMovie>(buffer.get());
        if (shown != natural)
            movie->setScaledSize(shown);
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
    if (shown != natural)
        reader.setScaledSize(shown);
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

void LookupPicture::ClearPicture() {
    m_movie.reset();
    m_movieBytes.reset();
    m_still = QPixmap();
    resize(m_designSize);
    update();
}

bool LookupPicture::IsPlaying() const {
    return m_movie != nullptr && m_movie->state() == QMovie::Running;
}

int LookupPicture::CurrentFrame() const {
    return m_movie != nullptr ? std::max(0, m_movie->currentFrameNumber()) : 0;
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
