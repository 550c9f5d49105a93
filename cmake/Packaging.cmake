# Installed like a desktop application: the desktop entry, the icon in the
# hicolor theme, the book package's file type and the software-centre
# description; and a Debian package of all that with `cpack -G DEB`.
set(FABLEWICK_APP_ID org.fablewick.Fablewick)

install(FILES packaging/${FABLEWICK_APP_ID}.desktop DESTINATION share/applications)
install(FILES packaging/${FABLEWICK_APP_ID}.xml DESTINATION share/mime/packages)
configure_file(packaging/${FABLEWICK_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${FABLEWICK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${FABLEWICK_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# resources/icons holds fablewick-<size>.png, one per square size, and the
# drawing they are made from.
file(GLOB _icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/fablewick-*.png)
foreach(_icon IN LISTS _icons)
  string(REGEX REPLACE ".*/fablewick-([0-9]+)\\.png$" "\\1" _size ${_icon})
  install(FILES ${_icon} DESTINATION share/icons/hicolor/${_size}x${_size}/apps RENAME ${FABLEWICK_APP_ID}.png)
endforeach()
install(FILES resources/icons/fablewick.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${FABLEWICK_APP_ID}.svg)
# Installed straight into a prefix (not staged for a package, whose installer
# does this itself), the desktop learns the new file type and its application
# at once, where the tools for that are at hand.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    find_program(_fw_update_mime update-mime-database)
    find_program(_fw_update_desktop update-desktop-database)
    foreach(_update IN ITEMS "${_fw_update_mime}|mime" "${_fw_update_desktop}|applications")
      string(REPLACE "|" ";" _update "${_update}")
      list(GET _update 0 _tool)
      list(GET _update 1 _folder)
      if(_tool)
        execute_process(COMMAND ${_tool} ${CMAKE_INSTALL_PREFIX}/share/${_folder}
                        RESULT_VARIABLE _status OUTPUT_VARIABLE _said ERROR_VARIABLE _said)
        if(NOT _status EQUAL 0)
          message(WARNING "${_tool} failed: ${_said}")
        endif()
      endif()
    endforeach()
  endif()
]])

set(FABLEWICK_DEB_MAINTAINER "Fablewick maintainers <maintainers@fablewick.org>"
    CACHE STRING "Maintainer named in the Debian package")

# A text of packaging/ with the version filled in, compressed as Debian wants
# it and the same at every build (gzip -n leaves out the name and time).
function(fablewick_compressed_text name out)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${name}.in ${PROJECT_BINARY_DIR}/packaging/${name} @ONLY)
  execute_process(COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/packaging/${name}
                  OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
  set(${out} ${PROJECT_BINARY_DIR}/packaging/${name}.gz PARENT_SCOPE)
endfunction()

execute_process(COMMAND date -R -u -d ${FABLEWICK_RELEASE_DATE} OUTPUT_VARIABLE FABLEWICK_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
fablewick_compressed_text(changelog _changelog)
install(FILES packaging/copyright ${_changelog} DESTINATION share/doc/fablewick)
foreach(_program fablewick fablewick-cli)
  fablewick_compressed_text(${_program}.1 _page)
  install(FILES ${_page} DESTINATION share/man/man1)
endforeach()

set(CPACK_PACKAGE_NAME fablewick)
set(CPACK_PACKAGE_VENDOR Fablewick)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "story-book maker for children")
set(CPACK_PACKAGE_DESCRIPTION
    "Fablewick lets children make illustrated story books. A child makes authors,
each author has books, and each book is pages. On a page the child paints
with a pencil, brush, marker and eraser or draws shapes over a colour or a
picture, places stickers, photos and words, records a narration and writes a
subtitle. A book is read as a movie and shared as an MP4 movie, a PDF book,
a zip of pictures or a book package.

The package holds the window, fablewick, and the command-line tool,
fablewick-cli, which lists, adds, exports and imports books in the same
story store.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Staged under DESTDIR, so the install step leaves the desktop's caches to the
# package's installer.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FABLEWICK_DEB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the packages of the libraries the programs link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What it cannot see, because it is loaded at run time: the GStreamer plugins
# that play the movies (MP4 demuxing and sound output in -good, the H.264
# parser in -bad, the decoders in -libav), and the fonts fontconfig falls back
# to for the scripts the bundled fonts lack.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS gstreamer1.0-plugins-base gstreamer1.0-plugins-good
            gstreamer1.0-plugins-bad gstreamer1.0-libav fonts-dejavu-core fonts-droid-fallback)
include(CPack)
