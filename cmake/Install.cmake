# Install rules: the program folder (executable, modules, and through data/ the
# notes library and the media), a command that links to it, the desktop entry,
# the icons, the software-centre description, the manual pages and the
# copyright and changelog files of the Debian package.

# The date of the release of PROJECT_VERSION, moved together with the version.
set(PLUVARIN_RELEASE_DATE "2026-12-13")
set(PLUVARIN_RELEASE_DATE_RFC2822 "Sun, 13 Dec 2026 00:00:00 +0000")
set(PLUVARIN_MAINTAINER "The Pluvarin authors <pluvarin@example.org>"
    CACHE STRING "Maintainer named in the Debian package and its changelog")

set(PLUVARIN_DESKTOP_ID "org.pluvarin.Pluvarin")
set(desktop_source "${PROJECT_SOURCE_DIR}/data/desktop")
set(generated "${PROJECT_BINARY_DIR}/install")

install(TARGETS pluvarin RUNTIME DESTINATION "${PLUVARIN_INSTALL_PROGRAM_DIR}")
# The modules call only Qt, so with --as-needed the linker would leave the C
# library out of their dependencies; Debian expects every shared object to name it.
foreach(module pluvarin_sound pluvarin_print pluvarin_speech)
    target_link_options(${module} PRIVATE "LINKER:--no-as-needed")
endforeach()
# Loaded with dlopen, never run: no execute bit.
install(TARGETS pluvarin_sound pluvarin_print pluvarin_speech
        LIBRARY DESTINATION "${PLUVARIN_INSTALL_PROGRAM_DIR}"
        PERMISSIONS ${PLUVARIN_DATA_PERMISSIONS})

# A relative link, so that the installed tree can be moved as a whole (DESTDIR,
# the package). The program follows it back to its real folder.
file(RELATIVE_PATH link_target "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LIBDIR}/pluvarin/pluvarin")
file(MAKE_DIRECTORY "${generated}")
file(CREATE_LINK "${link_target}" "${generated}/pluvarin" SYMBOLIC)
install(FILES "${generated}/pluvarin" DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${desktop_source}/${PLUVARIN_DESKTOP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
        PERMISSIONS ${PLUVARIN_DATA_PERMISSIONS})
configure_file("${desktop_source}/${PLUVARIN_DESKTOP_ID}.metainfo.xml.in"
               "${generated}/${PLUVARIN_DESKTOP_ID}.metainfo.xml" @ONLY)
install(FILES "${generated}/${PLUVARIN_DESKTOP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
        PERMISSIONS ${PLUVARIN_DATA_PERMISSIONS})
install(DIRECTORY "${desktop_source}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
        FILE_PERMISSIONS ${PLUVARIN_DATA_PERMISSIONS}
        DIRECTORY_PERMISSIONS ${PLUVARIN_FOLDER_PERMISSIONS})
install(FILES "${PROJECT_SOURCE_DIR}/data/artwork/pluvarin.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        PERMISSIONS ${PLUVARIN_DATA_PERMISSIONS})

# Manual pages and the changelog are installed compressed, as Debian expects;
# -n keeps the archives the same from build to build.
find_program(PLUVARIN_GZIP gzip REQUIRED)
set(compressed)
function(pluvarin_compress source target)
    configure_file("${source}" "${generated}/${target}" @ONLY)
    add_custom_command(OUTPUT "${generated}/${target}.gz"
        COMMAND "${PLUVARIN_GZIP}" -9 -n -f -k "${generated}/${target}"
        DEPENDS "${generated}/${target}")
    set(compressed ${compressed} "${generated}/${target}.gz" PARENT_SCOPE)
endfunction()
pluvarin_compress("${desktop_source}/pluvarin.1" "man/man1/pluvarin.1")
pluvarin_compress("${desktop_source}/pluvarin.es.1" "man/es/man1/pluvarin.1")
pluvarin_compress("${PROJECT_SOURCE_DIR}/packaging/changelog.in" "doc/changelog")
add_custom_target(pluvarin_install_documents ALL DEPENDS ${compressed})

install(FILES "${generated}/man/man1/pluvarin.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
        PERMISSIONS ${PLUVARIN_DATA_PERMISSIONS})
install(FILES "${generated}/man/es/man1/pluvarin.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/es/man1"
        PERMISSIONS ${PLUVARIN_DATA_PERMISSIONS})
install(FILES "${generated}/doc/changelog.gz" "${PROJECT_SOURCE_DIR}/packaging/copyright"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/pluvarin"
        PERMISSIONS ${PLUVARIN_DATA_PERMISSIONS})
