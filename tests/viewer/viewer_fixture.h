#pragma once

#include "viewer/rich_text_viewer.h"

#include <QTextEdit>
#include <gtest/gtest.h>

namespace pluvarin::testing {

// A shown viewer (offscreen) with its inner QTextEdit and document at hand.
class ViewerTest : public ::testing::Test {
protected:
    ViewerTest() {
        viewer.resize(400, 300);
        viewer.show();
    }
    QTextEdit &edit() { return *viewer.findChild<QTextEdit *>(); }
    QTextDocument &document() { return *edit().document(); }

    RichTextViewer viewer;
};

} // namespace pluvarin::testing
