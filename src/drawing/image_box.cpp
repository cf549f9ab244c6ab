#include "drawing/image_box.h"

#include "drawing/jpeg_top_left.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace pluvarin {

namespace {

// A JPEG picture file's bytes, for our own decoder; empty for any other file,
// which QImageReader reads itself. A picture among the program's resources is
// mapped rather than copied; a file on disk is read, so that a file cut short
// while it is decoded cannot fault.
class JpegBytes final {
    Q_DISABLE_COPY_MOVE(JpegBytes)

public:
    explicit JpegBytes(const QString &path)
        : m_file(path) {
        if (!m_file.open(QIODevice::ReadOnly) || m_file.peek(3) != "\xFF\xD8\xFF")
            return;
        const uchar *mapped = path.startsWith(u':') ? m_file.map(0, m_file.size()) : nullptr;
        if (mapped != nullptr)
            m_bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped),
                                              qsizetype(m_file.size()));
        else
            m_bytes = m_file.readAll();
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QFile m_file; // keeps the mapping alive
    QByteArray m_bytes;
};

} // namespace

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent) {}

void ImageBox::SetPicturePath(const QString &path) {
    m_path = path;
    m_visiblePart = QPixmap();
    const std::optional<QSize> jpeg = jpegSize(JpegBytes(path).bytes());
    m_pictureSize = jpeg ? *jpeg : QImageReader(path).size();
    update();
}

void ImageBox::decodeVisiblePart() {
    const QSize wanted = size().boundedTo(m_pictureSize);
    if (wanted.isEmpty() ||
        (m_visiblePart.width() >= wanted.width() && m_visiblePart.height() >= wanted.height()))
        return;
    QImage part;
    const JpegBytes jpegFile(m_path);
    if (std::optional<QImage> jpeg = decodeJpegTopLeft(jpegFile.bytes(), wanted)) {
        part = std::move(*jpeg);
    } else {
        QImageReader reader(m_path);
        reader.setClipRect(QRect(QPoint(0, 0), wanted));
        part = reader.read();
    }
    // Converted in place, so the decoded picture is never held twice.
    if (!part.isNull())
        m_visiblePart = QPixmap::fromImage(std::move(part));
}

void ImageBox::showEvent(QShowEvent *event) {
    // The control has its size now, and the window has not yet made its backing
    // store: decoding here keeps the two from being held at the same peak.
    decodeVisiblePart();
    QWidget::showEvent(event);
}

void ImageBox::paintEvent(QPaintEvent *) {
    decodeVisiblePart();
    if (m_visiblePart.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_visiblePart);
}

} // namespace pluvarin
