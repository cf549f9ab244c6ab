#include "drawing/picture_box.h"
#include "drawing/tile_bitmap.h"
#include "main_window/form1.h"
#include "main_window/list_boxes.h"
#include "platform/file_system.h"
#include "shared/paths.h"
#include "viewer/rich_text_viewer.h"

#include <QComboBox>

namespace pluvarin {

std::optional<StartUpFailure> Form1::Form_Load() {
    m_state.TopicPath = m_programFolder;
    m_state.NotesRoot = notesRootOf(m_programFolder);
    // Without its notes library the program cannot start.
    if (!m_dir1->SetPath(m_state.NotesRoot))
        return StartUpFailure{m_state.NotesRoot};
    m_state.ViewMode = 0;
    m_state.FontSize = 12;
    m_state.SearchStart = 0;

    fillChooserFromListing(m_combo1);
    chooseFirstEntry(m_combo1);
    m_dir1->SetPath(joinPath({m_state.NotesRoot, m_combo1->currentText()}));
    fillChooserFromListing(m_combo2);
    chooseFirstEntry(m_combo2);
    m_file1->SetPath(chosenTopicFolder());
    m_state.TopicFolder = m_file1->Path();

    centreThenEnlargeWindow();
    LayoutMainWindow();
    m_richTextBox1->SetHideSelection(false);

    // From here on a step that fails is skipped: without a tile the window shows
    // the platform's window colour.
    loadBackgroundTile();
    tileBackground();
    // The media folders are indexed while the student chooses a note.
    mediaFinder();
    return std::nullopt;
}

void Form1::centreThenEnlargeWindow() {
    m_window = centreThenEnlarge(m_window, static_cast<float>(m_screenTwips.width()),
                                 static_cast<float>(m_screenTwips.height()));
    // The window is shown maximized, so only the size reaches it: it makes the tiled
    // surface larger than the screen, while the place is left to the window manager.
    resize(twipsToPixels(m_window.Width), twipsToPixels(m_window.Height));
}

void Form1::LayoutMainWindow() {
    const MainWindowLayout layout =
        layoutMainWindow(m_geometry, static_cast<float>(m_screenTwips.width()),
                         static_cast<float>(m_screenTwips.height()));
    m_geometry = layout.controls;
    m_state.ViewerHeight = layout.viewer.ViewerHeight;
    m_state.ViewerWidth = layout.viewer.ViewerWidth;
    placeControls();
    m_richTextBox2->SetSelectionFontSize(layout.RichTextBox2FontSize);
}

void Form1::loadBackgroundTile() {
    if (const std::optional<QByteArray> bytes = readWholeFile(
            joinPath({m_tileFolder, QStringLiteral("cuadros.jpg")}), kMaxRtfFileBytes))
        m_picture1->SetPictureFromData(*bytes);
}

void Form1::tileBackground() {
    // The surface is as large as the window made by the geometry step, which is
    // larger than the screen, so it still covers the window once maximized.
    m_background = QPixmap(size() * devicePixelRatioF());
    m_background.setDevicePixelRatio(devicePixelRatioF());
    TileBitmapModule::TileBitmap(m_background, palette().color(QPalette::Window), *m_picture1);
    update();
}

} // namespace pluvarin
