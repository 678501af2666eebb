# The Debian package yoriyori_<version>-1_<arch>.deb, made by CPack from the install rules
# (configure with -DCMAKE_INSTALL_PREFIX=/usr; scripts/package.sh does it all). Its
# dependencies come from the installed programs' libraries (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yoriyori)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ヨリヨリ堂")
set(CPACK_PACKAGE_CONTACT "ヨリヨリ堂 <maintainers@users.noreply.c-seed-ea726d12.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Show list hands the page to the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://yoriyori.example.org/")
# The first line is the synopsis; CPack indents the rest and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "link page of a folder tree, in a Japanese window
ヨリヨリヨーリー (yoriyori) writes one HTML page that lists every page,
picture, tune and text file of a folder tree as a file:// link, grouped by
folder and sorted by name, optionally with the title of each HTML page.

The window is in Japanese; yoriyori-page makes the same page from the
command line, for scripts and machines without a display.")
include(CPack)
