# The Debian package (./package.sh): cpack -G DEB in the build folder makes
# vumo-reader_<version>_amd64.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vumo-reader)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vumo Reader team <vumo-reader@users.noreply.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fast reader for comic books and folders of pictures")
# CPack puts the summary first and indents each line of this text.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vumo Reader shows comic books page by page: ZIP, RAR, 7z and cabinet
archives (.cbz, .cbr, .cb7, .cbc), PDF books, its own .cbv, .ilib and .wes
image libraries, and folders of JPEG and PNG pictures. It offers thumbnails,
bookmarks, six scales and a turn, image adjustments, a slideshow,
fullscreen, tiled backgrounds and a floating magnifier.

Books are never changed: archives are unpacked into a private folder of
the run, by a separate worker process, so a damaged book cannot take the
reader down.")
set(CPACK_PACKAGE_FILE_NAME "vumo-reader_${PROJECT_VERSION}_amd64")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries really linked, found by dpkg-shlibdeps, plus what is used
# without being linked: 7zz for 7z books and Qt's platform plugins (X11,
# and Wayland, which GNOME and KDE run by default: without its plugin the
# reader would fall back to XWayland, or not start where there is none).
# MuPDF is linked statically (Debian ships no shared MuPDF); the shared
# libraries it needs (OpenJPEG, jbig2dec, MuJS, Gumbo, FreeType, HarfBuzz)
# are found by dpkg-shlibdeps like the others.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libavif and libjxl are opened only when a page needs them
# (core/pictures/lazylibraries.cmake), so they are named here too.
list(JOIN VUMO_LAZY_PICTURE_PACKAGES ", " lazy_packages)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "7zip, qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n")
if(lazy_packages)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${lazy_packages}")
endif()
# Help > Contents and Website open in the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
