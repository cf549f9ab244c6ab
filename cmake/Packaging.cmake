# The Debian package, made by CPack from the install rules (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pluvarin)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Pluvarin authors")
set(CPACK_PACKAGE_CONTACT "${PLUVARIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader of study notes with a Spanish interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Pluvarin shows a library of study notes, one folder per subject and one per
topic, with plain-text and RTF notes. It builds an index of the numbered
headings of a note, searches as you type, shows a second copy of the note,
prints, opens notes in an outside editor, and looks a clicked word up in an
encyclopedia, a picture and a recorded pronunciation.

The package holds a demo library in Spanish. A library of one's own is opened
with: pluvarin FOLDER")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${PLUVARIN_FOLDER_PERMISSIONS})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PLUVARIN_MAINTAINER}")
# The libraries the program and its modules link (SQLite, for the index of the
# library, among them) are found by dpkg-shlibdeps; these are what the program
# loads by other means: the SVG icon engine and image plug-in, Qt's own Spanish
# texts, and the Arial-compatible fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n, fonts-liberation2")
# The outside editor is the desktop's program for the note's type, found and
# started with xdg-mime and xdg-open; without them the program says so instead.
# Without the Spanish dictionary and thesaurus a clicked word is looked up as
# written, with no base forms or synonyms. The speech module is left out of
# dpkg-shlibdeps: the program lives without it, so its library and the speech
# service are recommended, never required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, hunspell-es, mythes-es, libqt6texttospeech6, qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
configure_file("${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake.in"
               "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake")

include(CPack)
