#include "drawing/jpeg_top_left.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstring>
#include <jpeglib.h>
#include <vector>

namespace pluvarin {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the guard that started the step.
struct ErrorManager {
    jpeg_error_mgr manager; // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf guard;
};

[[noreturn]] void leaveStep(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->guard, 1);
}

// Warnings about damaged data would otherwise go to standard error.
void stayQuiet(j_common_ptr) {}

// Runs one step of libjpeg calls; false when libjpeg gave up. The step holds no
// object that needs destroying, since the jump skips the step's own frame.
template<typename Step> bool guarded(ErrorManager &errors, Step &&step) {
    if (setjmp(errors.guard) != 0)
        return false;
    step();
    return true;
}

// Bytes laid out as QImage::Format_RGB32 (0xffRRGGBB in native byte order).
constexpr J_COLOR_SPACE kRgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

bool looksLikeJpeg(const QByteArray &bytes) {
    return bytes.size() > 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 &&
           uchar(bytes[2]) == 0xFF;
}

// A decompressor over the bytes, destroyed with it, whatever step it stopped at.
class Decompressor final {
    Q_DISABLE_COPY_MOVE(Decompressor)

public:
    explicit Decompressor(const QByteArray &bytes)
        : m_bytes(bytes) {
        m_info.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = leaveStep;
        m_errors.manager.output_message = stayQuiet;
    }
    ~Decompressor() {
        if (m_created)
            jpeg_destroy_decompress(&m_info);
    }

    // Reads the header; false when it is not a JPEG picture of colours or greys.
    bool readHeader() {
        m_created = guarded(m_errors, [this] { jpeg_create_decompress(&m_info); });
        if (!m_created)
            return false;
        return guarded(m_errors,
                       [this] {
                           jpeg_mem_src(&m_info,
                                        reinterpret_cast<const uchar *>(m_bytes.constData()),
                                        static_cast<unsigned long>(m_bytes.size()));
                           jpeg_read_header(&m_info, TRUE);
                       }) &&
               m_info.jpeg_color_space != JCS_CMYK && m_info.jpeg_color_space != JCS_YCCK &&
               m_info.jpeg_color_space != JCS_UNKNOWN;
    }

    QSize size() const { return QSize(int(m_info.image_width), int(m_info.image_height)); }

    // Decodes the top-left part into the image, which has the part's size.
    bool decodeTopLeft(QImage &part) {
        m_info.out_color_space = kRgb32;
        if (!guarded(m_errors, [this] { jpeg_start_decompress(&m_info); }))
            return false;
        // One iMCU column beyond the part, so its right edge is smoothed as in the full picture.
        const auto margin = JDIMENSION(m_info.max_h_samp_factor * DCTSIZE);
        JDIMENSION left = 0;
        JDIMENSION width = std::min(JDIMENSION(part.width()) + margin, m_info.output_width);
        if (width < m_info.output_width && !guarded(m_errors, [this, &left, &width] {
                jpeg_crop_scanline(&m_info, &left, &width);
            }))
            return false;
        std::vector<JSAMPLE> row(size_t(m_info.output_width) * size_t(m_info.output_components));
        const size_t rowBytes = size_t(part.width()) * 4;
        JSAMPROW rowPointer = row.data();
        for (int y = 0; y < part.height(); ++y) {
            if (!guarded(m_errors,
                         [this, &rowPointer] { jpeg_read_scanlines(&m_info, &rowPointer, 1); }))
                return false;
            std::memcpy(part.scanLine(y), row.data(), rowBytes);
        }
        return true;
    }

private:
    const QByteArray &m_bytes;
    jpeg_decompress_struct m_info{};
    ErrorManager m_errors{};
    bool m_created = false;
};

} // namespace

std::optional<QSize> jpegSize(const QByteArray &bytes) {
    if (!looksLikeJpeg(bytes))
        return std::nullopt;
    Decompressor decompressor(bytes);
    if (!decompressor.readHeader())
        return std::nullopt;
    return decompressor.size();
}

std::optional<QImage> decodeJpegTopLeft(const QByteArray &bytes, QSize size) {
    if (!looksLikeJpeg(bytes))
        return std::nullopt;
    Decompressor decompressor(bytes);
    if (!decompressor.readHeader())
        return std::nullopt;
    const QSize wanted = size.boundedTo(decompressor.size());
    if (wanted.isEmpty())
        return QImage();
    QImage part(wanted, QImage::Format_RGB32);
    if (part.isNull() || !decompressor.decodeTopLeft(part))
        return std::nullopt;
    return part;
}

} // namespace pluvarin
